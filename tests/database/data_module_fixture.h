// The fixture of the data-module tests: a fresh tournament file, opened, with the model's events wired
// (the shared tournament-file fixture), and the checks these tests repeat on it.
#pragma once

#include "test_support/tournament_file_test.h"

namespace orvane {

class DataModule : public test_support::TTournamentFileTest {
protected:
    // Closes the file and opens it again into a cleared model, whose load must fail and leave the
    // module closed.
    void ExpectReopenRefused() {
        FDm.Close();
        FT.Clear();
        FDm.Open(FFile);
        EXPECT_THROW(FDm.OpenTournament(), EDatabaseError);
        EXPECT_FALSE(FDm.IsOpen());
    }
    // A stored draw of a stored event.
    TDraw* AddStoredDraw() {
        TEvent* event = FT.Events().Add();
        event->Save();
        TDraw* draw = FT.Draws().Add();
        draw->SetEvent(event);
        draw->Save();
        return draw;
    }
    int64_t Scalar(const QString& sql) {
        auto q = FDm.Database().Prepare(sql);
        q.Step();
        return q.ColumnInt(0);
    }
};

}  // namespace orvane
