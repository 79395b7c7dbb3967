// A tournament to make draws in for the designer's tests: a draw with its type, sizes and settings.
#pragma once

#include "model/core/tournament.h"
#include "model/draws/draw.h"
#include "model/events/stage.h"

#include <gtest/gtest.h>

namespace orvane::test {

// The defaults describe a draw of 8 without play-off, consolation or stage, so a test sets just
// the fields it is about.
struct TDrawSpec {
    int Type = 1;
    int Size = 8;
    int EndSize = 0;
    int PlayOff = 0;
    int Consolation = 0;
    int ConsolationSize = 0;
    int ConsolationPlayOff = 0;
    int LastFeedInRound = 0;
    int Position = 1;
    int StageType = 0;  // 0: no stage
};

class DesignerFixture : public ::testing::Test {
protected:
    // Sets up the draw in memory without saving it. A stage is added only for a type other than 0,
    // so the default leaves the draw's stage unset. The draw belongs to the fixture's tournament.
    TDraw& MakeDraw(const TDrawSpec& s) {
        TDraw* d = FTournament.Draws().Add();
        d->SetDrawType(s.Type);
        d->SetDrawSize(s.Size);
        d->SetDrawEndSize(s.EndSize);
        d->SetPlayOffSize(s.PlayOff);
        d->SetConsolation(s.Consolation);
        d->SetConsolationSize(s.ConsolationSize);
        d->SetConsolationPlayOffSize(s.ConsolationPlayOff);
        d->SetLastFeedInRound(s.LastFeedInRound);
        d->SetPosition(s.Position);
        if (s.StageType != 0) {
            TStage* stage = FTournament.Stages().Add();
            stage->SetStageType(s.StageType);
            d->SetStage(stage);
        }
        return *d;
    }

    // GoogleTest makes a new fixture for each test, so no draw carries over to the next one.
    TTournament FTournament;
};

}  // namespace orvane::test
