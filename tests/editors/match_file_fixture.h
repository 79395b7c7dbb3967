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
        TEvent* event = Build.Event("Men's Singles");
        TStage* stage = Build.Stage(event, "Main Draw", 1, 0, Format);
        Draw = Build.Draw(stage, "Group A", 2, 4);
        const char* names[] = {"Adams", "Brown", "Clark", "Davis"};
        for (int line = 1; line <= 4; ++line)
            Build.Place(Draw, line * 1000, Build.Entry(Build.Team(names[line - 1]), stage));
        Park = Build.Location("North Park");
        Court1 = Build.Court("Court 1", Park);
        Centre = Build.Court("Centre");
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
