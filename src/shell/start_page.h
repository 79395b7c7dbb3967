// The start page of the Overview: an HTML text built from a plain view of the tournament and the
// configuration, and the commands its links name. Every text from the file or the user is escaped;
// the pictures are named "stat:", "donut:" or system archive members, which the viewer draws itself.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <vector>

namespace orvane {

struct TRecentFileLink {
    int Number = 0;  // 1 to 3: the link "openlast<Number>"
    QString Name;
    QString FileName;
};

// The recent files worth offering: those with a name whose file exists, each keeping its number.
std::vector<TRecentFileLink> ExistingRecentFiles(const QStringList& names, const QStringList& fileNames,
                                                 const std::function<bool(const QString&)>& exists);

struct TStartPageView {
    bool Open = false;
    QString TournamentName;
    QString LinkCode;          // empty until the tournament was published
    QString Version;           // the program's, "2024.1"
    QString BuildDate;         // empty without a version resource
    QString InstallationPath;
    QString Website;           // the maker's web address, the text of the "website" link
    QString SupportLine;
    bool NewStyle = true;      // the style sheet of newer desktops
    QString FileName;          // the most recent file (the open one)
    QString DateRange;         // first to last tournament day; empty without days
    std::vector<TRecentFileLink> RecentFiles;
};

QString BuildStartPageHtml(const TStartPageView& view);
// The page's header band, its background picture shown once at the top, and the room left above the
// content for it (the body's top padding).
extern const char* const kStartPageHeaderPicture;  // "images\header_bg.bmp"
constexpr int kStartPageTopPadding = 101;

enum class TStartPageLink {
    None, Open, OpenLast1, OpenLast2, OpenLast3, New, OpenFolder, Properties, Courts, Days, Events, Teams,
    Roster, Draws, Matches, Help, Publish, ViewTournament, Website, AutoUpdate,
};
// The command of a link's target, without regard to case; None for any other target.
TStartPageLink StartPageLinkOf(const QString& target);

// The tournament's page on the maker's web host: https, with the link code percent-encoded.
QUrl ViewTournamentAddress(const QString& website, const QString& linkCode);

}  // namespace orvane
