// A fresh tournament file, opened with the model's events wired, for the people dialogs' tests; the
// user's formats are pinned to British English (short dates dd/MM/yyyy, '.' as decimal separator).
#pragma once

#include "database/data_module.h"
#include "model/core/tournament.h"
#include "model/events/event.h"
#include "model/people/club.h"
#include "model/people/player.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QTemporaryDir>

namespace orvane::test_support {

class PeopleFile : public ::testing::Test {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        ASSERT_TRUE(FDir.isValid());
        FFile = FDir.filePath("people.bkw");
        Tdm::CreateFile(FFile);
        FDm.Open(FFile);
        FDm.ConnectDB();
        FDm.ConnectTransactions();
        FDm.OpenTournament();
    }
    // Closes the file and reads it again into a cleared model.
    void Reopen() {
        FDm.Close();
        FT.Clear();
        FDm.Open(FFile);
        FDm.OpenTournament();
    }
    TPlayer* AddPlayer(const QString& name, const QString& firstName = QString()) {
        TPlayer* p = FT.Players().Add();
        p->SetPlayerType(1);
        p->SetName(name);
        p->SetFirstName(firstName);
        p->Save();
        return p;
    }
    TPlayer* AddTeam(const QString& name) {
        TPlayer* t = FT.Teams().Add();
        t->SetPlayerType(2);
        t->SetName(name);
        t->Save();
        return t;
    }
    TEvent* AddEvent(const QString& name, bool mainDraw = true) {
        TEvent* e = FT.Events().Add();
        e->SetName(name);
        e->Save();
        if (mainDraw)
            e->AddStageType(1);
        return e;
    }
    TClub* AddClub(const QString& name) {
        TClub* c = FT.Clubs().Add();
        c->SetName(name);
        c->Save();
        return c;
    }
    // The first player with that last name, whatever the first name.
    TPlayer* PlayerNamed(const QString& name) {
        for (int i = 0; i < FT.Players().Count(); ++i)
            if (FT.Players()[i]->Name() == name)
                return FT.Players()[i];
        return nullptr;
    }
    TPlayer* TeamNamed(const QString& name) { return FT.Teams().ItemByName(name, QString()); }

    QTemporaryDir FDir;
    QString FFile;
    TTournament FT;
    Tdm FDm{FT};
};

}  // namespace orvane::test_support
