// What the main window decides without widgets: its pages, the navigation items of a sport, the
// window caption, the page status texts, the key combinations it answers and the file named on
// the command line.
#pragma once

#include <QString>

#include <array>
#include <QStringList>

#include <optional>
#include <vector>

namespace orvane {

struct TSportGlobals;

struct TPageInfo {
    int Page;          // 1 to 8
    const char* Name;  // the page caption's text
    int Picture;       // caption picture; -1: the second of the sport's pictures
    int HelpContext;   // 0: unchanged
    const char* ToolBar;  // the page's own tool bar, "" for none
};
const std::vector<TPageInfo>& PageTable();
const TPageInfo& PageInfo(int page);

struct TNavigationItem {
    QString Caption;
    int Picture;
    int Page;
};
// The navigation items of the sport, in order; the Players page has none.
std::vector<TNavigationItem> NavigationItems(const TSportGlobals& sport);
// The caption picture of a page for the sport.
int PageCaptionPicture(int page, const TSportGlobals& sport);
// Five blanks and the page's name.
QString PageCaptionText(int page);

// The application title alone, or with " - " and the tournament's name while one is open.
QString MainWindowCaption(const QString& applicationTitle, bool tournamentOpen, const QString& tournamentName);

// The counts the status texts show.
struct TStatusCounts {
    int Teams = 0;
    int Players = 0;
    int Messages = 0;
    int MessagesNotSent = 0;  // messages with status 0
};
QString StatusText(int page, const TStatusCounts& counts);

// The window's own key combinations: only with Ctrl, Alt and Shift all held.
enum class TKeyCombination { None, Size800x600, Size1024x768, TournamentPropertiesV2 };
// key is a Qt key code; the shifted symbols of 8, 1 and 5 on a US layout count as the digits.
TKeyCombination KeyCombination(int key, bool ctrl, bool alt, bool shift);

// The Tournament menu's entry of a recent file: "&1 " and the tournament's name (the file's name
// when the tournament has none), its ampersands shown as they are.
QString RecentFileMenuText(int number, const QString& tournamentName, const QString& fileName);
// The entries of all recent files (empty for an empty place): where two of them show the same
// name, each says which file it is: the file's name in brackets, or its full path when the file
// names are alike too.
std::array<QString, 3> RecentFileMenuTexts(const std::array<QString, 3>& TournamentNames,
                                           const std::array<QString, 3>& FileNames);
// Told when a recent file is opened that is no longer there.
QString RecentFileNotFoundMessage(const QString& fileName);

// The file to open at start: the one argument (after the program's own name) when it names an
// existing file; nothing for no argument, two or more, or a name that does not exist.
std::optional<QString> CommandLineFile(const QStringList& arguments);

}  // namespace orvane
