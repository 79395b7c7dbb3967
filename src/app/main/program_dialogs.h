// TProgramDialogs: the program's own dialogs behind the dialog factory, group by group: the people and
// match dialogs in program_dialogs.cpp, the set-up dialogs in setup_commands.cpp, the draw dialogs in
// draw_commands.cpp, the planning dialogs in match_commands.cpp, the report dialogs in
// report_commands.cpp (draw printing in draw_print_commands.cpp) and the file and program dialogs in
// file_commands.cpp, the message dialogs in message_commands.cpp, the online dialogs in
// online_commands.cpp and spreadsheet_commands.cpp. A dialog that is built overrides its function here and names its kind in
// Provides; the others stay out, so that their commands stay disabled.
#pragma once

#include "app/main/dialog_factory.h"

class QWidget;

namespace orvane {

class TConfiguration;
class TDrawFileService;
class TMessageSink;
class TTournament;
class TTournamentFileService;
class TUserDialogs;

class TProgramDialogs : public TDialogFactory {
public:
    // Dialogs: the message boxes and file choosers every dialog asks through. Service: the open file
    // the set-up and draw dialogs write to; without one they are not offered.
    TProgramDialogs(TTournament& Tournament, TUserDialogs& Dialogs, TConfiguration& Config, QWidget* Parent,
                    TTournamentFileService* Service = nullptr);
    bool Provides(TDialogKind Dialog) const override;

    // TPeopleDialogs
    bool TeamProperties(TPlayer& Team, editors::TRecordNavigator* List) override;
    bool PlayerProperties(TPlayer& Player, editors::TRecordNavigator* List) override;
    bool OfficialProperties(TOfficial& Official) override;
    bool EntryProperties(TEntry& Entry) override;
    bool StageEntryProperties(TStageEntry& StageEntry) override;
    bool SelectTeam(const QString& Caption, TPlayer*& Team) override;
    bool SelectOfficial(TOfficial*& Official) override;
    bool ChooseDrawView(const std::vector<TChoiceItem>& Items, int& Chosen) override;
    bool ChooseEntryList(const std::vector<TChoiceItem>& Items, int& Chosen) override;
    TMatchesWindowChoice TeamMatches(TPlayer* Team, TOfficial* Official, const TMatchList& Matches) override;
    // TMatchDialogs
    bool MatchProperties(TMatch& Match) override;
    bool SelectEntry(TMatch* Match, const TStageEntryList& StageEntries, const TStageEntryList& AllEntries,
                     const TLinkList* Links, TEntry*& Entry, TLink*& Link) override;
    // TSetupDialogs (setup_commands.cpp)
    bool TournamentProperties(int Page) override;
    bool TournamentPropertiesV2() override;
    bool Fixtures() override;
    // TDrawDialogs (draw_commands.cpp)
    bool DrawWizard(TEvent& Event) override;
    TDrawPropertiesResult DrawProperties(TDraw& Draw) override;
    bool MakeDraws(TDraw* Draw) override;
    bool Standings(TDraw* Select) override;
    TMatch* Links(TDraw* Select) override;
    bool ClearDraws() override;
    bool DrawLocation() override;
    bool Calculation(int Capacity) override;
    // TPlanDialogs (match_commands.cpp)
    bool PlanMatch(TMatch& Match, TPlanSettings& Settings) override;
    bool PlanRound(TMatch& Match, const TMatchList& Matches, bool RoundRobin, TPlanSettings& Settings) override;
    bool SchedulePerDay(TPlanSettings& Settings) override;
    bool MatchNumbers() override;
    // TReportDialogs (report_commands.cpp; draw printing in draw_print_commands.cpp)
    bool Preview(const reports::TReportDocument& Document) override;
    bool PreviewScoreSheets(const TMatchList& Matches, const std::function<void()>& Printed) override;
    bool MatchesPerDay() override;
    bool MatchesPerEvent() override;
    bool MatchCards() override;
    bool MatchCardsPerDraw() override;
    bool PrintEntries() override;
    bool PrintRoster() override;
    bool PrintTeamMatches() override;
    bool CourtSchedule() override;
    bool PrintScoreSheets() override;
    bool PrintFinalPositions() override;
    bool SelectPeople(bool Teams, std::vector<TPlayer*>& Chosen) override;
    bool PrintPeople(bool Teams, const std::vector<TPlayer*>& People) override;
    bool SelectRoundRobins(std::vector<TDraw*>& Draws) override;
    bool PrintDraws(const std::function<std::vector<TOrvaneDraw*>(TDraw&)>& ViewsOf) override;
    bool PrintDocument(const QTextDocument& Document, int LastPage) override;
    bool DrawLayout() override;
    // TFileDialogs (file_commands.cpp)
    bool BackupWizard(const QString& TournamentName, const QString& TournamentFile) override;
    bool RestoreWizard(const TWizardHost& Host) override;
    bool SaveAsWizard(const TWizardHost& Host, const QString& SourceFile, const QDate& FirstDay) override;
    bool Options() override;
    bool About() override;
    bool SelectSport(int& Sport) override;
    bool SystemInfo() override;
    // TMessageDialogs (message_commands.cpp)
    bool MailTeams(const std::vector<TPlayer*>& Teams, TMessageType Type) override;
    bool MessageWizard() override;
    bool SelectTeams(std::vector<TPlayer*>& Teams) override;
    bool TournamentTV(const std::function<TTournamentTVContext()>& Context, const std::function<void()>& Update) override;
    // TOnlineDialogs (online_commands.cpp; the import wizard in spreadsheet_commands.cpp)
    bool Publish(TSettingValues& Settings, TWebSession& Session, const TTournamentFileCopy& File) override;
    bool InternetEntries(TSettingValues& Settings, TWebSession& Session, const std::function<void()>& Imported) override;
    bool ImportWizard(TImportKind Kind) override;

private:
    // The open file's draw service; none without a file.
    TDrawFileService* DrawFile() const;

    TTournament& FTournament;
    TUserDialogs& FDialogs;
    TMessageSink& FMessages;
    TConfiguration& FConfig;
    QWidget* FParent;
    TTournamentFileService* FService;
};

}  // namespace orvane
