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
    // dialogs: the message boxes and file choosers every dialog asks through. service: the open file
    // the set-up and draw dialogs write to; without one they are not offered.
    TProgramDialogs(TTournament& tournament, TUserDialogs& dialogs, TConfiguration& config, QWidget* parent,
                    TTournamentFileService* service = nullptr);
    bool Provides(TDialogKind dialog) const override;

    // TPeopleDialogs
    bool TeamProperties(TPlayer& team, editors::TRecordNavigator* list) override;
    bool PlayerProperties(TPlayer& player, editors::TRecordNavigator* list) override;
    bool OfficialProperties(TOfficial& official) override;
    bool EntryProperties(TEntry& entry) override;
    bool StageEntryProperties(TStageEntry& stageEntry) override;
    bool SelectTeam(const QString& caption, TPlayer*& team) override;
    bool SelectOfficial(TOfficial*& official) override;
    bool ChooseDrawView(const std::vector<TChoiceItem>& items, int& chosen) override;
    bool ChooseEntryList(const std::vector<TChoiceItem>& items, int& chosen) override;
    TMatchesWindowChoice TeamMatches(TPlayer* team, TOfficial* official, const TMatchList& matches) override;
    // TMatchDialogs
    bool MatchProperties(TMatch& match) override;
    bool SelectEntry(TMatch* match, const TStageEntryList& stageEntries, const TStageEntryList& allEntries,
                     const TLinkList* links, TEntry*& entry, TLink*& link) override;
    // TSetupDialogs (setup_commands.cpp)
    bool TournamentProperties(int page) override;
    bool TournamentPropertiesV2() override;
    bool Fixtures() override;
    // TDrawDialogs (draw_commands.cpp)
    bool DrawWizard(TEvent& event) override;
    TDrawPropertiesResult DrawProperties(TDraw& draw) override;
    bool MakeDraws(TDraw* draw) override;
    bool Standings(TDraw* select) override;
    TMatch* Links(TDraw* select) override;
    bool ClearDraws() override;
    bool DrawLocation() override;
    bool Calculation(int capacity) override;
    // TPlanDialogs (match_commands.cpp)
    bool PlanMatch(TMatch& match, TFileSettings& settings) override;
    bool PlanRound(TMatch& match, const TMatchList& matches, bool roundRobin, TFileSettings& settings) override;
    bool SchedulePerDay(TFileSettings& settings) override;
    bool MatchNumbers() override;
    // TReportDialogs (report_commands.cpp; draw printing in draw_print_commands.cpp)
    bool Preview(const reports::TReportDocument& document) override;
    bool PreviewScoreSheets(const TMatchList& matches, const std::function<void()>& printed) override;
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
    bool SelectPeople(bool teams, std::vector<TPlayer*>& chosen) override;
    bool PrintPeople(bool teams, const std::vector<TPlayer*>& people) override;
    bool SelectRoundRobins(std::vector<TDraw*>& draws) override;
    bool PrintDraws(const std::function<std::vector<TOrvaneDraw*>(TDraw&)>& viewsOf) override;
    bool PrintDocument(const QTextDocument& document, int lastPage) override;
    bool DrawLayout() override;
    // TFileDialogs (file_commands.cpp)
    bool BackupWizard(const QString& tournamentName, const QString& tournamentFile) override;
    bool RestoreWizard(const TWizardHost& host) override;
    bool SaveAsWizard(const TWizardHost& host, const QString& sourceFile, const QDate& firstDay) override;
    bool Options() override;
    bool About() override;
    bool SelectSport(int& sport) override;
    bool SystemInfo() override;
    // TMessageDialogs (message_commands.cpp)
    bool MailTeams(const std::vector<TPlayer*>& teams, TMessageType type) override;
    bool MessageWizard() override;
    bool SelectTeams(std::vector<TPlayer*>& teams) override;
    bool TournamentTV(const std::function<TTournamentTVContext()>& context, const std::function<void()>& update) override;
    // TOnlineDialogs (online_commands.cpp; the import wizard in spreadsheet_commands.cpp)
    bool Publish(TFileSettings& settings, TWebSession& session, const TTournamentFileCopy& file) override;
    bool InternetEntries(TFileSettings& settings, TWebSession& session, const std::function<void()>& imported) override;
    bool ImportWizard(TImportKind kind) override;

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
