/*
 * Keeps one fixed table from action names to the dialog kinds those actions need, and answers two
 * questions from it. DialogsOfAction looks a name up and hands back its kinds;
 * ActionDialogsProvided runs that list past a dialog factory and stops at the first kind the
 * factory lacks. Nothing is opened here, and no state changes after the table is built. An action
 * that gains or loses a dialog needs its row changed, since the answer rests on the table alone.
 */
#include "app/main/action_dialogs.h"

#include <QHash>

namespace orvane {

using K = TDialogKind;

// The list comes back by value, so a caller may keep or change its copy without touching the
// table. Where a row has two kinds, as with TeamFindInEntryList, both count as needed; the row
// doesn't say whether a given run will open both.
std::vector<TDialogKind> DialogsOfAction(const QString& name) {
    // Built once, on the first call, and shared by later ones. Keys match exactly, case included:
    // TeamfindInDraw with its small f is found only when spelled that way. Keep each key to a
    // single row, because a later row with the same key would replace the earlier one instead of
    // adding its kinds. Several actions may name the same kind, as the report rows with K::Preview
    // do.
    static const QHash<QString, std::vector<TDialogKind>> needs = {
        // Teams, players, officials and entries
        {QStringLiteral("TeamAdd"), {K::TeamProperties}},
        {QStringLiteral("TeamProperties"), {K::TeamProperties}},
        {QStringLiteral("TeamShowMatches"), {K::TeamMatches}},
        {QStringLiteral("TeamfindInDraw"), {K::ChooseDrawView}},
        {QStringLiteral("TeamFindInEntryList"), {K::SelectTeam, K::ChooseEntryList}},
        {QStringLiteral("FindPlayerInDraw"), {K::SelectTeam, K::ChooseDrawView}},
        {QStringLiteral("PlayerMatches"), {K::SelectTeam, K::TeamMatches}},
        {QStringLiteral("PlayerAdd"), {K::PlayerProperties}},
        {QStringLiteral("PlayerProperties"), {K::PlayerProperties}},
        {QStringLiteral("OfficialAdd"), {K::OfficialProperties}},
        {QStringLiteral("OfficialProperties"), {K::OfficialProperties}},
        {QStringLiteral("OfficialShowMatches"), {K::TeamMatches}},
        {QStringLiteral("OfficialMatches"), {K::SelectOfficial, K::TeamMatches}},
        {QStringLiteral("EntryLVProperties"), {K::StageEntryProperties}},
        // Matches
        {QStringLiteral("MatchPropertiesLV"), {K::MatchProperties}},
        {QStringLiteral("DrawMatchProperties"), {K::MatchProperties}},
        {QStringLiteral("DrawSelectEntry"), {K::SelectEntry}},
        {QStringLiteral("DrawEntryProperties"), {K::StageEntryProperties}},
        {QStringLiteral("MatchScoreSheet"), {K::PreviewScoreSheets}},
        // Set-up
        {QStringLiteral("FileProperties"), {K::TournamentProperties}},
        {QStringLiteral("DrawFixtures"), {K::Fixtures}},
        // Draws
        {QStringLiteral("DrawNew"), {K::DrawWizard}},
        {QStringLiteral("DrawProperties"), {K::DrawProperties}},
        {QStringLiteral("DrawMakeDraw"), {K::MakeDraws}},
        {QStringLiteral("DrawStandings"), {K::Standings}},
        {QStringLiteral("DrawStandingsThis"), {K::Standings}},
        {QStringLiteral("DrawLinks"), {K::Links}},
        {QStringLiteral("DrawLinksThis"), {K::Links}},
        {QStringLiteral("DrawClear"), {K::ClearDraws}},
        {QStringLiteral("DrawLocation"), {K::DrawLocation}},
        {QStringLiteral("DrawCalculate"), {K::Calculation}},
        // Planning
        {QStringLiteral("DrawSchedule"), {K::PlanMatch}},
        {QStringLiteral("DrawScheduleRound"), {K::PlanRound}},
        {QStringLiteral("DrawScheduleRoundRobin"), {K::PlanRound}},
        {QStringLiteral("DrawSchedulePerDay"), {K::SchedulePerDay}},
        {QStringLiteral("DrawMatchNumbers"), {K::MatchNumbers}},
        // Reports
        {QStringLiteral("ReportMatchesPerDay"), {K::MatchesPerDay}},
        {QStringLiteral("ReportMatchesPerEvent"), {K::MatchesPerEvent}},
        {QStringLiteral("ReportMatchCards"), {K::MatchCards}},
        {QStringLiteral("ReportMatchCardsPerDraw"), {K::MatchCardsPerDraw}},
        {QStringLiteral("ReportEntries"), {K::PrintEntries}},
        {QStringLiteral("ReportDrawRoster"), {K::PrintRoster}},
        {QStringLiteral("ReportTeamMatches"), {K::PrintTeamMatches}},
        {QStringLiteral("ReportCourtSchedule"), {K::CourtSchedule}},
        {QStringLiteral("ReportScoreSheets"), {K::PrintScoreSheets}},
        {QStringLiteral("ReportFinalPositions"), {K::PrintFinalPositions}},
        {QStringLiteral("ReportDrawList"), {K::Preview}},
        {QStringLiteral("ReportOfficials"), {K::Preview}},
        {QStringLiteral("ReportPayments"), {K::Preview}},
        {QStringLiteral("ReportFirstMatch"), {K::Preview}},
        {QStringLiteral("ReportMatchNotes"), {K::Preview}},
        {QStringLiteral("ReportDrawStandings"), {K::Preview}},
        {QStringLiteral("ReportOverview"), {K::Preview}},
        {QStringLiteral("ReportTeams"), {K::SelectPeople, K::PrintPeople}},
        {QStringLiteral("ReportPlayers"), {K::SelectPeople, K::PrintPeople}},
        {QStringLiteral("ReportRoundRobinOverview"), {K::SelectRoundRobins, K::Preview}},
        {QStringLiteral("ReportDraws"), {K::PrintDraws}},
        {QStringLiteral("DrawLayout"), {K::DrawLayout}},
        // Files and the program
        {QStringLiteral("FileBackup"), {K::BackupWizard}},
        {QStringLiteral("FileRestore"), {K::RestoreWizard}},
        {QStringLiteral("FileSaveAs"), {K::SaveAsWizard}},
        {QStringLiteral("ExtraOptions"), {K::Options}},
        {QStringLiteral("HelpAbout"), {K::About}},
        {QStringLiteral("HelpSelectSport"), {K::SelectSport}},
        {QStringLiteral("HelpSystemInfo"), {K::SystemInfo}},
        // Messages
        {QStringLiteral("TeamEmail"), {K::MailTeams}},
        {QStringLiteral("TeamSMS"), {K::MailTeams}},
        {QStringLiteral("TeamEmailAll"), {K::SelectTeams, K::MailTeams}},
        {QStringLiteral("TeamSMSAll"), {K::MailTeams}},
        {QStringLiteral("MessagesSend"), {K::MessageWizard}},
        {QStringLiteral("ExtraTournamentTV"), {K::TournamentTV}},
        // The web service and the imports
        {QStringLiteral("InternetPublish"), {K::Publish}},
        {QStringLiteral("InternetEntries"), {K::InternetEntries}},
        {QStringLiteral("TeamImportEntries"), {K::ImportWizard}},
        {QStringLiteral("PlayerImportPlayers"), {K::ImportWizard}},
        {QStringLiteral("OfficialImport"), {K::ImportWizard}},
    };
    // value() gives an empty vector for a missing key and adds nothing to the table, so a misspelt
    // name looks just like an action without dialogs.
    return needs.value(name);
}

// All kinds must be there, not just one. ReportTeams needs SelectPeople and PrintPeople: with a
// factory that provides only SelectPeople, the loop passes the first kind and returns false at the
// second.
bool ActionDialogsProvided(const TDialogFactory& factory, const QString& name) {
    for (TDialogKind kind : DialogsOfAction(name))
        if (!factory.Provides(kind))
            return false;
    // Also reached when the list is empty, so an action without a row counts as provided.
    return true;
}

}  // namespace orvane
