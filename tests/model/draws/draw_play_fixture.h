// A tournament with one draw loaded from a generated skeleton, entries to place on its lines and a
// short way to enter a result, for the tests of results, standings and final positions.
#pragma once

#include "model/core/tournament.h"
#include "model/draws/draw.h"
#include "model/draws/draw_generator.h"
#include "model/draws/match.h"
#include "model/draws/skeleton_loader.h"
#include "model/people/entry.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

namespace orvane {

class DrawPlay : public ::testing::Test {
protected:
    TDraw* Load(int drawType, int drawSize, const TDBMatches& records) {
        FDraw = FTournament.Draws().Add();
        FDraw->SetDrawType(drawType);
        FDraw->SetDrawSize(drawSize);
        LoadSkeleton(*FDraw, records);
        for (TMatch* m : FDraw->Matches())
            if (!m->Source1())
                m->AddRankingStats();
        return FDraw;
    }
    // An elimination draw of 8 with the consolation of that kind (1 First Round, 2 First Match).
    TDraw* LoadEightWithConsolation(int kind) {
        TDrawGenerator main;
        main.MakeProgressive(8, 1, 0, 0);
        TDrawGenerator cons;
        if (kind == 2)
            cons.MakeConsolationFirstMatch(8);
        else
            cons.MakeConsolationFirstRound(8);
        AddConsolationRecords(main.DBMatches, cons.DBMatches);
        Load(1, 8, main.DBMatches);
        FDraw->SetConsolation(kind);
        return FDraw;
    }
    TMatch* Node(int planning) const { return FDraw->MatchByPlanning(planning); }
    TEntry* NewEntry() {
        TEntry* e = FTournament.Entries().Add();
        FEntries.push_back(e);
        return e;
    }
    // Places a new entry on each of these nodes; returns them in the same order.
    std::vector<TEntry*> Place(std::initializer_list<int> planning) {
        std::vector<TEntry*> placed;
        for (int code : planning) {
            TEntry* e = NewEntry();
            Node(code)->SetEntry(e);
            placed.push_back(e);
        }
        return placed;
    }
    // Enters a result as the match dialog does: set scores (side 1 first), winner, status, forwarding.
    void Result(int planning, int winner, std::initializer_list<std::pair<int, int>> sets = {}, int status = 0) {
        TMatch* m = Node(planning);
        ASSERT_NE(m, nullptr) << planning;
        int set = 1;
        for (auto [a, b] : sets) {
            m->SetScores(set, 1, a);
            m->SetScores(set, 2, b);
            ++set;
        }
        m->SetScoreStatus(status);
        m->SetWinner(winner);
        m->ProcessWinner();
    }

    TTournament FTournament;
    TDraw* FDraw = nullptr;
    std::vector<TEntry*> FEntries;
};

}  // namespace orvane
