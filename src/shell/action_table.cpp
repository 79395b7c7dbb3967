/*
 * Holds the main window's actions, menus, tool bars and pop-up captions as constant tables, with
 * the rules that decide whether an action is enabled and shown. The action name is the key that
 * joins everything: menus, tool bars, the set of built commands and the rules all refer to a row
 * of the action table by its text. Each table is built on the first call and then shared
 * unchanged. The enable and visible rules are separate questions over the same row and window
 * state, and neither consults the other.
 */
#include "shell/action_table.h"

#include "model/core/enumerations.h"

#include <QSet>

namespace orvane {

namespace {

// Picture numbers of the actions (see the icon registry); the pages' and sports' pictures are
// numbers of the same registry.
enum : int {
    // The values count up from pNew, so pOpen is 1002, pProperties 1008 and the last one, pCourt,
    // 1043. Because the numbers are keys of the icon registry, a name inserted or removed in the
    // middle shifts every later one and gives those actions other pictures; a new name belongs at
    // the end. pNone stands outside the run and marks an action without a picture.
    pNone = -1, pNew = 1001, pOpen, pClose, pBackup, pRestore, pSaveAs, pExit, pProperties, pPrint,
    pAdd, pDelete, pFind, pMatches, pImport, pExport, pMail, pSms, pDraw, pSchedule, pClear, pLinks,
    pStandings, pNumbers, pLayout, pCalculate, pLocation, pMoveUp, pMoveDown, pSwap, pPublish,
    pEntries, pSend, pPickup, pOptions, pTv, pHelp, pWebsite, pInfo, pUpdate, pSport, pAbout, pReport,
    pCourt,
};

}  // namespace

// The rows are aggregates in the field order of TActionInfo: name, caption, category, shortcut,
// picture, needs-tournament. The compiler does not check a name against the menus, tool bars and
// rules below, so a renamed row has to be renamed there too. The names are keys and the captions
// are not: "DrawLinks" and "DrawLinksThis" both read "Links...", and differ in whether they need
// an open tournament.
const std::vector<TActionInfo>& ActionTable() {
    static const std::vector<TActionInfo> table = {
        // File
        {"FileNew", "New...", "File", "", pNew, false},
        {"FileOpen", "&Open...", "File", "Ctrl+O", pOpen, false},
        {"FileOpenLast1", "1", "File", "", pNone, false},
        {"FileOpenLast2", "2", "File", "", pNone, false},
        {"FileOpenLast3", "3", "File", "", pNone, false},
        {"FileClose", "Close", "File", "", pClose, true},
        {"FileBackup", "Backup...", "File", "Ctrl+S", pBackup, true},
        {"FileRestore", "Restore...", "File", "", pRestore, false},
        {"FileSaveAs", "Save As New Tournament...", "File", "", pSaveAs, true},
        {"FileExit1", "E&xit", "File", "", pExit, false},
        {"FileProperties", "Properties", "File", "", pProperties, true},
        {"FilePrint", "Print", "File", "", pPrint, true},
        // Team, Player, Official, Entry
        {"TeamAdd", "Add Team...", "Team", "", pAdd, true},
        {"TeamDelete", "Delete Team", "Team", "", pDelete, true},
        {"TeamProperties", "Team Properties...", "Team", "", pProperties, true},
        {"TeamShowMatches", "Show Matches", "Team", "", pMatches, false},
        {"TeamfindInDraw", "Find In Draw", "Team", "", pFind, false},
        {"TeamFindInEntryList", "Find In Roster", "Team", "F8", pFind, true},
        {"FindPlayerInDraw", "Find Team In Draw", "Team", "F9", pFind, true},
        {"PlayerMatches", "Show Matches of Team", "Team", "F10", pMatches, true},
        {"TeamImportEntries", "Import Teams...", "Team", "", pImport, true},
        {"TeamExportEntries", "Export Teams", "Team", "", pExport, true},
        {"TeamEmail", "Send Email...", "Team", "", pMail, true},
        {"TeamSMS", "Send SMS...", "Team", "", pSms, true},
        {"PlayerAdd", "Add Player...", "Player", "", pAdd, true},
        {"PlayerDelete", "Delete Player", "Player", "", pDelete, true},
        {"PlayerProperties", "Player Properties...", "Player", "", pProperties, false},
        {"PlayerImportPlayers", "Import Players...", "Player", "", pImport, true},
        {"PlayerExportPlayers", "Export Players", "Player", "", pExport, true},
        {"OfficialAdd", "Add Official...", "Official", "", pAdd, true},
        {"OfficialDelete", "Delete Official", "Official", "", pDelete, true},
        {"OfficialProperties", "Official Properties...", "Official", "", pProperties, true},
        {"OfficialShowMatches", "Show Matches", "Official", "", pMatches, false},
        {"OfficialMatches", "Matches of Official", "Official", "", pMatches, true},
        {"OfficialImport", "Import Officials...", "Official", "", pImport, true},
        {"OfficialExport", "Export Officials", "Official", "", pExport, true},
        {"EntryLVProperties", "Entry Properties...", "Entry", "", pProperties, true},
        // Draw
        {"DrawProperties", "Draw Properties...", "Draw", "", pProperties, true},
        {"DrawNew", "New Draw...", "Draw", "", pAdd, true},
        {"DrawDelete", "Delete Draw", "Draw", "", pDelete, true},
        {"DrawMakeDraw", "Make Draws...", "Draw", "", pDraw, true},
        {"DrawSchedule", "Schedule...", "Draw", "", pSchedule, true},
        {"DrawScheduleRound", "Schedule Round...", "Draw", "", pSchedule, true},
        {"DrawScheduleRoundRobin", "Schedule Round Robin...", "Draw", "", pSchedule, false},
        {"DrawClearRoundSchedule", "Clear Round Schedule", "Draw", "", pClear, false},
        // Its settings are the open file's: without a file it has nothing to schedule.
        {"DrawSchedulePerDay", "Schedule Per Day...", "Draw", "", pSchedule, true},
        {"DrawMatchProperties", "Match Results...", "Draw", "", pProperties, true},
        {"DrawEntryProperties", "Entry Properties", "Draw", "", pProperties, false},
        {"DrawStandings", "Adjust Standings...", "Draw", "", pStandings, true},
        {"DrawStandingsThis", "Adjust Standings...", "Draw", "", pStandings, false},
        {"DrawLinks", "Links...", "Draw", "", pLinks, true},
        {"DrawLinksThis", "Links...", "Draw", "", pLinks, false},
        {"DrawLayout", "Layout...", "Draw", "", pLayout, true},
        {"DrawShowMatch", "Show Match", "Draw", "", pMatches, true},
        {"DrawSelectEntry", "Select Team Entry", "Draw", "", pEntries, true},
        {"DrawDeleteEntry", "Delete Entry", "Draw", "", pDelete, false},
        {"DrawClearMatch", "Clear Match", "Draw", "", pClear, true},
        {"DrawClear", "Clear Draw...", "Draw", "", pClear, true},
        {"DrawCalculate", "Calculate...", "Draw", "", pCalculate, true},
        {"DrawFixtures", "Fixtures...", "Draw", "", pSchedule, true},
        {"DrawLocation", "Draw Location...", "Draw", "", pLocation, true},
        {"DrawMatchNumbers", "Match Numbers...", "Draw", "", pNumbers, true},
        // Match
        {"MatchPropertiesLV", "Match Properties...", "Match", "", pProperties, true},
        {"MatchShowInDraw", "Show In Draw", "Match", "", pDraw, true},
        {"MatchSwapHomeaway", "Swap Home and Away", "Match", "", pSwap, false},
        {"MatchMoveUp", "Move Up", "Match", "", pMoveUp, false},
        {"MatchMoveDown", "Move Down", "Match", "", pMoveDown, false},
        {"MatchScoreSheet", "Score Sheet...", "Match", "", pPrint, false},
        {"MatchToCourt", "Match to Court", "Match", "", pCourt, true},
        {"MatchFreeCourt", "Free Court", "Match", "", pCourt, true},
        {"MatchFind", "Find", "Match", "", pFind, false},
        {"CourtOverviewFreeCourt", "Free Field", "Match", "", pCourt, false},
        // Report
        {"ReportMatchesPerDay", "Matches...", "Report", "", pReport, true},
        {"ReportMatchesPerEvent", "Matches Per Event...", "Report", "", pReport, true},
        {"ReportScoreSheets", "ScoreSheets...", "Report", "", pReport, true},
        {"ReportMatchCards", "Match Cards...", "Report", "", pReport, true},
        {"ReportMatchCardsPerDraw", "Match Cards Per Draw...", "Report", "", pReport, true},
        {"ReportMatchNotes", "Match Notes", "Report", "", pReport, true},
        {"ReportCourtSchedule", "Field Schedule...", "Report", "", pReport, true},
        {"ReportDraws", "Draws...", "Report", "", pReport, true},
        {"ReportDrawRoster", "Draw Roster...", "Report", "", pReport, true},
        {"ReportDrawStandings", "Draw Standings", "Report", "", pReport, true},
        {"ReportDrawList", "Draw List", "Report", "", pReport, true},
        {"ReportRoundRobinOverview", "Round Robin Overview", "Report", "", pReport, true},
        {"ReportTeams", "Teams", "Report", "", pReport, true},
        {"ReportEntries", "Entries", "Report", "", pReport, true},
        {"ReportTeamMatches", "Team Matches...", "Report", "", pReport, true},
        {"ReportPayments", "Payments", "Report", "", pReport, true},
        {"ReportFirstMatch", "First Matches", "Report", "", pReport, true},
        {"ReportPlayers", "Players...", "Report", "", pReport, true},
        {"ReportOverview", "Tournament Overview", "Report", "", pReport, true},
        {"ReportFinalPositions", "Final Positions", "Report", "", pReport, true},
        {"ReportOfficials", "Officials", "Report", "", pReport, true},
        // Internet and messages
        {"InternetPublish", "Publish", "Internet", "", pPublish, true},
        {"InternetEntries", "Entries...", "Internet", "", pEntries, true},
        {"TeamEmailAll", "Send All Teams Email...", "Messages", "", pMail, true},
        {"TeamSMSAll", "Send All Teams SMS...", "Messages", "", pSms, true},
        {"MessagesSend", "Send All...", "Messages", "", pSend, true},
        {"MessagesDelete", "Delete", "Messages", "", pDelete, true},
        {"MessagesGotoTeam", "Show Team", "Messages", "", pFind, false},
        {"MessagesPickup", "Pickup Confirmations", "Messages", "", pPickup, true},
        // Extra and Help
        {"ExtraOptions", "Options", "Extra", "", pOptions, false},
        {"ExtraTournamentTV", "Tournament TV...", "Extra", "", pTv, true},
        {"HelpContents", "Contents", "Help", "F1", pHelp, false},
        {"HelpWebsite", "Website", "Help", "", pWebsite, false},
        {"HelpSystemInfo", "System Info...", "Help", "", pInfo, false},
        {"HelpAutoUpdate", "Check For Updates...", "Help", "", pUpdate, false},
        {"HelpSelectSport", "Select Sport...", "Help", "", pSport, false},
        {"HelpAbout", "&About", "Help", "", pAbout, false},
    };
    // The vector is a constant static, built once and never resized, so references and pointers to
    // its rows stay valid until the program ends. FindActionInfo relies on this when it hands out
    // the address of a row.
    return table;
}

// Walks the table from the top and returns the address of the first row with this name; the caller
// must not delete it. The comparison is case-sensitive and takes the names as they are spelt:
// "TeamfindInDraw" is found, "TeamFindInDraw" is not.
const TActionInfo* FindActionInfo(const QString& name) {
    for (const TActionInfo& a : ActionTable())
        if (name == QLatin1String(a.Name))
            return &a;
    // Also reached for the empty name, since no row has one. A caller that walks menu or tool bar
    // items therefore gets nullptr for a separator as well as for an unknown name, and has to test
    // before using the result.
    return nullptr;
}

// A plain membership test on the name, independent of the window's state. Of the rows in the
// action table only "ReportMatchesPerEvent" and "ReportMatchCardsPerDraw" are absent from the set,
// and ActionVisible hides those same two. A new action needs its name here as well as a row in the
// table; with the row alone ActionEnabled keeps it disabled.
bool ActionHasCommand(const QString& name) {
    // Built once, on the first call, because the enable rule asks for one action after another. A
    // set keeps a single copy of equal names, so those listed under two headings, such as
    // "DrawDelete" and "MatchShowInDraw", change nothing. To take a command out, however, every
    // mention of its name has to go.
    static const QSet<QString> built = {
        QStringLiteral("FileNew"),        QStringLiteral("FileOpen"),       QStringLiteral("FileOpenLast1"),
        QStringLiteral("FileOpenLast2"),  QStringLiteral("FileOpenLast3"),  QStringLiteral("FileClose"),
        QStringLiteral("FileExit1"),      QStringLiteral("ExtraOptions"),   QStringLiteral("HelpContents"),
        QStringLiteral("HelpAbout"),      QStringLiteral("HelpSelectSport"), QStringLiteral("MatchFind"),
        QStringLiteral("HelpAutoUpdate"), QStringLiteral("FileBackup"), QStringLiteral("FileRestore"),
        QStringLiteral("FileSaveAs"), QStringLiteral("HelpSystemInfo"),
        // The reports laid out so far ("Matches Per Event..." and "Match Cards Per Draw..." are
        // connected too, but their actions stay hidden).
        QStringLiteral("ReportMatchesPerDay"), QStringLiteral("ReportMatchCards"),
        QStringLiteral("ReportCourtSchedule"), QStringLiteral("ReportEntries"), QStringLiteral("ReportDrawRoster"),
        QStringLiteral("ReportFinalPositions"), QStringLiteral("ReportDrawList"), QStringLiteral("ReportOfficials"),
        QStringLiteral("ReportPayments"), QStringLiteral("ReportFirstMatch"), QStringLiteral("ReportMatchNotes"),
        QStringLiteral("ReportOverview"), QStringLiteral("ReportDrawStandings"),
        QStringLiteral("ReportTeamMatches"), QStringLiteral("ReportTeams"), QStringLiteral("ReportPlayers"),
        QStringLiteral("ReportRoundRobinOverview"),
        // Draw printing, its layout dialog, and File > Print of the page in view.
        QStringLiteral("ReportDraws"), QStringLiteral("DrawLayout"), QStringLiteral("FilePrint"),
        QStringLiteral("ReportRoundRobinOverview"), QStringLiteral("ReportScoreSheets"),
        // The Team, Player, Official and entry commands; those that open a dialog stay disabled
        // until their dialog exists.
        QStringLiteral("TeamAdd"), QStringLiteral("TeamDelete"), QStringLiteral("TeamProperties"),
        QStringLiteral("TeamShowMatches"), QStringLiteral("TeamfindInDraw"), QStringLiteral("TeamFindInEntryList"),
        QStringLiteral("FindPlayerInDraw"), QStringLiteral("PlayerMatches"), QStringLiteral("PlayerAdd"),
        QStringLiteral("PlayerDelete"), QStringLiteral("PlayerProperties"), QStringLiteral("OfficialAdd"),
        QStringLiteral("OfficialDelete"), QStringLiteral("OfficialProperties"), QStringLiteral("OfficialShowMatches"),
        QStringLiteral("OfficialMatches"), QStringLiteral("EntryLVProperties"),
        // The match lists' commands: the draw of a match, and its properties once the match dialog exists.
        QStringLiteral("MatchShowInDraw"), QStringLiteral("MatchPropertiesLV"),
        // Planning a match, a round, a round robin and a day, match numbers, and the court commands.
        QStringLiteral("DrawSchedule"), QStringLiteral("DrawScheduleRound"), QStringLiteral("DrawScheduleRoundRobin"),
        QStringLiteral("DrawClearRoundSchedule"), QStringLiteral("DrawSchedulePerDay"), QStringLiteral("DrawMatchNumbers"), QStringLiteral("MatchToCourt"),
        QStringLiteral("MatchFreeCourt"), QStringLiteral("MatchMoveUp"), QStringLiteral("MatchMoveDown"),
        QStringLiteral("MatchSwapHomeaway"), QStringLiteral("CourtOverviewFreeCourt"),
        // The draw list's Delete.
        QStringLiteral("DrawDelete"),
        // Mail, text messages, the Messages page and the tournament TV.
        QStringLiteral("TeamEmail"), QStringLiteral("TeamSMS"), QStringLiteral("TeamEmailAll"), QStringLiteral("TeamSMSAll"),
        QStringLiteral("MessagesSend"), QStringLiteral("MessagesDelete"), QStringLiteral("MessagesGotoTeam"),
        QStringLiteral("MessagesPickup"), QStringLiteral("ExtraTournamentTV"),
        QStringLiteral("MatchShowInDraw"), QStringLiteral("MatchPropertiesLV"), QStringLiteral("MatchScoreSheet"),
        // The spreadsheet imports and exports of teams, players and officials.
        QStringLiteral("TeamImportEntries"), QStringLiteral("TeamExportEntries"), QStringLiteral("PlayerImportPlayers"),
        QStringLiteral("PlayerExportPlayers"), QStringLiteral("OfficialImport"), QStringLiteral("OfficialExport"),
        // The tournament's set-up: its properties and the fixtures of round-robin team competitions.
        QStringLiteral("FileProperties"), QStringLiteral("DrawFixtures"),
        // The commands that reach the web service.
        QStringLiteral("InternetPublish"), QStringLiteral("InternetEntries"), QStringLiteral("HelpWebsite"),
        // The Draw commands whose dialogs exist; those on the current draw view follow its selection.
        QStringLiteral("DrawNew"), QStringLiteral("DrawProperties"), QStringLiteral("DrawDelete"), QStringLiteral("DrawMakeDraw"),
        QStringLiteral("DrawMatchProperties"), QStringLiteral("DrawClearMatch"), QStringLiteral("DrawShowMatch"),
        QStringLiteral("DrawSelectEntry"), QStringLiteral("DrawEntryProperties"), QStringLiteral("DrawDeleteEntry"),
        QStringLiteral("DrawStandings"), QStringLiteral("DrawStandingsThis"), QStringLiteral("DrawLinks"),
        QStringLiteral("DrawLinksThis"), QStringLiteral("DrawClear"), QStringLiteral("DrawLocation"), QStringLiteral("DrawCalculate"),
    };
    // The lookup is exact and case-sensitive, and a name that is in no table simply gives false.
    return built.contains(name);
}

// Knows the commands by name, not by their category: "FileProperties", "FilePrint" and "FileExit1"
// are in the category "File" too, yet give false here and do not depend on the file service.
bool ActionNeedsFileService(const QString& name) {
    // The prefix test covers "FileOpenLast1" to "FileOpenLast3" at once. A further name with this
    // prefix would be covered here without a change, but would still have to be added to the set
    // in ActionHasCommand.
    return name == QLatin1String("FileNew") || name == QLatin1String("FileOpen") || name.startsWith(QLatin1String("FileOpenLast")) ||
           name == QLatin1String("FileClose") || name == QLatin1String("FileBackup") ||
           name == QLatin1String("FileRestore") || name == QLatin1String("FileSaveAs");
}

// Combines three conditions that must all hold: the command is built, the file service is there if
// the command needs it, and a tournament is open if the row asks for one. With the file service
// present and no tournament open, "FileRestore" is enabled and "FileClose" is not. The result
// depends only on the arguments, so it has to be asked again whenever the state changes.
bool ActionEnabled(const TActionInfo& action, const TActionState& state) {
    const QString name = QLatin1String(action.Name);
    // This comes before any question about the state: an action without a command stays disabled
    // even with a tournament open and the file service present.
    if (!ActionHasCommand(name))
        return false;
    // Only refuses; a present file service does not enable anything by itself. "FileBackup" passes
    // this test with the service available and still needs an open tournament in the next one.
    if (ActionNeedsFileService(name) && !state.HasFileService)
        return false;
    // The flag can only restrict. "HelpAbout" has it false and is enabled whether or not a
    // tournament is open, while "TeamAdd" has it true and follows TournamentOpen.
    return !action.NeedsTournament || state.TournamentOpen;
}

// Decides by name and sport alone; of the state only Sport is read, so opening or closing a
// tournament matters here only if it changes the sport. Visible does not mean enabled: for
// volleyball "ReportScoreSheets" is shown without a tournament, but ActionEnabled refuses it until
// one is open.
bool ActionVisible(const TActionInfo& action, const TActionState& state) {
    const QString name = QLatin1String(action.Name);
    // These two are hidden in every state although ActionHasCommand knows them, so ActionEnabled
    // can be true for them while they are not shown. They still stand in the main tool bar and the
    // Player menu, and code that fills those from the tables has to apply this rule too.
    if (name == QLatin1String("PlayerAdd") || name == QLatin1String("PlayerDelete"))
        return false;
    // Score sheets exist only for volleyball.
    if (name == QLatin1String("MatchScoreSheet") || name == QLatin1String("ReportScoreSheets"))
        return state.Sport == spVolleyball;
    // Both stay listed in the Report menu, so this test is what keeps them out of sight. Showing
    // one takes two changes: removing it here and adding its name to ActionHasCommand, since
    // otherwise it would appear but remain disabled.
    if (name == QLatin1String("ReportMatchesPerEvent") || name == QLatin1String("ReportMatchCardsPerDraw"))
        return false;
    // Shown is the default, so an action that needs hiding has to be named above; a new or unknown
    // name counts as visible.
    return true;
}

// The answer depends on the pair of pop-up and action, not on the action alone. "DrawNew" in
// "DrawList" becomes "Add", where the action's own caption is "New Draw..."; "TeamEmail" in
// "Teams" has no row and gives nullptr, so it keeps "Send Email...". The text returned is a string
// literal that the caller must not free.
const char* PopupCaption(const QString& popup, const QString& action) {
    // A row is a key of two names and the caption they lead to. All three are literals, so the
    // constant array below owns nothing and its captions outlive the call.
    struct TPopupCaption {
        const char *Popup, *Action, *Caption;
    };
    // The lists' pop-ups name their commands shorter than the menus do.
    static const TPopupCaption captions[] = {
        {"Teams", "TeamAdd", "Add"},
        {"Teams", "TeamDelete", "Delete"},
        {"Teams", "TeamProperties", "Properties..."},
        {"Officials", "OfficialAdd", "Add"},
        {"Officials", "OfficialDelete", "Delete"},
        {"Officials", "OfficialProperties", "Properties"},
        {"DrawList", "DrawNew", "Add"},
        {"DrawList", "DrawDelete", "Delete"},
        {"DrawList", "DrawProperties", "Properties..."},
    };
    // Both names must match exactly, including case, and the first matching row wins. The list is
    // short enough to be searched from the top on each call.
    for (const TPopupCaption& c : captions)
        if (popup == QLatin1String(c.Popup) && action == QLatin1String(c.Action))
            return c.Caption;
    // This is an ordinary result rather than an error: the caller then falls back on the caption
    // from the action table.
    return nullptr;
}

// Each item list is read in order, as a flat form of a tree: the names between ">Draws" and "<"
// belong to that sub-menu, and the next name after "<" is back in the menu itself. Every ">"
// therefore needs its "<", or the entries after it would land in the wrong menu. A menu's caption
// need not be the category of its actions: those of "File" stand under "Tournament". The last
// field is left out where it is false; only "Player" sets it, which hides the menu as a whole.
const std::vector<TMenuInfo>& MainMenuTable() {
    static const std::vector<TMenuInfo> menus = {
        {"Tournament", {"FileNew", "FileOpen", "FileSaveAs", "FileClose", "", "FileBackup", "FileRestore", "",
                        "FileProperties", "", "FileOpenLast1", "FileOpenLast2", "FileOpenLast3", "", "FileExit1"}},
        {"Team", {"TeamAdd", "TeamDelete", "", "TeamFindInEntryList", "FindPlayerInDraw", "PlayerMatches", "",
                  "TeamEmail", "TeamSMS", "", "TeamImportEntries", "TeamExportEntries"}},
        {"Player", {"PlayerAdd", "PlayerDelete", "", "PlayerImportPlayers", "PlayerExportPlayers"}, true},
        {"Official", {"OfficialMatches", "", "OfficialImport", "OfficialExport"}},
        {"Draw", {"DrawMakeDraw", "", "DrawSchedulePerDay", "DrawClear", "DrawLinks", "DrawStandings",
                  "DrawMatchNumbers", "", "DrawNew", "DrawDelete", "", "DrawFixtures", "DrawLocation", "",
                  "DrawLayout", "DrawCalculate"}},
        {"Report", {">Matches", "ReportMatchesPerDay", "ReportMatchesPerEvent", "ReportScoreSheets",
                    "ReportMatchCards", "ReportMatchCardsPerDraw", "ReportMatchNotes", "ReportCourtSchedule", "<",
                    ">Draws", "ReportDraws", "ReportDrawRoster", "ReportDrawStandings", "ReportDrawList",
                    "ReportRoundRobinOverview", "<",
                    ">Teams", "ReportTeams", "ReportEntries", "ReportTeamMatches", "ReportPayments",
                    "ReportFirstMatch", "<",
                    ">-Players", "ReportPlayers", "<",
                    ">Tournament", "ReportOverview", "ReportFinalPositions", "ReportOfficials", "<"}},
        {"Internet", {"InternetPublish", "InternetEntries"}},
        {"Messages", {"TeamEmailAll", "TeamSMSAll", "", "MessagesSend", "MessagesPickup"}},
        {"Extra", {"ExtraOptions", "", "ExtraTournamentTV"}},
        {"Help", {"HelpContents", "HelpWebsite", "HelpSystemInfo", "HelpAutoUpdate", "HelpSelectSport", "",
                  "HelpAbout"}},
    };
    // Items hold bare names, and nothing here checks that they exist, so a misspelt one compiles
    // and shows up only when FindActionInfo returns nullptr for it.
    return menus;
}

// The number after the items is the page the bar belongs to. The first bar has 0 and is shown on
// every page, the others each name one page. Leaving the number out would also give 0, and so a
// bar that is always shown. An action may stand both here and in the main menu, as "DrawNew" does,
// or only here, as "FilePrint" does; either way its state comes from the same row and rules.
const std::vector<TToolBarInfo>& ToolBarTable() {
    static const std::vector<TToolBarInfo> bars = {
        {"Toolbar", {"FileNew", "FileOpen", "FileBackup", "FileRestore", "FileProperties", "FilePrint",
                     "InternetPublish", "MessagesSend", "", "TeamAdd", "TeamDelete", "PlayerAdd", "PlayerDelete",
                     "FindPlayerInDraw", "PlayerMatches", "OfficialMatches"}, 0},
        {"Official", {"OfficialAdd", "OfficialDelete"}, 4},
        {"Roster", {"DrawNew", "DrawDelete"}, 5},
        {"Draw", {"DrawSchedule", "DrawScheduleRound", "DrawClearMatch", "DrawSelectEntry", "DrawDeleteEntry",
                  "DrawMatchProperties", "DrawShowMatch"}, 6},
        {"Match", {"MatchToCourt", "MatchFreeCourt", "MatchPropertiesLV", "MatchShowInDraw", "MatchFind"}, 7},
    };
    // As with the other tables, the caller gets a reference to the one shared copy, which stays
    // valid and cannot be changed through it.
    return bars;
}

}  // namespace orvane
