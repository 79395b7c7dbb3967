// A fresh tournament file, opened with the model's events wired and read, for the people dialogs' tests;
// the user's formats are pinned to British English (short dates dd/MM/yyyy, '.' as decimal separator).
#pragma once

#include "model/events/event.h"
#include "model/people/club.h"
#include "model/people/player.h"
#include "test_support/tournament_file_test.h"

#include <QLocale>

namespace orvane::test_support {

class PeopleFile : public TTournamentFileTest {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        TTournamentFileTest::SetUp();
        FDm.OpenTournament();
    }
    TPlayer* AddPlayer(const QString& name, const QString& firstName = QString()) { return Build.Player(name, firstName); }
    TPlayer* AddTeam(const QString& name) { return Build.Team(name); }
    TEvent* AddEvent(const QString& name, bool mainDraw = true) {
        TEvent* e = Build.Event(name);
        if (mainDraw)
            e->AddStageType(1);
        return e;
    }
    TClub* AddClub(const QString& name) { return Build.Club(name); }
    // The first player with that last name, whatever the first name.
    TPlayer* PlayerNamed(const QString& name) {
        for (int i = 0; i < FT.Players().Count(); ++i)
            if (FT.Players()[i]->Name() == name)
                return FT.Players()[i];
        return nullptr;
    }
    TPlayer* TeamNamed(const QString& name) { return FT.Teams().ItemByName(name, QString()); }
};

}  // namespace orvane::test_support
