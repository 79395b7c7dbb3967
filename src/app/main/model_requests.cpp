// What the model asks of the main window (a dialog for a record, a list or view to refresh, a match
// to show), set here once each. The requests that open dialogs or write run through the command
// runner: they come from the views' keys and clicks, where nothing may escape into the event loop.
#include "app/main/command_runner.h"
#include "app/main/draw_entry_commands.h"
#include "app/main/main_window.h"
#include "app/main/match_commands.h"
#include "app/main/people_commands.h"
#include "app/pages/draws_page.h"
#include "app/pages/roster_page.h"
#include "lists/event_list_model.h"
#include "model/core/tournament.h"
#include "model/draws/draw.h"
#include "shell/tournament_file_service.h"

#include <QWidget>

namespace orvane {

void TfrmMain::ConnectModelEvents() {
    TTournament& t = *FTournament;
    t.FOnChangeSport = [this](TTournament*) { DoChangeSport(); };
    t.FOnEntryProperties = [this](TEntry* Entry) {
        FRunner->RunCaught(QStringLiteral("Entry Properties"),
                           [this, Entry] { FCommands->DoEntryProperties(Entry); });
    };
    t.FOnStageEntryProperties = [this](TStageEntry* StageEntry) {
        FRunner->RunCaught(QStringLiteral("Stage Entry Properties"),
                           [this, StageEntry] { FCommands->DoStageEntryProperties(StageEntry); });
    };
    t.FOnMatchProperties = [this](TMatch* Match) {
        FRunner->RunCaught(QStringLiteral("Match Properties"),
                           [this, Match] { FMatchCommands->DoMatchProperties(Match); });
    };
    t.FPlanEvent = [this](TMatch* Match) {
        FRunner->RunCaught(QStringLiteral("Schedule"), [this, Match] { FMatchCommands->DoPlanMatch(Match); });
    };
    t.FOnSelectEntry = [this](TMatch* Match, TStageEntryList* StageEntries, TStageEntryList* AllEntries,
                              TLinkList* Links) {
        FRunner->RunCaught(QStringLiteral("Select Entry"), [=, this] {
            FDrawEntryCommands->DoSelectEntry(Match, StageEntries, AllEntries, Links);
        });
    };
    t.FOnSelectConsolationEntry = [this](TMatch* Match, TStageEntryList* StageEntries, TStageEntryList*,
                                         TLinkList* Links) {
        FRunner->RunCaught(QStringLiteral("Select Entry"), [=, this] {
            FDrawEntryCommands->DoSelectConsolationEntry(Match, StageEntries, Links);
        });
    };
    t.FOnUpdateMatchList = [this](TMatchList* List) { DoUpdateMatchList(List); };
    t.FShowMatchEvent = [this](TMatch* Match) { ShowMatch(Match); };
    t.FShowOOPMatchEvent = [this](TMatch* Match) { ShowMatchInOrderOfPlay(Match); };
    t.FOnReplacePartner = [this](TMatch* Match) {
        FRunner->RunCaught(QStringLiteral("Replace Partner"), [this, Match] { FDrawEntryCommands->DoReplacePartner(Match); });
    };
    t.FOnShowMatchInDraw = [this](TMatch* Match) { ShowMatchInDraw(Match); };
    t.FOnEventStatusChanged = [this](TEvent* Event) {
        FRoster->EventModel().EventChanged(Event);
        FDraws->EventModel().EventChanged(Event);
    };
    t.FOnInvalidateDraw = [](TDraw* Draw) {
        for (QObject* view : Draw->OrvaneDraws())
            if (auto* widget = qobject_cast<QWidget*>(view))
                widget->update();
    };
}

void TfrmMain::DisconnectModelEvents() {
    TTournament& t = *FTournament;
    t.FOnChangeSport = nullptr;
    t.FOnEntryProperties = nullptr;
    t.FOnStageEntryProperties = nullptr;
    t.FOnMatchProperties = nullptr;
    t.FPlanEvent = nullptr;
    t.FOnSelectEntry = nullptr;
    t.FOnSelectConsolationEntry = nullptr;
    t.FOnUpdateMatchList = nullptr;
    t.FShowMatchEvent = nullptr;
    t.FShowOOPMatchEvent = nullptr;
    t.FOnReplacePartner = nullptr;
    t.FOnShowMatchInDraw = nullptr;
    t.FOnEventStatusChanged = nullptr;
    t.FOnInvalidateDraw = nullptr;
}

} // namespace orvane
