/*
 * Binds the report action names to handlers and implements the report dialogs those handlers open.
 * A handler either asks the TDialogFactory for a dialog that handles its own report, or has a
 * document built from the tournament and passes it to the factory's preview. The TProgramDialogs
 * methods run modally and turn the outcome into a bool, while selections come back through
 * reference parameters that are written only on success. The handlers keep a pointer to the
 * factory and a reference to the tournament, so both must outlive the connections.
 */
#include "app/main/report_commands.h"

#include "app/main/command_runner.h"
#include "app/main/program_dialogs.h"
#include "controls/busy_cursor.h"
#include "editors/ui/select_people_dialog.h"
#include "model/core/tournament.h"
#include "reports/list_reports.h"
#include "reports/ui/court_schedule_dialog.h"
#include "reports/ui/list_report_dialogs.h"
#include "reports/ui/match_card_dialogs.h"
#include "reports/ui/print_people_dialog.h"
#include "reports/ui/report_preview.h"
#include "reports/ui/score_sheet_dialog.h"
#include "reports/ui/select_matches_dialog.h"
#include "shell/configuration.h"
#include "shell/tournament_file_service.h"

#include <QAction>
#include <QPrintDialog>
#include <QPrinter>

namespace orvane {

using namespace orvane::reports;

namespace {

template <class Build> void ShowBuilt(TDialogFactory& factory, Build build) {
    // The document lives outside the inner block so that the busy cursor's scope ends before the
    // modal preview opens; in one scope the cursor object would last until the preview closed. If
    // build throws, the block is left as well and no preview is shown.
    TReportDocument doc;
    {
        TBusyCursor busy;  // while the report is gathered and laid out
        doc = build();
    }
    factory.Preview(doc);
}

// "Teams" and "Players...": the selection dialog first, then the print dialog with the selection.
void PrintPeople(TDialogFactory& factory, bool teams) {
    std::vector<TPlayer*> chosen;
    // Only the dialog's result is tested: an OK with nobody chosen still opens the print dialog,
    // with an empty list.
    if (factory.SelectPeople(teams, chosen))
        factory.PrintPeople(teams, chosen);
}

// "Round Robin Overview": the round robins to show, several at a time; nothing without a choice.
void RoundRobinOverview(TDialogFactory& factory, TTournament& t) {
    std::vector<TDraw*> draws;
    // Capturing the local list by reference is fine here, because ShowBuilt runs the callable
    // before it returns and keeps no copy of it.
    if (factory.SelectRoundRobins(draws) && !draws.empty())
        ShowBuilt(factory, [&] { return RoundRobinOverviewReport(t, draws); });
}

// The dialogs that take only the tournament run modally and do the rest themselves.
template <class TDialog> bool ExecWithTournament(TTournament& t, QWidget* parent, TMessageSink& messages) {
    // TDialog must offer a constructor taking the tournament, the parent and the message sink in
    // this order. The dialog is destroyed on return, so nothing may keep a pointer to it.
    TDialog d(t, parent, messages);
    return d.exec() == QDialog::Accepted;
}

}  // namespace

void ConnectReportCommands(TDialogFactory& factory, TTournament& t, const TCommandRunner& runner) {
    // This helper is used only during the call, so it may capture by reference. The handlers run
    // after the function has returned: they copy the pointer f and refer to the caller's
    // tournament, and must not refer to locals of this function.
    const auto on = [&](const char* name, std::function<void()> handler) { runner.Connect(name, std::move(handler)); };
    TDialogFactory* f = &factory;
    on("ReportMatchesPerDay", [f] { f->MatchesPerDay(); });
    on("ReportMatchesPerEvent", [f] { f->MatchesPerEvent(); });
    on("ReportMatchCards", [f] { f->MatchCards(); });
    on("ReportMatchCardsPerDraw", [f] { f->MatchCardsPerDraw(); });
    on("ReportEntries", [f] { f->PrintEntries(); });
    on("ReportDrawRoster", [f] { f->PrintRoster(); });
    on("ReportTeamMatches", [f] { f->PrintTeamMatches(); });
    on("ReportCourtSchedule", [f] { f->CourtSchedule(); });
    on("ReportScoreSheets", [f] { f->PrintScoreSheets(); });
    on("ReportFinalPositions", [f] { f->PrintFinalPositions(); });
    // The outer lambda is stored and runs on each command, so the report is built anew from the
    // tournament's current state; the inner one lives only for that ShowBuilt call.
    on("ReportDrawList", [f, &t] { ShowBuilt(*f, [&t] { return DrawsReport(t); }); });
    on("ReportOfficials", [f, &t] { ShowBuilt(*f, [&t] { return OfficialsReport(t); }); });
    on("ReportPayments", [f, &t] { ShowBuilt(*f, [&t] { return PaymentsReport(t); }); });
    on("ReportFirstMatch", [f, &t] { ShowBuilt(*f, [&t] { return FirstMatchesReport(t); }); });
    on("ReportMatchNotes", [f, &t] { ShowBuilt(*f, [&t] { return MatchNotesReport(t); }); });
    on("ReportDrawStandings", [f, &t] {
        TDrawList draws;
        GatherRoundRobinDraws(t, draws);
        // Without round-robin draws the command ends silently, with neither a preview nor a
        // message.
        if (!draws.IsEmpty())
            ShowBuilt(*f, [&] { return DrawStandingsReport(t, draws); });
    });
    on("ReportTeams", [f] { PrintPeople(*f, true); });
    on("ReportPlayers", [f] { PrintPeople(*f, false); });
    on("ReportRoundRobinOverview", [f, &t] { RoundRobinOverview(*f, t); });
    on("ReportOverview", [f, &t] { ShowBuilt(*f, [&t] { return OverviewReport(t); }); });
}

// --- The program's report dialogs

bool TProgramDialogs::Preview(const TReportDocument& document) {
    // The result says that the preview was shown, not that anything was printed.
    PreviewReportModal(document, FParent, FMessages);
    return true;
}

bool TProgramDialogs::PreviewScoreSheets(const TMatchList& matches, const std::function<void()>& printed) {
    // The qualification is needed: inside this method the plain name finds the member itself,
    // which hides the function of the reports namespace.
    reports::PreviewScoreSheets(FTournament, matches, FParent, FMessages, printed);
    return true;
}

bool TProgramDialogs::MatchesPerDay() {
    // The outcome of this dialog is not passed on; the method gives true even when the user
    // cancels.
    ReportMatchesPerDay(FTournament, FParent, TReportDialogSeams(FMessages));
    return true;
}

bool TProgramDialogs::MatchesPerEvent() { return ExecWithTournament<TfrmMatchesPerEvent>(FTournament, FParent, FMessages); }
bool TProgramDialogs::MatchCards() { return ExecWithTournament<TfrmMatchCards>(FTournament, FParent, FMessages); }
bool TProgramDialogs::MatchCardsPerDraw() { return ExecWithTournament<TfrmMatchCardsPerDraw>(FTournament, FParent, FMessages); }
bool TProgramDialogs::PrintEntries() { return ExecWithTournament<TfrmPrintEntries>(FTournament, FParent, FMessages); }
bool TProgramDialogs::PrintRoster() { return ExecWithTournament<TfrmPrintRoster>(FTournament, FParent, FMessages); }
bool TProgramDialogs::PrintTeamMatches() { return ExecWithTournament<TfrmPlayerMatchesAll>(FTournament, FParent, FMessages); }

bool TProgramDialogs::CourtSchedule() {
    // This dialog and the score sheets dialog also take the open file's settings, so they cannot
    // go through ExecWithTournament.
    TfrmCourtSchedule dialog(FTournament, FileSettingsOf(FService), FParent, FMessages);
    return dialog.exec() == QDialog::Accepted;
}

bool TProgramDialogs::PrintScoreSheets() {
    TfrmPrintScoreSheets dialog(FTournament, FileSettingsOf(FService), FParent, FMessages);
    return dialog.exec() == QDialog::Accepted;
}

bool TProgramDialogs::PrintFinalPositions() {
    // The print callback copies these two pointers instead of capturing this; both objects have to
    // last as long as the dialog that holds the callback.
    QWidget* window = FParent;
    TMessageSink* messages = &FMessages;
    TfrmPrintFinalPositions dialog(FTournament, window, FMessages);
    dialog.FPrint = [window, messages](const TReportDocument& doc) {
        // Checked before a QPrinter or its chooser is created, so that without a printer the user
        // gets the message instead of a print dialog.
        if (!PrintersInstalled()) {
            messages->ShowMessage(NoPrinterMessage(), TMessageKind::Information, window);
            return;
        }
        QPrinter printer(QPrinter::HighResolution);
        // The chooser writes the user's choices into the printer object, which PrintReport then
        // uses. Cancelling prints nothing and leaves the final positions dialog open, since the
        // callback has no result to give it.
        QPrintDialog ask(&printer, window);
        if (ask.exec() == QDialog::Accepted)
            PrintReport(doc, printer);
    };
    return dialog.exec() == QDialog::Accepted;
}

bool TProgramDialogs::SelectPeople(bool teams, std::vector<TPlayer*>& chosen) {
    // One pointer type serves both cases because the players' dialog converts to the teams' one;
    // both fill the same PlayerList, as a team is a TPlayer too. The unique_ptr frees the dialog
    // on either return.
    std::unique_ptr<editors::TfrmSelectTeams> select(
        teams ? new editors::TfrmSelectTeams(FTournament, FParent, FMessages)
              : new editors::TfrmSelectPlayers(FTournament, FParent, FMessages));
    if (select->exec() != QDialog::Accepted)
        return false;
    // Replaces whatever the caller's vector held; on a cancel it is left untouched. The pointers
    // are plain references to people, with no ownership handed over.
    chosen = select->PlayerList;
    return true;
}

// The team list keeps its field choice in the configuration.
bool TProgramDialogs::PrintPeople(bool teams, const std::vector<TPlayer*>& people) {
    TfrmPrintPeople print(FTournament, teams, FParent, FMessages);
    // One class serves both lists, so the object name is what tells the two dialogs apart by name.
    print.setObjectName(teams ? QStringLiteral("TfrmPrintTeams") : QStringLiteral("TfrmPrintPlayers"));
    for (TPlayer* p : people)
        print.PlayerList.Add(p);
    if (teams) {
        // A local reference lets the two callbacks capture the configuration alone rather than
        // this.
        TConfiguration& config = FConfig;
        print.FLoadFields = [&config] { return config.TeamFields; };
        print.FStoreFields = [&config](const QString& fields) {
            // The choice is saved as soon as the dialog stores it, so it does not depend on how
            // the dialog is closed afterwards. For players neither callback is set.
            config.TeamFields = fields;
            config.Save();
        };
    }
    // Comes after the people and the callbacks are in place, so that the fields are loaded with
    // the source already known.
    print.LoadFields();
    return print.exec() == QDialog::Accepted;
}

bool TProgramDialogs::SelectRoundRobins(std::vector<TDraw*>& draws) {
    editors::TfrmSelectDraw select(FTournament, FParent, FMessages);
    select.setObjectName(QStringLiteral("TfrmSelectDraw"));
    select.MultiSelect = true;
    select.RoundRobinOnly = true;
    // An OK with no draw marked counts as a cancel: the result is false and the caller's vector
    // keeps its contents.
    if (select.exec() != QDialog::Accepted || select.DrawList.empty())
        return false;
    draws = select.DrawList;
    return true;
}

}  // namespace orvane
