// A dialog factory for the window tests: every dialog exists, answers from a script and records
// what it was shown.
#pragma once

#include "app/main/dialog_factory.h"
#include "model/core/tournament.h"

#include <QStringList>

#include <functional>

namespace orvane::test_support {

// A test sets the public fields before it triggers an action and reads Calls afterwards. The
// chosen team and official are plain pointers that the test must keep alive.
class TScriptedDialogFactory : public TDialogFactory {
public:
    bool Provides(TDialogKind) const override { return true; }
    // The call is recorded before OnTeam runs, so a dialog opened from there is listed after this
    // one. Answer is read last, so OnTeam may still change it.
    bool TeamProperties(TPlayer& Team, editors::TRecordNavigator*) override {
        Calls << QStringLiteral("TeamProperties");
        if (OnTeam)
            OnTeam(Team);
        return Answer;
    }
    bool PlayerProperties(TPlayer&, editors::TRecordNavigator*) override { return Log(QStringLiteral("PlayerProperties")); }
    bool OfficialProperties(TOfficial&) override { return Log(QStringLiteral("OfficialProperties")); }
    bool EntryProperties(TEntry&) override { return Log(QStringLiteral("EntryProperties")); }
    bool StageEntryProperties(TStageEntry&) override { return Log(QStringLiteral("StageEntryProperties")); }
    bool TournamentProperties(int Page) override { return Log(QStringLiteral("TournamentProperties %1").arg(Page)); }
    bool TournamentPropertiesV2() override { return Log(QStringLiteral("TournamentPropertiesV2")); }
    bool Fixtures() override { return Log(QStringLiteral("Fixtures")); }
    bool MatchProperties(TMatch&) override { return Log(QStringLiteral("MatchProperties")); }
    // Without a ChosenTeam the result is false even when Answer is true, as if the user had
    // cancelled. Team is overwritten in either case.
    bool SelectTeam(const QString& Caption, TPlayer*& Team) override {
        Calls << QStringLiteral("SelectTeam ") + Caption;
        Team = ChosenTeam;
        return Answer && ChosenTeam;
    }
    bool SelectOfficial(TOfficial*& Official) override {
        Calls << QStringLiteral("SelectOfficial");
        Official = ChosenOfficial;
        return Answer && ChosenOfficial;
    }
    // Only the number of items is recorded: three items give "ChooseDrawView 3". ChosenRow is not
    // checked against the list, so the test must keep it in range.
    bool ChooseDrawView(const std::vector<TChoiceItem>& Items, int& Chosen) override {
        Calls << QStringLiteral("ChooseDrawView %1").arg(Items.size());
        Chosen = ChosenRow;
        return Answer;
    }
    bool ChooseEntryList(const std::vector<TChoiceItem>& Items, int& Chosen) override {
        Calls << QStringLiteral("ChooseEntryList %1").arg(Items.size());
        Chosen = ChosenRow;
        return Answer;
    }
    // Answer plays no part here; the caller gets a default choice.
    TMatchesWindowChoice TeamMatches(TPlayer* Team, TOfficial* Official, const TMatchList& Matches) override {
        Calls << QStringLiteral("TeamMatches %1").arg(Matches.Count());
        return {};
    }

    bool Answer = true;
    TPlayer* ChosenTeam = nullptr;
    TOfficial* ChosenOfficial = nullptr;
    int ChosenRow = 0;
    std::function<void(TPlayer&)> OnTeam;
    QStringList Calls;

private:
    // This serves the dialogs that need no more than a record and the scripted answer.
    bool Log(const QString& Call) {
        Calls << Call;
        return Answer;
    }
};

}  // namespace orvane::test_support
