/*
 * Shows the people and match dialogs modally for the records it is given, and answers which dialog
 * kinds can be opened at all. Each call builds or runs one editor dialog with the shared
 * tournament, message sink and parent widget, and comes back once the user has closed it. The
 * result is a bool for confirmed or not, with choices handed back through reference parameters;
 * the matches window instead returns which match to show and where. Provides is separate from the
 * calls: it looks only at the dialog kind and, for some kinds, at whether a file service was
 * given.
 */
#include "app/main/program_dialogs.h"

#include "editors/ui/editor_dialogs.h"
#include "app/dialogs/user_dialogs.h"
#include "app/help/html_help.h"
#include "editors/ui/people/official_properties_dialog.h"
#include "editors/ui/people/player_matches_window.h"
#include "editors/ui/people/player_properties_dialog.h"
#include "editors/ui/people/team_properties_dialog.h"
#include "model/core/tournament.h"
#include "model/draws/draw_file_service.h"
#include "reports/list_reports.h"
#include "shell/tournament_file_service.h"

namespace orvane {

namespace {

// Keeps one row per item in the same order, so a position in the finder is also a position in
// items: for items A, B, C the row of C has the same index in both lists. Filtering or sorting
// here would make the chosen index point at the wrong item. Picture is not carried over.
std::vector<editors::TFinderRow> FinderRows(const std::vector<TChoiceItem>& items) {
    std::vector<editors::TFinderRow> rows;
    rows.reserve(items.size());
    for (const TChoiceItem& item : items)
        rows.push_back({item.Caption, item.Detail});
    return rows;
}

}  // namespace

// FDialogs and FMessages refer to the same object, once as the full dialogs interface and once as
// a plain message sink. Everything is held by reference or raw pointer, so the arguments must
// outlive this object; service may be null.
TProgramDialogs::TProgramDialogs(TTournament& tournament, TUserDialogs& dialogs, TConfiguration& config,
                                 QWidget* parent, TTournamentFileService* service)
    : FTournament(tournament), FDialogs(dialogs), FMessages(dialogs), FConfig(config), FParent(parent),
      FService(service) {}

TDrawFileService* TProgramDialogs::DrawFile() const { return FService ? FService->DrawFile() : nullptr; }

bool TProgramDialogs::Provides(TDialogKind dialog) const {
    switch (dialog) {
    case TDialogKind::TeamMatches:
    case TDialogKind::Standings:
    case TDialogKind::Links:
    case TDialogKind::DrawLocation:
    case TDialogKind::PlanMatch:
    case TDialogKind::PlanRound:
    case TDialogKind::SchedulePerDay:
    case TDialogKind::MatchNumbers:
    case TDialogKind::Preview:
    case TDialogKind::PreviewScoreSheets:
    case TDialogKind::MatchesPerDay:
    case TDialogKind::MatchesPerEvent:
    case TDialogKind::MatchCards:
    case TDialogKind::MatchCardsPerDraw:
    case TDialogKind::PrintEntries:
    case TDialogKind::PrintRoster:
    case TDialogKind::PrintTeamMatches:
    case TDialogKind::CourtSchedule:
    case TDialogKind::PrintScoreSheets:
    case TDialogKind::PrintFinalPositions:
    case TDialogKind::SelectPeople:
    case TDialogKind::PrintPeople:
    case TDialogKind::SelectRoundRobins:
    case TDialogKind::PrintDraws:
    case TDialogKind::DrawLayout:
    case TDialogKind::PrintDocument:
    case TDialogKind::RestoreWizard:
    case TDialogKind::Options:
    case TDialogKind::About:
    case TDialogKind::SelectSport:
    case TDialogKind::SystemInfo:
    case TDialogKind::MailTeams:
    case TDialogKind::MessageWizard:
    case TDialogKind::SelectTeams:
    case TDialogKind::TournamentTV:
    case TDialogKind::Publish:
    case TDialogKind::InternetEntries:
    case TDialogKind::ImportWizard:
    case TDialogKind::TeamProperties:
    case TDialogKind::PlayerProperties:
    case TDialogKind::OfficialProperties:
    case TDialogKind::EntryProperties:
    case TDialogKind::StageEntryProperties:
    case TDialogKind::MatchProperties:
    case TDialogKind::SelectTeam:
    case TDialogKind::SelectOfficial:
    case TDialogKind::ChooseDrawView:
    case TDialogKind::ChooseEntryList:
    // These kinds are offered with or without a file service.
    case TDialogKind::SelectEntry: return true;
    case TDialogKind::TournamentProperties:
    case TDialogKind::TournamentPropertiesV2:
    case TDialogKind::Fixtures:
    // The dialogs that write through the open file.
    case TDialogKind::DrawWizard:
    case TDialogKind::DrawProperties:
    case TDialogKind::MakeDraws:
    case TDialogKind::ClearDraws:
    case TDialogKind::Calculation:
    case TDialogKind::BackupWizard:
    // The test is on the service pointer given at construction, not on the state of a file.
    case TDialogKind::SaveAsWizard: return FService != nullptr;
    // A kind missing from the lists above ends here and counts as not provided, and because of
    // this default the compiler need not warn about it. A new dialog needs its case added as well
    // as its override.
    default: return false;
    }
}

bool TProgramDialogs::TeamProperties(TPlayer& team, editors::TRecordNavigator* list) {
    editors::TfrmTeamProperties dialog(FTournament, FMessages, FParent);
    dialog.SetTeam(&team);
    dialog.SetNavigator(list);
    // Anything but acceptance, such as Cancel or closing the window, gives false.
    return dialog.exec() == QDialog::Accepted;
}

bool TProgramDialogs::PlayerProperties(TPlayer& player, editors::TRecordNavigator* list) {
    editors::TfrmPlayerProperties dialog(FTournament, FMessages, FParent);
    dialog.SetPlayer(&player);
    // A null list is passed on as it is, for a dialog opened outside a list.
    dialog.SetNavigator(list);
    return dialog.exec() == QDialog::Accepted;
}

bool TProgramDialogs::OfficialProperties(TOfficial& official) {
    editors::TfrmOfficialProperties dialog(FMessages, FParent);
    dialog.SetOfficial(&official);
    return dialog.exec() == QDialog::Accepted;
}

bool TProgramDialogs::EntryProperties(TEntry& entry) { return editors::ExecEntryProperties(entry, FParent, FMessages); }

bool TProgramDialogs::StageEntryProperties(TStageEntry& stageEntry) {
    return editors::ExecStageEntryProperties(stageEntry, FParent, FMessages);
}

// The score is completed as it is typed: the tournament keeps no setting that turns it off.
bool TProgramDialogs::MatchProperties(TMatch& match) {
    // The tournament's own choice whether a typed score is completed (volleyball: 20 gives 25-20).
    const bool autoComplete = FileSettingsOf(FService).GetBool(QStringLiteral("AutoCompleteScore"), true);
    return editors::ExecMatchProperties(FTournament, match, autoComplete, FParent, FMessages);
}

// The window's own buttons show a match after it closed; its Print previews the matches report.
TMatchesWindowChoice TProgramDialogs::TeamMatches(TPlayer* team, TOfficial* official, const TMatchList& matches) {
    // With neither a team nor an official there is nothing to show, and the default choice means
    // None with a null match.
    if (!team && !official)
        return {};
    // The window is given a pointer to this local list, so the caller's const list is not handed
    // out. It must stay in scope until exec returns.
    TMatchList list;
    for (int i = 0; i < matches.Count(); ++i)
        list.Add(matches.Get(i));
    editors::TfrmPlayerMatches window(FParent);
    window.Player = team;
    // The team wins if both are given, so the window has exactly one of the two set.
    window.Official = team ? nullptr : official;
    window.MatchList = &list;
    if (!team)
        THTMLHelp::SetHelpContext(&window, 9100);
    // Stays at None with a null match unless one of the two show callbacks runs; if several run,
    // the last one decides. The callbacks write to it by reference, which works because exec
    // blocks in this function.
    TMatchesWindowChoice choice;
    window.OnShowDraw = [&choice](TMatch* match) { choice = {TMatchesWindowChoice::InDraw, match}; };
    window.OnShowMatch = [&choice](TMatch* match) { choice = {TMatchesWindowChoice::InLists, match}; };
    // Runs while the window is still open, so the window is passed along with the failure text
    // rather than FParent. The report follows the same rule as above: the team's if there is one,
    // otherwise the official's.
    window.OnPrint = [this, team, official, &window] {
        RunReportingFailure(FMessages, QStringLiteral("Print: the report could not be made."), [&] {
            Preview(team ? reports::TeamMatchesReport(FTournament, {team}, false)
                         : reports::OfficialMatchesReport(FTournament, official));
        }, &window);
    };
    window.exec();
    return choice;
}

bool TProgramDialogs::SelectTeam(const QString& caption, TPlayer*& team) {
    return editors::ExecSelectTeam(FTournament, caption, team, FParent, FMessages);
}

bool TProgramDialogs::SelectOfficial(TOfficial*& official) {
    return editors::ExecSelectOfficial(FTournament, official, FParent, FMessages);
}

bool TProgramDialogs::ChooseDrawView(const std::vector<TChoiceItem>& items, int& chosen) {
    // chosen passes straight through as a row index, valid for items because FinderRows keeps
    // their order.
    return editors::ExecFindPlayerInDraw(FinderRows(items), chosen, FParent, FMessages);
}

bool TProgramDialogs::ChooseEntryList(const std::vector<TChoiceItem>& items, int& chosen) {
    return editors::ExecFindPlayerInEntryLists(FinderRows(items), chosen, FParent, FMessages);
}

bool TProgramDialogs::SelectEntry(TMatch* match, const TStageEntryList& stageEntries, const TStageEntryList& allEntries,
                                  const TLinkList* links, TEntry*& entry, TLink*& link) {
    // The outcome comes back through entry and link, which are references to the caller's
    // pointers; the bool alone does not tell which was picked.
    return editors::ExecSelectEntry(match, stageEntries, allEntries, links, entry, link, FParent, FMessages);
}

}  // namespace orvane
