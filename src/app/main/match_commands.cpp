/*
 * Puts matches on fields and takes them off, moves and plans matches, and handles what follows a
 * stored match result. Connect ties actions, page callbacks and the court overview to the
 * handlers, while LoadCourts fills the court menus from the tournament's courts. Field changes
 * made here go through RunOnFields, which does the write and then refreshes the views;
 * AssignMatchToCourt and FreeCourt send the change notice after it, and DoMatchProperties gathers
 * its changes into one notice. The planning commands open their dialogs through the factory, whose
 * own versions of them, the TProgramDialogs methods, stand at the end.
 */
#include "app/main/match_commands.h"

#include "app/main/change_notice.h"
#include "app/main/command_runner.h"
#include "app/dialogs/user_dialogs.h"
#include "app/main/dialog_factory.h"
#include "app/main/program_dialogs.h"
#include "app/pages/draws_page.h"
#include "app/pages/matches_page.h"
#include "app/pages/page_list.h"
#include "base/caption_text.h"
#include "controls/icon_registry.h"
#include "controls/orvane_combo_box.h"
#include "controls/orvane_listview.h"
#include "editors/match/match_properties.h"
#include "lists/match_list_model.h"
#include "model/core/tournament.h"
#include "model/draws/sub_match.h"
#include "model/venues/field_moves.h"
#include "planning/plan_settings.h"
#include "shell/tournament_file_service.h"
#include "planning/ui/court_overview.h"
#include "planning/ui/match_numbers_dialog.h"
#include "planning/ui/plan_match_dialog.h"
#include "planning/ui/plan_round_dialog.h"
#include "planning/ui/schedule_per_day_dialog.h"
#include "views/draw/orvane_draw.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

namespace orvane {

// The window is both the QObject parent and the parent of the two menus, so they are deleted with
// it. The menus stay empty until LoadCourts runs.
TMatchCommands::TMatchCommands(TMatchCommandParts parts)
    : QObject(parts.Window), P(std::move(parts)) {
    PopupCourts = new QMenu(P.Window);
    PopupCourts->setObjectName(QStringLiteral("PopupCourts"));
    PopupCourtsFree = new QMenu(P.Window);
    PopupCourtsFree->setObjectName(QStringLiteral("PopupCourtsFree"));
}

// The main window takes the model's requests back before the tournament goes.
TMatchCommands::~TMatchCommands() = default;

TFileSettings& TMatchCommands::Settings() { return FileSettingsOf(P.Service); }

// Dereferenced without a check, so the Matches page must have its court overview before Connect or
// LoadCourts is called.
TCourtOverview& TMatchCommands::Overview() const { return *P.Matches.CourtOverview(); }

void TMatchCommands::Connect() {
    TTournament& t = P.Tournament;
    const auto on = [this](const char* name, std::function<void()> handler) { P.Runner.Connect(name, std::move(handler)); };
    on("DrawSchedule", [this] {
        // The cast gives null when there is no current view or it is of another kind; the command
        // then does nothing.
        if (auto* view = qobject_cast<TOrvaneDraw*>(P.Draws.CurrentDrawView()))
            view->PlanMatch();
    });
    on("DrawScheduleRound", [this] {
        if (TMatch* m = DrawViewMatch())
            PlanRound(m, false);
    });
    on("DrawScheduleRoundRobin", [this] {
        // The action takes the whole draw, so it does nothing for a match whose draw is not a
        // round robin.
        if (TMatch* m = DrawViewMatch(); m && m->Draw() && m->Draw()->IsRoundRobin())
            PlanRound(m, true);
    });
    on("DrawSchedulePerDay", [this] { SchedulePerDay(); });
    on("DrawMatchNumbers", [this] { MatchNumbers(); });
    on("MatchToCourt", [this] { MatchToCourt(); });
    on("MatchFreeCourt", [this] { PopupCourtsFree->popup(QCursor::pos()); });
    on("MatchMoveUp", [this] { MoveMatch(true); });
    on("MatchMoveDown", [this] { MoveMatch(false); });
    on("MatchSwapHomeaway", [this] { SwapHomeAway(); });
    // The action carries no court, so the court is found from the position the last right click on
    // the overview stored. No question is asked here, and a position without a court only repaints
    // the overview.
    on("CourtOverviewFreeCourt", [this] { FreeCourt(Overview().ItemAt(CourtOverviewPos), false); });
    // The page's callbacks run under the action's name, so the runner treats them as it treats the
    // menu command. The match they pass is ignored: MoveMatch takes the selected row of the
    // scheduled list.
    P.Matches.OnMoveUp = [this](TMatch*) { P.Runner.Run(QStringLiteral("MatchMoveUp"), [this] { MoveMatch(true); }); };
    P.Matches.OnMoveDown = [this](TMatch*) { P.Runner.Run(QStringLiteral("MatchMoveDown"), [this] { MoveMatch(false); }); };

    // Each field of a court menu shows whether it holds a match, as its tile does.
    for (QMenu* menu : {PopupCourts, PopupCourtsFree})
        connect(menu, &QMenu::aboutToShow, this, [this, menu] {
            // The menu entries carry court IDs, not pointers. An entry whose court no longer
            // exists is passed over and keeps its old icon.
            for (QAction* a : menu->actions())
                if (TCourt* c = P.Tournament.Courts().ItemByID(a->data().toInt()))
                    a->setIcon(CourtIcon(c->Match() != nullptr));
        });

    TCourtOverview& overview = Overview();
    overview.SetTournament(&t);
    // The overview dims the courts of other locations than the match lists'.
    connect(P.Matches.LocationFilter(), qOverload<int>(&QComboBox::activated), this,
            [this] { Overview().SetLocation(P.Tournament.LocationFilter()); });
    overview.SetBorder(0);
    overview.OnGetHintText = [](TCourt* court, QString& text) {
        // A rubber on the field has a balloon too: it names the rubber's match.
        TMatch* m = court ? (court->Match() ? court->Match() : court->SubMatch() ? court->SubMatch()->Match() : nullptr)
                          : nullptr;
        // Returning here leaves the text as the caller passed it.
        if (!m)
            return;
        TEvent* event = m->Draw() ? m->Draw()->Event() : nullptr;
        text = (event ? event->Name() : QString()) + QStringLiteral(" - ") + m->RoundName() + QLatin1Char('\n') +
               m->Team1(false, false, true) + QStringLiteral(" - ") + m->Team2(false, false, true);
    };
    overview.OnCourtClick = [this](TCourt* court) {
        TMatch* m = court->Match();
        // RowOf is asked only with a match on the court, and -1 stands for an empty court. A match
        // that is not in the scheduled list ends the click as well, before the tab is changed.
        const int row = m ? P.Matches.Model(0).RowOf(m) : -1;
        if (row < 0)
            return;
        P.Matches.Tabs()->setCurrentIndex(0);
        SelectOnlyRow(*P.Matches.List(0), row);
        P.Matches.List(0)->setFocus();
    };
    overview.OnCourtRightClick = [this](TCourt*, QPoint global) {
        // Must be stored before the menu opens, because exec returns only after the chosen action
        // has run, and that action reads the position. It is kept in the overview's own
        // coordinates, as ItemAt expects.
        CourtOverviewPos = Overview().mapFromGlobal(global);
        QMenu menu;
        // Adding an action to a menu does not hand over ownership, so the shared action outlives
        // this local menu.
        if (QAction* a = P.Runner.Action(QStringLiteral("CourtOverviewFreeCourt")))
            menu.addAction(a);
        menu.exec(global);
    };
    // Only the scheduled list's matches go onto a field; a drag from another list is refused while
    // it is under way.
    overview.OnDragOver = [this](const QMimeData* data) { return DraggedMatch(data) != nullptr; };
    overview.OnDragDrop = [this](const QMimeData* data, TCourt* court) {
        P.Runner.RunCaught(QStringLiteral("Match to Court"), [this, data, court] {
            // The match is looked up again on the drop, since it may have left the scheduled list
            // after the last drag-over check.
            if (TMatch* m = DraggedMatch(data))
                AssignMatchToCourt(m, court);
        });
    };
}

TMatch* TMatchCommands::DraggedMatch(const QMimeData* data) const {
    const std::optional<TMatchDrag> drag = MatchDragOf(data);
    // A drag counts only when it comes from the scheduled list and carries exactly one match; with
    // two matches selected the result is null and the drag is refused.
    if (!drag || drag->List != P.Matches.List(0)->objectName() || drag->MatchIds.size() != 1)
        return nullptr;
    // The match as the scheduled list holds it now: a match that left the list meanwhile is no more
    // to put on a field.
    TMatchListModel& scheduled = P.Matches.Model(0);
    for (int row = 0; row < scheduled.rowCount(); ++row)
        if (TMatch* m = scheduled.Record(row); m->ID() == drag->MatchIds.front())
            return m;
    return nullptr;
}

void TMatchCommands::LoadCourts() {
    // Clearing deletes the old entries, which the menus own, so a second call leaves no
    // duplicates.
    PopupCourts->clear();
    PopupCourtsFree->clear();
    // Sorted before the loop, so both menus list the courts in the sorted order.
    P.Tournament.Courts().Sort();
    for (TCourt* court : P.Tournament.Courts()) {
        const int id = court->ID();
        QAction* assign = PopupCourts->addAction(CourtIcon(court->Match() != nullptr), LiteralCaption(court->Name()));
        assign->setData(id);
        // The entry keeps the court's ID and looks the court up when clicked. If it is gone by
        // then, AssignMatchToCourt reports the error. The match, too, is the one selected at the
        // click, not when the menu was built.
        connect(assign, &QAction::triggered, this, P.Runner.Caught(QStringLiteral("Match to Court"), [this, id] {
            TMatch* m = P.Matches.Model(0).Record(SelectedRow(*P.Matches.List(0)));
            if (m)
                AssignMatchToCourt(m, P.Tournament.Courts().ItemByID(id));
        }));
        QAction* free = PopupCourtsFree->addAction(CourtIcon(court->Match() != nullptr), LiteralCaption(court->Name()));
        free->setData(id);
        connect(free, &QAction::triggered, this, P.Runner.Caught(QStringLiteral("Free Court"), [this, id] {
            FreeCourt(P.Tournament.Courts().ItemByID(id), true);
        }));
    }
    P.Matches.FitCourtColumn();
    Overview().SetTournament(&P.Tournament);
    Overview().CalcSize();
    Overview().update();
}

void TMatchCommands::Refresh() {
    Overview().update();
    // Done before the scheduled list is asked to repaint, so that its rows are drawn from the
    // renewed playing state.
    P.Tournament.InitIsPlaying();
    P.Matches.List(0)->viewport()->update();
}

void TMatchCommands::RunOnFields(TMatch* match, TMatch* losing, const std::function<void()>& work) {
    // The fields, the match and its mirror game, and a match that loses its field, in one commit; the
    // overview and the lists show what the fields hold after it, also when the write failed.
    TFieldCommand command(P.Tournament);
    command.Guard(match);
    command.Guard(losing);
    // The refresh sits in a destructor so that it also happens when Run throws; a plain call after
    // Run would be skipped then.
    struct TRefreshAfter {
        TMatchCommands* Commands;
        ~TRefreshAfter() { Commands->Refresh(); }
    } refresh{this};
    command.Run(work);
}

void TMatchCommands::AssignMatchToCourt(TMatch* match, TCourt* court) {
    if (!court) {
        P.Dialogs.ShowMessage(QStringLiteral("error:non existing court"), TMessageKind::Error);
        return;
    }
    if (!match)
        return;
    // Only a different match on the field calls for a question. With A on the field, assigning B
    // asks first and a refusal changes nothing, while assigning A again goes straight through.
    if (court->Match() && court->Match() != match && !P.Dialogs.ConfirmWarning(BusyFieldQuestion()))
        return;
    // The field's present match is read before the work runs, because afterwards the field holds
    // the new match and the one that lost its place could not be guarded.
    RunOnFields(match, court->Match(), [&] { PutMatchOnField(*match, *court, P.Tournament.Now()); });
    // Not reached when the write throws, so the other views are told only of a completed change.
    P.Notice.Notify(TChange::Matches);
}

void TMatchCommands::RemoveMatchFromCourts(TMatch* match) {
    // Does nothing for a match on no field, which avoids an empty write. No notice is sent here;
    // DoMatchProperties finds the change by comparing the fields and tells it with the result.
    if (match && FieldHolding(*match))
        RunOnFields(match, nullptr, [match] { TakeMatchOffFields(*match); });
}

void TMatchCommands::FreeCourt(TCourt* court, bool ask) {
    if (court) {
        if (ask && !P.Dialogs.ConfirmWarning(QStringLiteral("Are you sure you want to clear field %1?").arg(court->Name())))
            return;
        // The court may be empty, in which case null is passed as the match to guard.
        RunOnFields(court->Match(), nullptr, [court] { FreeField(*court); });
        P.Notice.Notify(TChange::Matches);
    }
    Overview().update();
}

void TMatchCommands::MatchToCourt() {
    TMatch* m = P.Matches.Model(0).Record(SelectedRow(*P.Matches.List(0)));
    if (!m)
        return;
    // A match that already has a court goes straight to it, though a busy field still asks;
    // otherwise the user picks one from the menu.
    if (m->Court())
        AssignMatchToCourt(m, m->Court());
    else
        PopupCourts->popup(QCursor::pos());
}

void TMatchCommands::MoveMatch(bool up) {
    if (P.Matches.Tabs()->currentIndex() != 0)
        return;
    TMatch* m = P.Matches.Model(0).Record(SelectedRow(*P.Matches.List(0)));
    if (!m || !(up ? m->MoveUp() : m->MoveDown()))
        return;
    P.Matches.UpdateAllLists();
    // The row is looked up after the lists are updated, because the move changes it; the selection
    // thus follows the match and the command can be repeated.
    SelectOnlyRow(*P.Matches.List(0), P.Matches.Model(0).RowOf(m));
    P.Matches.List(0)->setFocus();
}

void TMatchCommands::SwapHomeAway() {
    if (TMatch* m = P.Matches.SelectedMatch()) {
        m->SwapHomeAway();
        P.Matches.VisibleList()->viewport()->update();
    }
}

TMatch* TMatchCommands::DrawViewMatch() const {
    auto* view = qobject_cast<TOrvaneDraw*>(P.Draws.CurrentDrawView());
    return view ? view->SelectedMatch() : nullptr;
}

void TMatchCommands::DoPlanMatch(TMatch* match) {
    if (!match)
        return;
    if (!match->IsPlayable() &&
        !P.Dialogs.ConfirmWarning(QStringLiteral("Not enough teams are available for this match.\r\nDo you want to schedule this match anyway?")))
        return;
    P.Factory.PlanMatch(*match, Settings());
    // Runs whatever the dialog returned, so the lists are brought up to date after a cancel too.
    // The other planning commands do the same.
    P.Matches.UpdateAllLists();
}

void TMatchCommands::PlanRound(TMatch* match, bool roundRobin) {
    if (!match || !match->Draw())
        return;
    TMatchList matches;
    if (roundRobin) {
        // A round robin is planned as a whole: every entry of the draw that is a real match, in
        // event and round order. Otherwise only the matches of the same round are gathered.
        for (TMatch* m : match->Draw()->Matches())
            if (m->IsMatch())
                matches.Add(m);
        matches.SortEventRound();
    } else
        match->MatchesInSameRound(matches, false);
    P.Factory.PlanRound(*match, matches, roundRobin, Settings());
    P.Matches.UpdateAllLists();
}

void TMatchCommands::SchedulePerDay() {
    P.Factory.SchedulePerDay(Settings());
    P.Matches.UpdateAllLists();
}

void TMatchCommands::MatchNumbers() {
    P.Factory.MatchNumbers();
    P.Matches.UpdateAllLists();
}

void TMatchCommands::DoMatchProperties(TMatch* match) {
    if (!match || match->ForwardBye())
        return;
    // What the fields hold: the dialog moves a match on a field with its field, also on "Apply"
    // before "Cancel".
    const auto holdings = [this] {
        std::vector<const TMatch*> held;
        for (const TCourt* c : P.Tournament.Courts())
            held.push_back(c->Match());
        return held;
    };
    // Taken before the dialog opens; the later comparisons go field by field in court order. If
    // the fields held A and nothing, and A's stored result frees the first, the lists differ and
    // Matches is added to the notice.
    const std::vector<const TMatch*> before = holdings();
    const bool stored = P.Factory.MatchProperties(*match);
    // A stored match without a winner keeps its field.
    if (stored && match->Winner() != 0)
        RemoveMatchFromCourts(match);
    // Done ahead of the questions below, so the overview can repaint while they are open.
    if (holdings() != before)
        Overview().update();
    if (stored) {
        TDraw* draw = match->Draw();
        if (draw && draw->Ready()) {
            // The dialog opens on the draw the result finished, wherever the match dialog was opened.
            const auto run = [this, draw](const char* name, const std::function<void(TDraw*)>& dialog) {
                P.Runner.Run(QString::fromLatin1(name), [&dialog, draw] { dialog(draw); });
            };
            // At most one question is asked, in this order: a ranking that is not unique, then
            // incorrect links, then unforwarded ones. Declining the first does not lead on to the
            // links.
            if (!draw->IsRankingUnique()) {
                if (P.Dialogs.ConfirmWarning(QStringLiteral(
                        "This draw is finished. The final ranking is not unique.\r\nWould you like to manually adjust?")))
                    run("DrawStandings", P.DrawStandings);
            } else if (draw->InCorrectLinks() <= 0) {
                int linked = 0, forwarded = 0;
                for (TLink* l : draw->Links())
                    if (l->Linked()) {
                        ++linked;
                        if (l->Forwarded())
                            ++forwarded;
                    }
                // With 3 linked and 2 forwarded the question comes; with 3 of 3, or with no linked
                // ones at all, it does not.
                if (linked > 0 && forwarded < linked &&
                    P.Dialogs.ConfirmWarning(QStringLiteral(
                        "This draw is finished. There are unforwarded links.\r\nWould you like to forward them?")))
                    for (TLink* l : draw->Links())
                        l->AutoForward(true);
            } else if (P.Dialogs.ConfirmWarning(QStringLiteral(
                           "This draw is finished. There are incorrect links.\r\nWould you like to view them?"))) {
                run("DrawLinks", P.DrawLinks);
            }
        }
    }
    // Told once everything the result brought is done: the TV gets the teams the links carried on.
    TChanges changed;
    if (stored)
        changed |= TChange::Results;
    if (holdings() != before)
        changed |= TChange::Matches;
    // Cancelling without having applied anything that changes a field leaves this empty, and no
    // notice goes out.
    if (changed.toInt() != 0)
        P.Notice.Notify(changed);
    P.Tournament.InitIsPlaying();
    P.Matches.List(0)->viewport()->update();
}

// --- The program's planning dialogs

bool TProgramDialogs::PlanMatch(TMatch& match, TFileSettings& settings) {
    TfrmPlan dialog(FTournament, settings, FParent, FMessages);
    dialog.SetMatch(&match);
    return dialog.exec() == QDialog::Accepted;
}

bool TProgramDialogs::PlanRound(TMatch& match, const TMatchList& matches, bool roundRobin, TFileSettings& settings) {
    TfrmPlanRound dialog(FTournament, settings, FParent, FMessages);
    dialog.LoadSettings();
    // Plan type 1 is the whole round robin, 0 a single round. The type, the match and the list are
    // all set before Start.
    dialog.SetPlanType(roundRobin ? 1 : 0);
    dialog.SetMatch(&match);
    dialog.SetMatchList(matches);
    dialog.Start();
    return dialog.exec() == QDialog::Accepted;
}

bool TProgramDialogs::SchedulePerDay(TFileSettings& settings) {
    TfrmPlanMultiRound dialog(FTournament, settings, FParent, FMessages);
    return dialog.exec() == QDialog::Accepted;
}

bool TProgramDialogs::MatchNumbers() {
    TfrmMatchNumbers dialog(FTournament, FParent, FMessages);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace orvane
