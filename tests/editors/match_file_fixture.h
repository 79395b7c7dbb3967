// A tournament file for the match dialog's tests: a round robin of four in "Men's Singles" under a
// best-of-five format, two courts (one at a location), three officials, all stored through the data
// module, so that what the dialog writes can be read back after reopening the file.
#pragma once

#include "data_module_fixture.h"
#include "model/core/tournament.h"

namespace orvane {

inline TDateTime MatchFileTime(int hour) { return TDateTime(TDateTime::FromDate(2026, 6, 10).Value + hour / 24.0); }

class MatchFile : public DataModule {
protected:
    void SetUp() override {
        DataModule::SetUp();
        T.DefaultScore = 6;
        T.FClock = [] { return MatchFileTime(18); };

        Format = T.ScoringFormats().Add();
        Format->SetName("Best of five");
        Format->SetNumSets(5);
        Format->SetIsDefault(true);
        Format->Save();
        TEvent* event = T.Events().Add();
        event->SetName("Men's Singles");
        event->Save();
        TStage* stage = T.Stages().Add();
        stage->SetName("Main Draw");
        stage->SetEvent(event);
        stage->SetStageType(1);
        stage->SetScoringFormat(Format);
        stage->Save();
        Draw = T.Draws().Add();
        Draw->SetEvent(event);
        Draw->SetStage(stage);
        Draw->SetName("Group A");
        Draw->SetDrawType(2);
        Draw->SetDrawSize(4);
        Draw->Save();
        FDm.CreateDraw(Draw);
        FDm.LoadDraw(Draw);
        const char* names[] = {"Adams", "Brown", "Clark", "Davis"};
        for (int line = 1; line <= 4; ++line) {
            TPlayer* team = T.Teams().Add();
            team->SetPlayerType(2);
            team->SetName(names[line - 1]);
            team->Save();
            TEntry* entry = T.Entries().Add();
            entry->SetPlayer1(team);
            entry->SetEvent(event);
            entry->Save();
            TStageEntry* se = T.StageEntries().Add();
            se->SetEntry(entry);
            se->SetStage(stage);
            se->Save();
            TMatch* m = Draw->MatchByPlanning(line * 1000);
            m->SetEntry(entry);
            m->Save();
        }
        Park = T.Locations().Add();
        Park->SetName("North Park");
        Park->Save();
        for (const char* name : {"Court 1", "Centre"}) {
            TCourt* c = T.Courts().Add();
            c->SetName(name);
            if (!Court1)
                c->SetLocation(Park);
            c->Save();
            (Court1 ? Centre : Court1) = c;
        }
        Court1Id = Court1->ID();
        CentreId = Centre->ID();
        for (const char* name : {"Umpire", "Referee", "Linesman"}) {
            TOfficial* o = T.Officials().Add();
            o->SetName(name);
            o->SetFirstName("Una");
            o->Save();
            Officials.push_back(o);
        }
        T.ClassifyAllMatches();
    }

    // Closes the file and loads it again into the cleared model; the fixture's pointers are renewed.
    void Reopen() {
        DataModule::Reopen();
        Draw = T.Draws().Items(0);
        Format = T.ScoringFormats().Items(0);
        Court1 = T.Courts().ItemByID(Court1Id);
        Centre = T.Courts().ItemByID(CentreId);
        Officials.clear();
        for (TOfficial* o : T.Officials())
            Officials.push_back(o);
    }
    TMatch* Match(int planning) const { return Draw->MatchByPlanning(planning); }

    TTournament& T = FT;
    TScoringFormat* Format = nullptr;
    TDraw* Draw = nullptr;
    TLocation* Park = nullptr;
    TCourt *Court1 = nullptr, *Centre = nullptr;
    std::vector<TOfficial*> Officials;
    int Court1Id = 0, CentreId = 0;
};

}  // namespace orvane
