/*
 * Checks the rules behind the main window without creating a window: which actions are enabled or
 * visible, and which texts, pictures, pages and key combinations it uses. The action tests walk
 * ActionTable and compare it with a list of names kept here, so the table and that list have to
 * change together. Enabling depends on a TActionState made of an open tournament, the file service
 * and a sport number, while visibility is asked separately. The tests after those hand values to
 * the rule functions and compare the results.
 */
#include "shell/main_window_rules.h"

#include "model/sport/sport_setup.h"
#include "shell/action_table.h"
#include "shell/help_contexts.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QTemporaryDir>
#include <QFile>

using namespace orvane;

namespace {

// The actions the main window's rule enables exactly while a tournament is open; "DrawSchedulePerDay"
// among them, as its settings are the open file's.
const QSet<QString>& TournamentActions() {
    // The set is built once, on the first call, and lives until the program ends, so the returned
    // reference stays valid for each caller.
    static const QSet<QString> names = [] {
        QSet<QString> s;
        for (const char* n :
             {"FileProperties", "FileBackup", "FileSaveAs", "FileClose", "FilePrint", "DrawProperties", "DrawNew",
              "DrawDelete", "DrawMakeDraw", "DrawSchedule", "DrawScheduleRound", "DrawMatchProperties",
              "DrawStandings", "DrawLinks", "DrawLayout", "DrawShowMatch", "DrawSelectEntry", "DrawClearMatch",
              "DrawClear", "DrawCalculate", "DrawFixtures", "DrawLocation", "DrawMatchNumbers", "EntryLVProperties",
              "InternetPublish", "InternetEntries", "MatchPropertiesLV", "MatchShowInDraw", "OfficialAdd",
              "OfficialDelete", "OfficialProperties", "OfficialMatches", "OfficialImport", "OfficialExport",
              "TeamAdd", "TeamDelete", "TeamProperties", "TeamImportEntries", "TeamExportEntries", "TeamEmail",
              "TeamSMS", "TeamEmailAll", "TeamSMSAll", "TeamFindInEntryList", "PlayerAdd", "PlayerDelete",
              "PlayerImportPlayers", "PlayerExportPlayers", "MessagesSend", "MessagesDelete", "MessagesPickup",
              "ExtraTournamentTV", "MatchToCourt", "MatchFreeCourt", "FindPlayerInDraw", "PlayerMatches",
              "DrawSchedulePerDay"})
            s.insert(QString::fromLatin1(n));
        // Reports join by their name prefix, so a new action whose name starts with "Report" is
        // expected to need a tournament without being listed above.
        for (const TActionInfo& a : ActionTable())
            if (QByteArray(a.Name).startsWith("Report"))
                s.insert(QString::fromLatin1(a.Name));
        return s;
    }();
    return names;
}

TEST(ActionTable, NamesAreUniqueAndEveryMenuAndToolBarItemIsAnAction) {
    QSet<QString> names;
    for (const TActionInfo& a : ActionTable())
        names.insert(QString::fromLatin1(a.Name));
    // A set drops duplicates, so the two sizes agree only when no name occurs twice in the table.
    EXPECT_EQ(names.size(), static_cast<qsizetype>(ActionTable().size()));
    // Menu items also carry layout marks: a text starting with ">" opens a sub-menu and "<" goes
    // back to the top menu. These and empty items name no action and are skipped; any other text
    // must be in the table.
    const auto check = [&](const char* item) {
        const QByteArray text(item);
        if (text.isEmpty() || text.startsWith('>') || text == "<")
            return;
        EXPECT_TRUE(names.contains(QString::fromLatin1(item))) << item;
    };
    for (const TMenuInfo& m : MainMenuTable())
        for (const char* item : m.Items) check(item);
    for (const TToolBarInfo& b : ToolBarTable())
        for (const char* item : b.Items) check(item);
}

// The comparison works in both directions: an action flagged in the table but absent from the set
// fails, and so does one in the set without the flag.
TEST(ActionTable, TheTournamentActionsNeedAnOpenTournamentAndTheOthersDoNot) {
    for (const TActionInfo& a : ActionTable())
        EXPECT_EQ(a.NeedsTournament, TournamentActions().contains(QString::fromLatin1(a.Name))) << a.Name;
}

// The loops try four states per action, with the tournament open or closed and the file service
// present or absent, and rebuild the expected answer from its three conditions. An action without
// a command stays disabled in all four. One that needs a tournament but no file service is enabled
// in the two open states.
TEST(ActionTable, EnableRuleWithAndWithoutAnOpenTournament) {
    for (const TActionInfo& a : ActionTable()) {
        const QString name = QString::fromLatin1(a.Name);
        for (bool open : {false, true}) {
            for (bool service : {false, true}) {
                const TActionState state{open, service, 6};
                const bool expected = ActionHasCommand(name) && (!a.NeedsTournament || open) &&
                                      (!ActionNeedsFileService(name) || service);
                EXPECT_EQ(ActionEnabled(a, state), expected) << a.Name << " open " << open << " service " << service;
            }
        }
    }
    // Spot checks of the rule's outcome.
    const TActionState closed{false, true, 6}, open{true, true, 6};
    // FindActionInfo is dereferenced directly here and below, so the names used must be ones the
    // table holds.
    EXPECT_TRUE(ActionEnabled(*FindActionInfo(QStringLiteral("FileOpen")), closed));
    EXPECT_FALSE(ActionEnabled(*FindActionInfo(QStringLiteral("FileClose")), closed));
    EXPECT_TRUE(ActionEnabled(*FindActionInfo(QStringLiteral("FileClose")), open));
    EXPECT_TRUE(ActionEnabled(*FindActionInfo(QStringLiteral("HelpAbout")), closed));
    // A command of a later step stays disabled even with a tournament open.
    EXPECT_FALSE(ActionEnabled(*FindActionInfo(QStringLiteral("ReportMatchesPerEvent")), open));
    EXPECT_TRUE(ActionEnabled(*FindActionInfo(QStringLiteral("DrawSchedule")), open));
    EXPECT_TRUE(ActionEnabled(*FindActionInfo(QStringLiteral("MessagesSend")), open));
    EXPECT_TRUE(ActionEnabled(*FindActionInfo(QStringLiteral("DrawMakeDraw")), open));
    // This state differs from closed only in the missing file service, which alone turns FileOpen
    // from enabled to disabled.
    EXPECT_FALSE(ActionEnabled(*FindActionInfo(QStringLiteral("FileOpen")), TActionState{false, false, 6}));
}

TEST(ActionTable, ShortcutsAndHiddenActions) {
    const std::pair<const char*, const char*> keys[] = {{"FileOpen", "Ctrl+O"}, {"FileBackup", "Ctrl+S"},
                                                        {"HelpContents", "F1"}, {"TeamFindInEntryList", "F8"},
                                                        {"FindPlayerInDraw", "F9"}, {"PlayerMatches", "F10"}};
    // The shortcuts are C strings, so EXPECT_STREQ compares their text; EXPECT_EQ would compare
    // the pointers.
    for (const auto& [name, key] : keys)
        EXPECT_STREQ(FindActionInfo(QString::fromLatin1(name))->Shortcut, key) << name;
    // Both states have an open tournament and the file service, so a difference in visibility
    // between them comes from the sport number: the score sheet actions show for 4 and are hidden
    // for 6.
    const TActionState hockey{true, true, 6}, volleyball{true, true, 4};
    EXPECT_FALSE(ActionVisible(*FindActionInfo(QStringLiteral("PlayerAdd")), hockey));
    EXPECT_FALSE(ActionVisible(*FindActionInfo(QStringLiteral("PlayerDelete")), hockey));
    EXPECT_FALSE(ActionVisible(*FindActionInfo(QStringLiteral("MatchScoreSheet")), hockey));
    EXPECT_TRUE(ActionVisible(*FindActionInfo(QStringLiteral("MatchScoreSheet")), volleyball));
    EXPECT_TRUE(ActionVisible(*FindActionInfo(QStringLiteral("ReportScoreSheets")), volleyball));
    EXPECT_FALSE(ActionVisible(*FindActionInfo(QStringLiteral("ReportScoreSheets")), hockey));
}

TEST(MainWindowRules, StatusTextsPerPage) {
    // Four different counts make a mix-up visible: page 2 must pick 12, page 3 must pick 34, and
    // page 8 uses 5 and 2 together.
    const TStatusCounts counts{12, 34, 5, 2};
    const std::pair<int, const char*> texts[] = {
        {1, ""},
        {2, "12 Teams"},
        {3, "34 Players"},
        {4, ""},
        {5, ""},
        {6, "[Enter] Score [F6] Show Match [F7] Schedule [F9] Find Team In Draw [F10] Team Matches "},
        {7, "[Enter] Score [F6] Show Draw [F9] Find Team In Draw  [F10] Team Matches"},
        {8, "5 message(s), 2 not sent"},
    };
    // The texts are compared whole, so the spacing counts too, such as the trailing blank on page
    // 6 and the double blank on page 7.
    for (const auto& [page, text] : texts)
        EXPECT_EQ(StatusText(page, counts), QString::fromLatin1(text)) << page;
}

TEST(MainWindowRules, CaptionAndPageTexts) {
    // With the flag false the tournament name is left out even though one is passed in.
    EXPECT_EQ(MainWindowCaption(QStringLiteral("Marlenvik"), false, QStringLiteral("Cup")), QStringLiteral("Marlenvik"));
    EXPECT_EQ(MainWindowCaption(QStringLiteral("Marlenvik"), true, QStringLiteral("Cup")), QStringLiteral("Marlenvik - Cup"));
    EXPECT_EQ(PageCaptionText(5), QStringLiteral("     Roster"));
    EXPECT_EQ(PageInfo(1).HelpContext, 1000);
    EXPECT_EQ(PageInfo(7).HelpContext, 5000);
    EXPECT_STREQ(PageInfo(6).ToolBar, "Draw");
}

TEST(MainWindowRules, NavigationItemsFollowTheSport) {
    TSportGlobals volleyball, soccer;
    // The settings must be filled before NavigationItems reads them, as the picture of the matches
    // item comes from SportImageIndexes.
    InitSportSettings(4, volleyball);
    InitSportSettings(5, soccer);
    const auto items = NavigationItems(volleyball);
    // Stops the test on a wrong size, because the loop and the checks below index both the items
    // and the seven expected pages.
    ASSERT_EQ(items.size(), 7u);
    // Page 3 is left out for this sport, so positions and page numbers drift apart: items[2] is
    // page 4 and items[5] is page 7.
    const int pages[] = {1, 2, 4, 5, 6, 7, 8};
    for (size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(items[i].Page, pages[i]);
    EXPECT_EQ(items[5].Caption, QStringLiteral("Matches"));
    EXPECT_EQ(items[5].Picture, volleyball.SportImageIndexes[0]);
    EXPECT_EQ(NavigationItems(soccer)[5].Picture, soccer.SportImageIndexes[0]);
    EXPECT_EQ(items[4].Picture, 58);
    // The caption of the matches page takes the second sport picture, while its navigation item
    // above takes the first.
    EXPECT_EQ(PageCaptionPicture(7, volleyball), volleyball.SportImageIndexes[1]);
    EXPECT_EQ(PageCaptionPicture(6, volleyball), 57);
}

TEST(MainWindowRules, KeyCombinationsNeedCtrlAltAndShift) {
    EXPECT_EQ(KeyCombination(Qt::Key_8, true, true, true), TKeyCombination::Size800x600);
    // With Shift held, Qt may report the character on the shifted key instead of the digit, and on
    // a US keyboard Shift+8 is the asterisk. Both keys must therefore give the same size.
    EXPECT_EQ(KeyCombination(Qt::Key_Asterisk, true, true, true), TKeyCombination::Size800x600);
    EXPECT_EQ(KeyCombination(Qt::Key_1, true, true, true), TKeyCombination::Size1024x768);
    EXPECT_EQ(KeyCombination(Qt::Key_5, true, true, true), TKeyCombination::TournamentPropertiesV2);
    EXPECT_EQ(KeyCombination(Qt::Key_5, true, true, false), TKeyCombination::None);
    EXPECT_EQ(KeyCombination(Qt::Key_8, true, false, true), TKeyCombination::None);
    // All three modifiers are held here, so it is the key itself that has no combination.
    EXPECT_EQ(KeyCombination(Qt::Key_2, true, true, true), TKeyCombination::None);
}

TEST(MainWindowRules, OnlyOneExistingFileOnTheCommandLineIsOpened) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("cup.bkw"));
    // Opening for writing creates the file, empty, and the temporary QFile closes it at the end of
    // the statement. Existence is all this test needs.
    QFile(file).open(QIODevice::WriteOnly);
    const QString program = QStringLiteral("orvane");
    // The first argument is the program itself, so a single file makes a list of two. One entry
    // has no file to open, and three are refused even when both files exist.
    EXPECT_EQ(CommandLineFile({program, file}), file);
    EXPECT_FALSE(CommandLineFile({program}));
    EXPECT_FALSE(CommandLineFile({program, dir.filePath(QStringLiteral("missing.bkw"))}));
    EXPECT_FALSE(CommandLineFile({program, file, file}));
    // A folder exists on disk as well but is not a file, so it gives no result.
    EXPECT_FALSE(CommandLineFile({program, dir.path()}));
}

// Qt reads a single ampersand in a menu text as the mark of the shortcut key. The one before the
// number is meant that way, and those from a name are doubled so that they appear as typed.
TEST(MainWindowRules, RecentFilesInTheMenuShowTheirNameWithItsAmpersands) {
    EXPECT_EQ(RecentFileMenuText(1, QStringLiteral("Spring Cup"), QStringLiteral("/t/cup.bkw")), QStringLiteral("&1 Spring Cup"));
    EXPECT_EQ(RecentFileMenuText(2, QStringLiteral("Smith & Sons Open"), QStringLiteral("/t/open.bkw")),
              QStringLiteral("&2 Smith && Sons Open"));
    // A name of blanks counts as no name, so the file name without its folder takes its place,
    // with its ampersand doubled too.
    EXPECT_EQ(RecentFileMenuText(3, QStringLiteral("  "), QStringLiteral("/t/R&D.bkw")), QStringLiteral("&3 R&&D.bkw"));
    // Two files of the same tournament name say which file is which.
    const auto texts = RecentFileMenuTexts({QStringLiteral("Cup"), QStringLiteral("cup"), QStringLiteral("Open")},
                                           {QStringLiteral("/t/cup2025.bkw"), QStringLiteral("/t/cup2026.bkw"),
                                            QStringLiteral("/t/open.bkw")});
    // "Cup" and "cup" count as the same name because case is ignored, yet each keeps its own
    // spelling. "Open" occurs once and gets no addition.
    EXPECT_EQ(texts[0], QStringLiteral("&1 Cup (cup2025.bkw)"));
    EXPECT_EQ(texts[1], QStringLiteral("&2 cup (cup2026.bkw)"));
    EXPECT_EQ(texts[2], QStringLiteral("&3 Open"));
    // Alike file names in two folders: the full paths.
    const auto paths = RecentFileMenuTexts({QStringLiteral("Cup"), QStringLiteral("Cup"), QString()},
                                           {QStringLiteral("/a/cup.bkw"), QStringLiteral("/b/cup.bkw"), QString()});
    EXPECT_EQ(paths[0], QStringLiteral("&1 Cup (/a/cup.bkw)"));
    EXPECT_EQ(paths[1], QStringLiteral("&2 Cup (/b/cup.bkw)"));
    // An entry without name and file gives an empty text but keeps its place in the result.
    EXPECT_EQ(paths[2], QString());
}

TEST(HelpContexts, EveryContextHasAPageAndUnknownOnesShowTheContents) {
    EXPECT_EQ(HelpPageMember(1000), QStringLiteral("help\\1000.htm"));
    EXPECT_EQ(HelpPageMember(13400), QStringLiteral("help\\13400.htm"));
    // A number without a page of its own leads to page 1.
    EXPECT_EQ(HelpPageMember(4242), QStringLiteral("help\\1.htm"));
}

}  // namespace
