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

// The tournament calls these hooks and each one that captures this needs the window alive, so
// DisconnectModelEvents has to run before the window goes while the tournament stays. The command
// objects are looked up through this at the time of the call, not when the hooks are set.
void TfrmMain::ConnectModelEvents() {
    TTournament& t = *FTournament;
    t.FOnChangeSport = [this](TTournament*) { DoChangeSport(); };
    t.FOnEntryProperties = [this](TEntry* entry) {
        FRunner->RunCaught(QStringLiteral("Entry Properties"),
                           [this, entry] { FCommands->DoEntryProperties(entry); });
    };
    t.FOnStageEntryProperties = [this](TStageEntry* stageEntry) {
        FRunner->RunCaught(QStringLiteral("Stage Entry Properties"),
                           [this, stageEntry] { FCommands->DoStageEntryProperties(stageEntry); });
    };
    t.FOnMatchProperties = [this](TMatch* match) {
        FRunner->RunCaught(QStringLiteral("Match Properties"),
                           [this, match] { FMatchCommands->DoMatchProperties(match); });
    };
    t.FPlanEvent = [this](TMatch* match) {
        FRunner->RunCaught(QStringLiteral("Schedule"), [this, match] { FMatchCommands->DoPlanMatch(match); });
    };
    t.FOnSelectEntry = [this](TMatch* match, TStageEntryList* stageEntries, TStageEntryList* allEntries,
                              TLinkList* links) {
        // The arguments are copied into the inner function, so it does not depend on the
        // parameters of the hook around it.
        FRunner->RunCaught(QStringLiteral("Select Entry"), [=, this] {
            FDrawEntryCommands->DoSelectEntry(match, stageEntries, allEntries, links);
        });
    };
    // The list of all entries is left unnamed because the consolation choice is made from the
    // stage entries and links alone. The caption is the same as for the ordinary choice.
    t.FOnSelectConsolationEntry = [this](TMatch* match, TStageEntryList* stageEntries, TStageEntryList*,
                                         TLinkList* links) {
        FRunner->RunCaught(QStringLiteral("Select Entry"), [=, this] {
            FDrawEntryCommands->DoSelectConsolationEntry(match, stageEntries, links);
        });
    };
    // Refreshing a list and showing a match go straight to the window, without the runner and its
    // caption.
    t.FOnUpdateMatchList = [this](TMatchList* list) { DoUpdateMatchList(list); };
    t.FShowMatchEvent = [this](TMatch* match) { ShowMatch(match); };
    t.FShowOOPMatchEvent = [this](TMatch* match) { ShowMatchInOrderOfPlay(match); };
    t.FOnReplacePartner = [this](TMatch* match) {
        FRunner->RunCaught(QStringLiteral("Replace Partner"), [this, match] { FDrawEntryCommands->DoReplacePartner(match); });
    };
    t.FOnShowMatchInDraw = [this](TMatch* match) { ShowMatchInDraw(match); };
    t.FOnEventStatusChanged = [this](TEvent* event) {
        // The roster and the draws page each have their own event model, so both must be told or
        // one would keep showing the old status.
        FRoster->EventModel().EventChanged(event);
        FDraws->EventModel().EventChanged(event);
    };
    // A draw can be open in several views, which it knows only as QObjects; those that are not
    // widgets are passed over. QWidget::update only schedules a repaint, so many calls in a row
    // end in a single painting.
    t.FOnInvalidateDraw = [](TDraw* draw) {
        for (QObject* view : draw->OrvaneDraws())
            if (auto* widget = qobject_cast<QWidget*>(view))
                widget->update();
    };
}

// Clears every hook that ConnectModelEvents sets. A hook added there must be added here as well,
// or the tournament would go on calling into a window that is gone.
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
