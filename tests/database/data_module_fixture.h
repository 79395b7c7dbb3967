// The fixture of the data-module tests: a fresh tournament file, opened, with the model's events wired.
#pragma once

#include "database/data_module.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace orvane {

class DataModule : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FDir.isValid());
        FFile = FDir.filePath("t.bkw");
        Tdm::CreateFile(FFile);
        FDm.Open(FFile);
        FDm.ConnectDB();
        FDm.ConnectTransactions();
    }
    void Reopen() {
        FDm.Close();
        FT.Clear();
        FDm.Open(FFile);
        FDm.OpenTournament();
    }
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
    QTemporaryDir FDir;
    QString FFile;
    TTournament FT;
    Tdm FDm{FT};
};

}  // namespace orvane
