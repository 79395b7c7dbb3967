/*
 * Decides which draw, event or match a command works on, runs the dialog for it and brings the
 * screen up to date afterwards. Handler turns an action's name into a closure and Allowed answers
 * for the same name whether it may run now. The closures look up the current view when they are
 * triggered, so TDrawCommands must outlive them. Changes reach the screen through RefreshRoster,
 * which notifies and selects the event again, or by invalidating the draw in view. The
 * TProgramDialogs methods at the end build the modal dialogs that the commands reach through
 * P.Factory.
 */
#include "app/main/draw_commands.h"

#include "app/dialogs/user_dialogs.h"
#include "app/main/action_dialogs.h"
#include "app/main/change_notice.h"
#include "app/main/command_runner.h"
#include "app/main/program_dialogs.h"
#include "app/pages/draws_page.h"
#include "app/pages/roster_page.h"
#include "base/caption_text.h"
#include "controls/busy_cursor.h"
#include "controls/icon_registry.h"
#include "editors/ui/draws/calculation_dialog.h"
#include "editors/ui/draws/draw_maintenance_dialogs.h"
#include "editors/ui/draws/draw_properties_dialog.h"
#include "editors/ui/draws/draw_wizard_dialog.h"
#include "editors/ui/draws/make_draws_wizard_dialog.h"
#include "model/core/tournament.h"
#include "model/draws/draw.h"
#include "model/draws/draw_file_service.h"
#include "model/draws/link.h"
#include "model/draws/match.h"
#include "model/events/event.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/venues/court.h"
#include "model/venues/location.h"
#include "planning/match_in_play.h"
#include "planning/round_planner.h"
#include "shell/action_table.h"
#include "shell/configuration.h"
#include "shell/draw_action_rules.h"
#include "shell/tournament_file_service.h"
#include "views/draw/orvane_draw.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QTabWidget>

#include <array>

namespace orvane {

namespace {

// The commands that write through the file's draw service.
bool NeedsDrawFile(const QString& name) {
    // The names must match those in ActionNames to the letter. A command that tests File() itself
    // but is left out here would stay enabled without a draw service and then return without doing
    // anything.
    static const QStringList names = {QStringLiteral("DrawNew"), QStringLiteral("DrawProperties"), QStringLiteral("DrawMakeDraw"),
                                      QStringLiteral("DrawClear"), QStringLiteral("DrawCalculate")};
    return names.contains(name);
}

}  // namespace

// The parts hold references and raw pointers as well as callbacks; moving them in takes over the
// callbacks only, so the pages, the tournament and the factory must outlive this object.
TDrawCommands::TDrawCommands(TDrawCommandParts parts) : P(std::move(parts)) {}

QStringList TDrawCommands::ActionNames() {
    return {QStringLiteral("DrawNew"),         QStringLiteral("DrawProperties"),     QStringLiteral("DrawDelete"),
            QStringLiteral("DrawMakeDraw"),    QStringLiteral("DrawMatchProperties"), QStringLiteral("DrawClearMatch"),
            QStringLiteral("DrawShowMatch"),   QStringLiteral("DrawSelectEntry"),    QStringLiteral("DrawEntryProperties"),
            QStringLiteral("DrawDeleteEntry"), QStringLiteral("DrawStandings"),      QStringLiteral("DrawStandingsThis"),
            QStringLiteral("DrawLinks"),       QStringLiteral("DrawLinksThis"),      QStringLiteral("DrawClear"),
            QStringLiteral("DrawLocation"),    QStringLiteral("DrawCalculate"),      QStringLiteral("DrawClearRoundSchedule")};
}

std::function<void()> TDrawCommands::Handler(const QString& name) {
    // Wraps a view method that takes no arguments. The method pointer is copied into the closure,
    // but the view is looked up at each trigger, so the command follows a change of sheet and does
    // nothing when no draw view is current.
    const auto onView = [this](void (TOrvaneDraw::*command)()) {
        return [this, command] {
            if (TOrvaneDraw* v = CurrentView())
                (v->*command)();
        };
    };
    if (name == QLatin1String("DrawNew")) return [this] { DrawNew(); };
    if (name == QLatin1String("DrawProperties")) return [this] { DrawProperties(); };
    if (name == QLatin1String("DrawDelete")) return [this] { DrawDelete(); };
    if (name == QLatin1String("DrawMakeDraw")) return [this] { DrawMakeDraw(); };
    if (name == QLatin1String("DrawMatchProperties")) return onView(&TOrvaneDraw::MatchProperties);
    if (name == QLatin1String("DrawClearMatch")) return onView(&TOrvaneDraw::ClearMatch);
    if (name == QLatin1String("DrawShowMatch")) return onView(&TOrvaneDraw::ShowMatch);
    if (name == QLatin1String("DrawEntryProperties")) return onView(&TOrvaneDraw::StageEntryProperties);
    if (name == QLatin1String("DrawDeleteEntry")) return onView(&TOrvaneDraw::DeleteEntry);
    if (name == QLatin1String("DrawSelectEntry"))
        return [this] {
            // A consolation view has its own selection method, so the subtype is tested at the
            // moment of the click and not when the handler is made.
            if (TOrvaneDraw* v = CurrentView())
                v->DrawSubType() == TOrvaneDrawSubType::odConsolation ? v->SelectConsolationEntry() : v->SelectEntry();
        };
    if (name == QLatin1String("DrawStandings")) return [this] { DrawStandings(nullptr); };
    if (name == QLatin1String("DrawStandingsThis"))
        return [this] { DrawStandings(CurrentView() ? CurrentView()->Draw() : nullptr); };
    if (name == QLatin1String("DrawLinks")) return [this] { DrawLinks(nullptr); };
    if (name == QLatin1String("DrawLinksThis")) return [this] { DrawLinks(CurrentView() ? CurrentView()->Draw() : nullptr); };
    if (name == QLatin1String("DrawClear")) return [this] { DrawClear(); };
    if (name == QLatin1String("DrawLocation")) return [this] { DrawLocation(); };
    if (name == QLatin1String("DrawCalculate")) return [this] { DrawCalculate(); };
    if (name == QLatin1String("DrawClearRoundSchedule")) return [this] { DrawClearRoundSchedule(); };
    // An empty function tells the caller that the name belongs to another command group; test it
    // before calling it.
    return {};
}

TDrawFileService* TDrawCommands::File() const { return P.Service ? P.Service->DrawFile() : nullptr; }

// The cast gives null both when no view is current and when the current one is not a TOrvaneDraw,
// so callers need a single null test for the two cases.
TOrvaneDraw* TDrawCommands::CurrentView() const { return qobject_cast<TOrvaneDraw*>(P.Draws.CurrentDrawView()); }

TMatch* TDrawCommands::SelectedMatch() const {
    TOrvaneDraw* v = CurrentView();
    return v ? v->SelectedMatch() : nullptr;
}

// Three tests in turn: the dialogs the action needs, the draw service for the names in
// NeedsDrawFile, and last the selected cell. With no selection the state is built from a null
// match, so the action rules decide that case too.
bool TDrawCommands::Allowed(const QString& name) const {
    if (!ActionDialogsProvided(P.Factory, name))
        return false;
    if (ActionNames().contains(name) && NeedsDrawFile(name) && !File())
        return false;
    return DrawActionEnabled(name, DrawSelectionState(SelectedMatch()));
}

// The selection decides every command on the current view, the schedule commands of the match
// commands included.
void TDrawCommands::UpdateDrawActions() {
    // The action lookup is an optional part; without it there is nothing to enable.
    if (!P.Action)
        return;
    // A name without a QAction is skipped. The others need an active tournament and a command
    // behind them before Allowed is asked, so for example closing the tournament disables them
    // whatever cell is selected.
    for (const QString& name : SelectionDrawActions())
        if (QAction* a = P.Action(name))
            a->setEnabled(P.Tournament.Active() && ActionHasCommand(name) && Allowed(name));
}

void TDrawCommands::DrawClearRoundSchedule() {
    TMatch* selected = SelectedMatch();
    if (!selected || !P.Dialogs.Confirm(QStringLiteral("Are you sure you want to clear the schedule for this round?")))
        return;
    // ClearRoundSchedule returns a number of matches in play. With 2 the user gets the message for
    // two matches; with 0 the command ends silently.
    if (const int inPlay = ClearRoundSchedule(*selected); inPlay > 0)
        P.Dialogs.ShowMessage(MatchesInPlayMessage(inPlay), TMessageKind::Information);
}

void TDrawCommands::DrawChange(QObject* view) {
    // A notice from a view in the background is ignored, since the actions follow the current view
    // alone. The null test keeps a null sender from matching when there is no current view.
    if (view && view == P.Draws.CurrentDrawView())
        UpdateDrawActions();
}

void TDrawCommands::RefreshRoster(TEvent* event) {
    // The lists are sorted before the notice goes out, so that pages which read them in response
    // find the new order. Without an event the notice is still sent, but nothing is sorted or
    // selected.
    if (event) {
        event->Draws().Sort();
        event->Stages().Sort();
    }
    P.Notice.Notify(TChange::Draws);
    if (event && P.SelectEvent)
        P.SelectEvent(event);
}

void TDrawCommands::InvalidateCurrentView() {
    if (TOrvaneDraw* v = CurrentView())
        if (v->Draw())
            v->Draw()->Invalidate();
}

void TDrawCommands::DrawNew() {
    // Page 5 is the roster, the page FilePrint treats as entries or draw list. It is brought
    // forward before the event is read, and stays in front even when the command ends with the
    // message below.
    if (P.SetActivePage)
        P.SetActivePage(5);
    P.Roster.Tabs()->setCurrentIndex(1);
    TEvent* event = P.Roster.SelectedEvent();
    if (!event) {
        P.Dialogs.ShowMessage(QStringLiteral("No event is currently selected."), TMessageKind::Error);
        return;
    }
    if (!File())
        return;
    P.Factory.DrawWizard(*event);
    // The wizard's answer is not used: the roster is refreshed after a cancel as well.
    RefreshRoster(event);
}

void TDrawCommands::DrawProperties() {
    const std::vector<TDraw*> selected = P.Roster.SelectedDraws();
    TDrawFileService* file = File();
    if (selected.empty() || !file)
        return;
    // With several draws selected, only the first one is edited.
    TDraw* draw = selected.front();
    // Fetched before the dialog opens, because RefreshRoster needs it after the draw may have been
    // loaded again.
    TEvent* event = draw->Event();
    const TDrawPropertiesResult result = P.Factory.DrawProperties(*draw);
    // After the reload neither the draw nor the event is touched again: both pointers were taken
    // from the model as it stood before the file was read anew. That is why this path skips
    // RefreshRoster.
    if (result == TDrawPropertiesResult::ReloadNeeded) {
        if (P.ReloadFile)
            P.ReloadFile();
        return;
    }
    if (result == TDrawPropertiesResult::Stored) {
        // The order matters: the draw is loaded from the file first, then its matches are
        // collected and classified, and the ranking is calculated last from the loaded state.
        file->LoadDraw(draw);
        TMatchList matches;
        for (TMatch* m : draw->Matches())
            matches.Add(m);
        P.Tournament.ClassifyMatches(matches);
        draw->CalculateRanking();
    }
    RefreshRoster(event);
}

void TDrawCommands::DrawDelete() {
    if (P.SetActivePage)
        P.SetActivePage(5);
    P.Roster.Tabs()->setCurrentIndex(1);
    const std::vector<TDraw*> selected = P.Roster.SelectedDraws();
    // The question gives the number of selected draws, so three selected rows ask about deleting 3
    // draws. Nothing has been changed up to this point except the page and tab in front.
    if (!P.Dialogs.Confirm(QStringLiteral("Are you sure you want to delete %1 draws?").arg(selected.size())))
        return;
    TEvent* event = P.Roster.SelectedEvent();
    {
        // The inner block ends the busy cursor's life before the roster is refreshed.
        TBusyCursor busy;
        // The sheets go first, so that the draws page holds no view of a draw while it is being
        // deleted. The loop then runs over the vector SelectedDraws returned, from the last draw
        // to the first.
        P.Draws.RemoveSheets();
        // A draw deletes its links and matches with it, and each match frees the court it is on.
        for (auto it = selected.rbegin(); it != selected.rend(); ++it)
            (*it)->Delete();
    }
    RefreshRoster(event);
}

void TDrawCommands::DrawMakeDraw() {
    if (!File())
        return;
    // Null when no draw view is current; the wizard takes that as no starting draw, and the
    // repaint below is skipped.
    TDraw* draw = CurrentView() ? CurrentView()->Draw() : nullptr;
    P.Factory.MakeDraws(draw);
    if (draw)
        draw->Invalidate();
    RefreshRoster(P.Roster.SelectedEvent());
}

void TDrawCommands::DrawStandings(TDraw* select) {
    // The view is repainted whatever the dialog answered.
    P.Factory.Standings(select);
    InvalidateCurrentView();
}

void TDrawCommands::DrawLinks(TDraw* select) {
    TMatch* show = P.Factory.Links(select);
    // Opened for no particular draw, the dialog is followed by a notice for draws and entries;
    // opened for one draw, only the view is repainted.
    if (!select)
        P.Notice.Notify(TChanges(TChange::Draws) | TChange::Entries);
    InvalidateCurrentView();
    // Comes last, after the dialog has closed and the notice has gone out, because showing the
    // match can change which view is current and the repaint above is meant for the old one.
    if (show && P.ShowMatchInDraw)
        P.ShowMatchInDraw(show);
}

void TDrawCommands::DrawClear() {
    if (!File())
        return;
    P.Factory.ClearDraws();
    InvalidateCurrentView();
}

void TDrawCommands::DrawLocation() { P.Factory.DrawLocation(); }

void TDrawCommands::DrawCalculate() {
    if (!File())
        return;
    // The total over the locations is handed to the calculation: two locations of 40 and 24 give
    // 64. Without a single court in the tournament the sum is discarded and 999999 is passed
    // instead.
    int capacity = 0;
    for (TLocation* l : P.Tournament.Locations())
        capacity += l->LocationCapacityList().TotalCapacity();
    if (P.Tournament.Courts().Count() == 0)
        capacity = 999999;
    P.Factory.Calculation(capacity);
    RefreshRoster(P.Roster.SelectedEvent());
}

void TDrawCommands::DrawHighlight() {
    TOrvaneDraw* v = CurrentView();
    TMatch* m = SelectedMatch();
    if (!v || !m)
        return;
    // In a round robin the selected cell can hold the mirrored side of a pairing, for which
    // IsMatch is false. The highlight then goes to the reverse match; if there is none, the
    // selected one is kept.
    if (m->Draw() && m->Draw()->DrawType() == dtRoundRobin && !m->IsMatch())
        if (TMatch* reverse = m->ReverseMatch())
            m = reverse;
    // A toggle between two values: 0 becomes 1, and any other value, for instance 3, goes back to
    // 0.
    m->SetHighlight(m->Highlight() == 0 ? 1 : 0);
    m->Save();
    if (m->Draw())
        m->Draw()->Invalidate();
}

void TDrawCommands::DrawSwapHomeAway() {
    TMatch* m = SelectedMatch();
    if (!m)
        return;
    m->SwapHomeAway();
    if (m->Draw())
        m->Draw()->Invalidate();
}

// P.Action and P.Runner are used here without a test, so both must be set before a menu is filled.
// The named actions are shared with the rest of the program; Swap Home-Away, Highlight and the
// player items are created for this menu and owned by it.
void TDrawCommands::FillDrawMenu(QMenu& menu) {
    const auto add = [this, &menu](const char* name) {
        if (QAction* a = P.Action(QString::fromLatin1(name)))
            menu.addAction(a);
    };
    add("DrawMatchProperties");
    add("DrawSchedule");
    add("DrawScheduleRound");
    add("DrawScheduleRoundRobin");
    menu.addSeparator();
    add("FilePrint");
    menu.addSeparator();
    add("DrawShowMatch");
    add("DrawClearMatch");
    add("DrawClearRoundSchedule");
    menu.addSeparator();
    add("DrawSelectEntry");
    add("DrawDeleteEntry");
    add("DrawEntryProperties");
    menu.addSeparator();
    QAction* swap = menu.addAction(QStringLiteral("Swap Home-Away"));
    // The state is fixed while the menu is being filled, so the menu has to be built anew for each
    // opening.
    swap->setEnabled(SelectedMatch() != nullptr);
    // The menu is the context object of the connection, so the handler is disconnected when the
    // menu is destroyed.
    QObject::connect(swap, &QAction::triggered, &menu, P.Runner->Caught(swap->text(), [this] { DrawSwapHomeAway(); }));
    add("DrawLinksThis");
    add("DrawStandingsThis");
    menu.addSeparator();
    QAction* highlight = menu.addAction(QStringLiteral("Highlight"));
    highlight->setEnabled(SelectedMatch() != nullptr);
    QObject::connect(highlight, &QAction::triggered, &menu, P.Runner->Caught(highlight->text(), [this] { DrawHighlight(); }));
    // The players of the cell the menu was opened on, each a way to its team's properties.
    const std::vector<TPlayer*> players = MenuPlayers(SelectedMatch());
    if (!players.empty())
        menu.addSeparator();
    // The closure keeps the bare player pointer, so the player must still exist when the item is
    // chosen.
    for (TPlayer* player : players) {
        QAction* button = menu.addAction(PictureIcon(kTeamPicture), LiteralCaption(player->FormatName()));
        QObject::connect(button, &QAction::triggered, &menu, [this, player] {
            if (P.OnTeamProperties)
                P.OnTeamProperties(player);
        });
    }
}

std::vector<TPlayer*> TDrawCommands::MenuPlayers(const TMatch* match) {
    std::vector<TPlayer*> players;
    if (!match)
        return players;
    const auto add = [&players](const TEntry* entry) {
        if (!entry)
            return;
        for (TPlayer* p : {entry->Player1(), entry->Player2()})
            if (p)
                players.push_back(p);
    };
    // The cell's own entry wins and its sources are then not looked at. For an empty cell whose
    // first source holds the pair A and B and whose second holds the single player C, the result
    // is A, B, C. A source without an entry adds nothing, and the search goes no further back than
    // these two matches.
    if (match->Entry()) {
        add(match->Entry());
        return players;
    }
    for (const TMatch* source : {match->Source1(), match->Source2()})
        if (source)
            add(source->Entry());
    return players;
}

// --- The program's draw dialogs

bool TProgramDialogs::DrawWizard(TEvent& event) {
    TDrawFileService* file = DrawFile();
    if (!file)
        return false;
    // The dialog lives on the stack and exec blocks until it closes, so the references passed in
    // need to last only for this call.
    editors::TfrmDrawWizard wizard(FTournament, *file, FParent, FMessages);
    wizard.SetEvent(&event);
    return wizard.exec() == QDialog::Accepted;
}

TDrawPropertiesResult TProgramDialogs::DrawProperties(TDraw& draw) {
    TDrawFileService* file = DrawFile();
    if (!file)
        return TDrawPropertiesResult::Cancelled;
    editors::TfrmDrawProperties dialog(*file, FParent, FMessages);
    dialog.SetDraw(&draw);
    const int result = dialog.exec();
    // Tested before the dialog's result, so a needed reload is reported whether the dialog was
    // accepted or cancelled.
    if (dialog.ReloadNeeded())
        return TDrawPropertiesResult::ReloadNeeded;
    return result == QDialog::Accepted ? TDrawPropertiesResult::Stored : TDrawPropertiesResult::Cancelled;
}

bool TProgramDialogs::MakeDraws(TDraw* draw) {
    TDrawFileService* file = DrawFile();
    if (!file)
        return false;
    editors::TfrmAutoLoot wizard(FTournament, *file, FParent, FMessages);
    wizard.SetDraw(draw);
    return wizard.exec() == QDialog::Accepted;
}

bool TProgramDialogs::Standings(TDraw* select) {
    editors::TfrmStandings dialog(FTournament, FParent, FMessages);
    // Without a draw the dialog keeps its own starting choice.
    if (select)
        dialog.ShowDraw(select);
    return dialog.exec() == QDialog::Accepted;
}

// Showing a link's source or target closes the dialog; the match is shown after it.
TMatch* TProgramDialogs::Links(TDraw* select) {
    editors::TfrmLinks dialog(FTournament, FParent, FMessages);
    TMatch* show = nullptr;
    // The callback writes into the local variable by reference, which holds because exec returns
    // before the variable goes out of scope. If the dialog closes without calling it, the result
    // stays null.
    dialog.ShowMatchInDraw = [&show](TMatch* match) { show = match; };
    if (select)
        dialog.ShowDraw(select);
    dialog.exec();
    return show;
}

bool TProgramDialogs::ClearDraws() {
    TDrawFileService* file = DrawFile();
    if (!file)
        return false;
    editors::TfrmDrawClear dialog(FTournament, *file, FParent, FMessages);
    return dialog.exec() == QDialog::Accepted;
}

bool TProgramDialogs::DrawLocation() {
    editors::TfrmDrawLocation dialog(FTournament, FParent, FMessages);
    return dialog.exec() == QDialog::Accepted;
}

// The classes' values are the configuration's, stored back as each class changes.
bool TProgramDialogs::Calculation(int capacity) {
    TDrawFileService* file = DrawFile();
    if (!file)
        return false;
    // EventSettings must have at least kCalculationClasses elements, since the loop below reads
    // that many. The dialog gets copies of the texts.
    std::array<QString, editors::kCalculationClasses> texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = FConfig.EventSettings[i];
    editors::TfrmCalculation dialog(FTournament, *file, texts, capacity, FParent, FMessages);
    // The class number serves directly as the index, counted from 0. Each call saves the
    // configuration at once, so a changed class stays changed however the dialog is closed.
    dialog.StoreClass = [this](int classNr, const QString& text) {
        FConfig.EventSettings[static_cast<std::size_t>(classNr)] = text;
        FConfig.Save();
    };
    dialog.exec();
    return true;
}

}  // namespace orvane
