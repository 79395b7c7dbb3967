// TDialogFactory: the one door through which the main window's commands open their dialogs. It is
// made of one interface per command group (people, matches, set-up, draws, planning, reports, files,
// messages, online),
// so that no header grows with
// every dialog; Provides tells which dialogs exist, and a command whose dialog does not exist stays
// disabled. The program's dialogs are TProgramDialogs, which the window tests drive as well.
//
// Adding a dialog: a value in TDialogKind, a virtual function in its group's header (answering false,
// so that other factories need not know it), and in TProgramDialogs the override beside its group's
// others and the kind in Provides. A new command group gets its own header and joins the bases below.
#pragma once

#include "app/main/draw_dialogs.h"
#include "app/main/file_dialogs.h"
#include "app/main/match_dialogs.h"
#include "app/main/message_dialogs.h"
#include "app/main/online_dialogs.h"
#include "app/main/people_dialogs.h"
#include "app/main/plan_dialogs.h"
#include "app/main/report_dialogs.h"
#include "app/main/setup_dialogs.h"

namespace orvane {

enum class TDialogKind {
    TeamProperties,
    PlayerProperties,
    OfficialProperties,
    EntryProperties,
    StageEntryProperties,
    TournamentProperties,
    SelectTeam,
    SelectOfficial,
    TeamMatches,
    ChooseDrawView,
    ChooseEntryList,
    MatchProperties,
    TournamentPropertiesV2,
    Fixtures,
    SelectEntry,
    // Draws
    DrawWizard,
    DrawProperties,
    MakeDraws,
    Standings,
    Links,
    ClearDraws,
    DrawLocation,
    Calculation,
    // Planning
    PlanMatch,
    PlanRound,
    SchedulePerDay,
    MatchNumbers,
    // Reports
    Preview,
    PreviewScoreSheets,
    MatchesPerDay,
    MatchesPerEvent,
    MatchCards,
    MatchCardsPerDraw,
    PrintEntries,
    PrintRoster,
    PrintTeamMatches,
    CourtSchedule,
    PrintScoreSheets,
    PrintFinalPositions,
    SelectPeople,
    PrintPeople,
    SelectRoundRobins,
    PrintDraws,
    DrawLayout,
    PrintDocument,
    // Files and the program
    BackupWizard,
    RestoreWizard,
    SaveAsWizard,
    Options,
    About,
    SelectSport,
    SystemInfo,
    // Messages
    MailTeams,
    MessageWizard,
    SelectTeams,
    TournamentTV,
    // The web service and the imports
    Publish,
    InternetEntries,
    ImportWizard,
};

class TDialogFactory : public TPeopleDialogs,
                       public TMatchDialogs,
                       public TSetupDialogs,
                       public TDrawDialogs,
                       public TPlanDialogs,
                       public TReportDialogs,
                       public TFileDialogs,
                       public TMessageDialogs,
                       public TOnlineDialogs {
public:
    virtual bool Provides(TDialogKind dialog) const { return false; }
};

} // namespace orvane
