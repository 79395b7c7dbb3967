/*
 * Holds the main window's decisions as functions of their arguments, apart from the command line
 * check, which looks at the disk. Captions, pictures and page data come from one fixed page table,
 * reached through PageInfo. The recent file texts are built in two stages: names that clash are
 * first made distinct, then each gets its number and has its ampersands escaped.
 */
#include "shell/main_window_rules.h"

#include "base/caption_text.h"
#include "model/sport/sport_setup.h"

#include <QFileInfo>
#include <QtCore/qnamespace.h>

namespace orvane {

const std::vector<TPageInfo>& PageTable() {
    // Rows must stay in page order without gaps, because PageInfo finds a page by position and not
    // by its Page value.
    static const std::vector<TPageInfo> pages = {
        {1, "Overview", 48, 1000, ""},   {2, "Teams", 68, 8000, ""},     {3, "Players", 172, 0, ""},
        {4, "Officials", 51, 9000, "Official"}, {5, "Roster", 62, 3000, "Roster"}, {6, "Draws", 57, 4000, "Draw"},
        {7, "Matches", -1, 5000, "Match"}, {8, "Messages", 55, 0, ""},
    };
    return pages;
}

const TPageInfo& PageInfo(int page) {
    const auto& pages = PageTable();
    // Page numbers start at 1, so page 6 is read from index 5; 0, negative numbers and anything
    // above 8 fall back to the Overview row.
    if (page < 1 || page > static_cast<int>(pages.size()))
        return pages.front();
    return pages[static_cast<size_t>(page - 1)];
}

std::vector<TNavigationItem> NavigationItems(const TSportGlobals& sport) {
    return {
        {QStringLiteral("Overview"), 48, 1}, {QStringLiteral("Teams"), 68, 2},  {QStringLiteral("Officials"), 51, 4},
        {QStringLiteral("Roster"), 62, 5},   {QStringLiteral("Draws"), 58, 6},
        {QStringLiteral("Matches"), sport.SportImageIndexes[0], 7}, {QStringLiteral("Messages"), 55, 8},
    };
}

int PageCaptionPicture(int page, const TSportGlobals& sport) {
    const int picture = PageInfo(page).Picture;
    // Matches is the one page with picture -1, so its caption takes the sport's second picture
    // while its navigation item takes the first.
    return picture >= 0 ? picture : sport.SportImageIndexes[1];
}

QString PageCaptionText(int page) { return QStringLiteral("     ") + QLatin1String(PageInfo(page).Name); }

QString MainWindowCaption(const QString& applicationTitle, bool tournamentOpen, const QString& tournamentName) {
    if (!tournamentOpen)
        return applicationTitle;
    return applicationTitle + QStringLiteral(" - ") + tournamentName;
}

QString StatusText(int page, const TStatusCounts& c) {
    switch (page) {
    case 2: return QStringLiteral("%1 Teams").arg(c.Teams);
    case 3: return QStringLiteral("%1 Players").arg(c.Players);
    case 6: return QStringLiteral("[Enter] Score [F6] Show Match [F7] Schedule [F9] Find Team In Draw [F10] Team Matches ");
    case 7: return QStringLiteral("[Enter] Score [F6] Show Draw [F9] Find Team In Draw  [F10] Team Matches");
    case 8: return QStringLiteral("%1 message(s), %2 not sent").arg(c.Messages).arg(c.MessagesNotSent);
    default: return QString();
    }
}

TKeyCombination KeyCombination(int key, bool ctrl, bool alt, bool shift) {
    // One missing modifier is enough to refuse, so plain typing of 8, 1 or 5 has no effect here.
    if (!(ctrl && alt && shift))
        return TKeyCombination::None;
    switch (key) {
    case Qt::Key_8:
    case Qt::Key_Asterisk: return TKeyCombination::Size800x600;
    case Qt::Key_1:
    case Qt::Key_Exclam: return TKeyCombination::Size1024x768;
    case Qt::Key_5:
    case Qt::Key_Percent: return TKeyCombination::TournamentPropertiesV2;
    default: return TKeyCombination::None;
    }
}

QString RecentFileMenuText(int number, const QString& tournamentName, const QString& fileName) {
    // A name of blanks only counts as missing, so "/data/cup.tp" without a tournament name is
    // shown as "cup.tp".
    const QString name = tournamentName.trimmed().isEmpty() ? QFileInfo(fileName).fileName() : tournamentName;
    return QStringLiteral("&%1 ").arg(number) + LiteralCaption(name);
}

std::array<QString, 3> RecentFileMenuTexts(const std::array<QString, 3>& TournamentNames,
                                           const std::array<QString, 3>& fileNames) {
    // This must pick the same text as RecentFileMenuText, or clashes would be judged on names the
    // menu does not show.
    const auto shown = [&](size_t i) {
        return TournamentNames[i].trimmed().isEmpty() ? QFileInfo(fileNames[i]).fileName() : TournamentNames[i];
    };
    std::array<QString, 3> texts;
    for (size_t i = 0; i < texts.size(); ++i) {
        // An empty place keeps an empty text, and the later entries keep their own numbers.
        if (fileNames[i].isEmpty())
            continue;
        bool sameName = false, sameFileName = false;
        // Each entry is compared with the others, ignoring case. With three files named "Cup" at
        // a/x.tp, b/x.tp and c/y.tp, the first two share a file name too and show their full
        // paths, while the third shows "Cup (y.tp)".
        for (size_t j = 0; j < texts.size(); ++j)
            if (j != i && !fileNames[j].isEmpty() && shown(j).compare(shown(i), Qt::CaseInsensitive) == 0) {
                sameName = true;
                sameFileName |= QFileInfo(fileNames[j]).fileName().compare(QFileInfo(fileNames[i]).fileName(),
                                                                           Qt::CaseInsensitive) == 0;
            }
        QString name = shown(i);
        if (sameName)
            name += QStringLiteral(" (") + (sameFileName ? fileNames[i] : QFileInfo(fileNames[i]).fileName()) +
                    QLatin1Char(')');
        // The brackets are added before this call so that ampersands in a file name or path are
        // escaped along with the name.
        texts[i] = RecentFileMenuText(static_cast<int>(i) + 1, name, fileNames[i]);
    }
    return texts;
}

QString RecentFileNotFoundMessage(const QString& fileName) {
    return QStringLiteral("The file %1 was not found. It is taken off the list of recent tournaments.").arg(fileName);
}

std::optional<QString> CommandLineFile(const QStringList& arguments) {
    // The first argument is the program itself, so a size of 2 means exactly one file was named.
    if (arguments.size() != 2)
        return std::nullopt;
    const QFileInfo info(arguments[1]);
    if (!info.exists() || !info.isFile())
        return std::nullopt;
    // A relative name is resolved against the current folder now, so a later change of folder does
    // not affect it.
    return info.absoluteFilePath();
}

}  // namespace orvane
