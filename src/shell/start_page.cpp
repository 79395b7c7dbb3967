/*
 * Turns a plain view of the tournament and configuration into HTML, and turns a link's target back
 * into a command. BuildStartPageHtml puts the style sheet in the head and two table columns in the
 * body; whether a tournament is open decides what both show. The columns write targets as bare
 * words such as "draws", and StartPageLinkOf maps these words to commands, so the two sides must
 * change together. ExistingRecentFiles picks the files that the right column can list while no
 * tournament is open.
 */
#include "shell/start_page.h"

#include <QHash>

namespace orvane {

// The style sheet below spells the same name in a literal of its own, with the backslash doubled
// once more for CSS, so renaming the picture means changing both.
const char* const kStartPageHeaderPicture = "images\\header_bg.bmp";

namespace {

QString Esc(const QString& text) { return text.toHtmlEscaped(); }

// Neither argument is escaped here: the text may be markup, such as an image tag, so callers pass
// view text through Esc first. Both values go in with one arg call, so a "%1" inside a file name
// is left as it is.
QString Link(const QString& target, const QString& text) {
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(target, text);
}

// A task line whose two "%s" take the link's opening and closing tags.
QString Task(const QString& pattern, const QString& target) {
    QString line = pattern;
    // The first "%s" takes the opening tag, and only then does the same search find the second.
    // "View all %smatches%s" thus becomes "View all" followed by a link on "matches". A pattern
    // needs both marks, since indexOf gives -1 for a missing one.
    line.replace(line.indexOf(QLatin1String("%s")), 2, QStringLiteral("<a href=\"%1\">").arg(target));
    line.replace(line.indexOf(QLatin1String("%s")), 2, QStringLiteral("</a>"));
    return QStringLiteral("<li>") + line + QStringLiteral("</li>");
}

QString StyleSheet(bool newStyle) {
    // The style sheet puts further declarations after these font fragments, so each must end with
    // a semicolon. The link and hover colours below are bare values, as the sheet adds the
    // semicolon there.
    const QString font = newStyle ? QStringLiteral("font-family: 'Segoe UI'; font-size: 9pt;")
                                  : QStringLiteral("font-family: Tahoma; font-size: 8pt;");
    const QString h1 = newStyle ? QStringLiteral("font-weight: bold; font-size: 12pt;")
                                : QStringLiteral("font-weight: bold; font-family: Tahoma; font-size: 14pt;");
    const QString h2 = newStyle ? QStringLiteral("font-weight: normal; font-size: 12pt;")
                                : QStringLiteral("font-weight: bold; font-size: 10pt;");
    const QString link = newStyle ? QStringLiteral("#4c4c4c") : QStringLiteral("#118bca");
    const QString hover = newStyle ? QStringLiteral("#118bca") : QStringLiteral("#00469e");
    // The pictures are named as the system archive names them, "images\header_bg.bmp"; in a style
    // sheet a backslash starts an escape, so it is written doubled there.
    return QStringLiteral(
               "body { background: white url(images\\\\header_bg.bmp) no-repeat top left; margin: 0; "
               "padding-top: %6px; %1 }\n"
               "td { %1 vertical-align: top; padding-left: 2px; padding-right: 6px; }\n"
               "table { border-collapse: collapse; }\n"
               "h1 { %2 height: 36px; margin-left: 14px; }\n"
               "h2 { %3 }\n"
               "h3 { %3 color: #118bca; border-bottom: 1px solid #e5e5e5; }\n"
               "a { color: %4; text-decoration: underline; }\n"
               "a:hover { color: %5; }\n"
               "ul { padding-left: 20px; }\n"
               "img { margin-top: 10px; margin-bottom: 10px; }\n"
               ".leftcolumn_bg { width: 200px; padding-left: 22px; padding-right: 22px; "
               "background: url(images\\\\leftcolumn_bg.bmp) repeat-y; word-wrap: break-word; }\n"
               ".leftcolumn_bottom_bg { background: url(images\\\\leftcolumn_bottom_bg.bmp); height: 20px; }\n"
               ".filelist a { font-size: 12pt; text-decoration: none; line-height: 16pt; }\n"
               ".filelist img { width: 32px; margin: 4px; }\n"
               ".filelist td { color: #888; white-space: nowrap; }\n"
               ".filethumb { width: 36px; }\n")
        .arg(font, h1, h2, link, hover, QString::number(kStartPageTopPadding));
}

QString LeftColumn(const TStartPageView& v) {
    QString html = QStringLiteral("<h2>Pick a Task</h2><ul class=\"tasks\">");
    if (v.Open) {
        html += Task(QStringLiteral("Set your tournament %sproperties%s"), QStringLiteral("properties"));
        html += Task(QStringLiteral("Add %steams%s to your tournament"), QStringLiteral("teams"));
        // This line and the next both show the word "draws"; the target, "roster" or "draws", is
        // what tells the two commands apart.
        html += Task(QStringLiteral("Add %sdraws%s"), QStringLiteral("roster"));
        html += Task(QStringLiteral("View %sdraws%s"), QStringLiteral("draws"));
        html += Task(QStringLiteral("View all %smatches%s"), QStringLiteral("matches"));
        html += Task(QStringLiteral("%sPublish%s this tournament on the web!"), QStringLiteral("publish"));
        if (!v.LinkCode.isEmpty())
            html += Task(QStringLiteral("%sView%s this tournament on the web"), QStringLiteral("viewtournament"));
    } else {
        html += QStringLiteral("<li>") + Link(QStringLiteral("open"), QStringLiteral("Open Tournament")) +
                QStringLiteral("<br>Open an existing tournament</li>");
        html += QStringLiteral("<li>") + Link(QStringLiteral("new"), QStringLiteral("Create new tournament")) +
                QStringLiteral("<br>Start a new tournament</li>");
    }
    html += QStringLiteral("</ul>");
    // One arg call fills the three marks at once, so a percent sign with a digit in the
    // installation path is not taken for a mark.
    html += QStringLiteral("<h2>Information</h2><p>Version <b>%1</b> %2<br>Installation path: %3</p>")
                .arg(Esc(v.Version), Esc(v.BuildDate), Esc(v.InstallationPath));
    html += QStringLiteral("<h2>Support</h2><p>") + Link(QStringLiteral("help"), QStringLiteral("Help")) +
            QStringLiteral("<br>Find answers to your questions</p>");
    // The address is just the visible text. The target is the word "website", which
    // StartPageLinkOf resolves like the others.
    html += QStringLiteral("<p>") + Link(QStringLiteral("website"), Esc(v.Website)) +
            QStringLiteral("<br>Check our website for the latest version<br>Suggestions for additional features "
                           "are welcome!<br>") +
            Esc(v.SupportLine) + QStringLiteral("</p>");
    html += Link(QStringLiteral("website"), QStringLiteral("<img src=\"images\\logo.bmp\">"));
    return html;
}

QString RightColumn(const TStartPageView& v) {
    if (v.Open) {
        QString html = QStringLiteral("<h3>Tournament</h3><p>File: ") + Link(QStringLiteral("openfolder"), Esc(v.FileName)) +
                       QStringLiteral("<br>");
        if (!v.DateRange.isEmpty())
            html += QStringLiteral("Date: ") + Esc(v.DateRange);
        // The team and match figures are plain pictures; those of events, courts and days sit
        // inside links, whose targets need matching keys in StartPageLinkOf.
        html += QStringLiteral("</p><p><img src=\"stat:teams\"> <img src=\"stat:matches\"> ") +
                Link(QStringLiteral("events"), QStringLiteral("<img src=\"stat:events\">")) + QLatin1Char(' ') +
                Link(QStringLiteral("courts"), QStringLiteral("<img src=\"stat:courts\">")) + QLatin1Char(' ') +
                Link(QStringLiteral("days"), QStringLiteral("<img src=\"stat:days\">")) + QStringLiteral("</p>");
        html += QStringLiteral("<p><img src=\"donut:matchesscheduled\"> <img src=\"donut:matchescompleted\"></p>");
        return html;
    }
    if (v.RecentFiles.empty())
        return QString();
    QString html = QStringLiteral("<h3>Open a recent tournament</h3><table class=\"filelist\">");
    // The target uses the stored number, not the position in this loop: if only entries 1 and 3
    // exist, the second row links to "openlast3".
    for (const TRecentFileLink& f : v.RecentFiles)
        html += QStringLiteral("<tr><td class=\"filethumb\"><img src=\"images\\bkwfile_32.bmp\"></td><td>") +
                Link(QStringLiteral("openlast%1").arg(f.Number), Esc(f.Name)) + QStringLiteral("<br>") +
                Esc(f.FileName) + QStringLiteral("</td></tr>");
    return html + QStringLiteral("</table>");
}

}  // namespace

std::vector<TRecentFileLink> ExistingRecentFiles(const QStringList& names, const QStringList& fileNames,
                                                 const std::function<bool(const QString&)>& exists) {
    std::vector<TRecentFileLink> files;
    // The lists are read in pairs, at most three, stopping at the shorter one. i + 1 keeps the
    // original place: with the second file gone the result holds 1 and 3, so "openlast3" still
    // means the third entry. exists is called only when both texts are filled.
    for (int i = 0; i < 3 && i < names.size() && i < fileNames.size(); ++i)
        if (!names[i].isEmpty() && !fileNames[i].isEmpty() && exists(fileNames[i]))
            files.push_back({i + 1, names[i], fileNames[i]});
    return files;
}

QString BuildStartPageHtml(const TStartPageView& v) {
    QString html = QStringLiteral("<html><head><style type=\"text/css\">") + StyleSheet(v.NewStyle) +
                   QStringLiteral("</style></head><body>");
    // The heading is written without a tournament too, holding just a space, so the page keeps the
    // same structure above the columns in both states.
    html += QStringLiteral("<h1>") + (v.Open ? Esc(v.TournamentName) : QStringLiteral(" ")) + QStringLiteral("</h1>");
    html += QStringLiteral("<table width=\"100%\"><tr><td class=\"leftcolumn_bg\">") + LeftColumn(v) +
            QStringLiteral("</td><td>") + RightColumn(v) + QStringLiteral("</td></tr>");
    html += QStringLiteral("<tr><td class=\"leftcolumn_bottom_bg\" width=\"250\"></td><td></td></tr></table>");
    return html + QStringLiteral("</body></html>");
}

TStartPageLink StartPageLinkOf(const QString& target) {
    static const QHash<QString, TStartPageLink> links = {
        {QStringLiteral("open"), TStartPageLink::Open},
        {QStringLiteral("openlast1"), TStartPageLink::OpenLast1},
        {QStringLiteral("openlast2"), TStartPageLink::OpenLast2},
        {QStringLiteral("openlast3"), TStartPageLink::OpenLast3},
        {QStringLiteral("new"), TStartPageLink::New},
        {QStringLiteral("openfolder"), TStartPageLink::OpenFolder},
        {QStringLiteral("properties"), TStartPageLink::Properties},
        {QStringLiteral("courts"), TStartPageLink::Courts},
        {QStringLiteral("days"), TStartPageLink::Days},
        {QStringLiteral("events"), TStartPageLink::Events},
        {QStringLiteral("teams"), TStartPageLink::Teams},
        {QStringLiteral("roster"), TStartPageLink::Roster},
        {QStringLiteral("draws"), TStartPageLink::Draws},
        {QStringLiteral("matches"), TStartPageLink::Matches},
        {QStringLiteral("help"), TStartPageLink::Help},
        {QStringLiteral("publish"), TStartPageLink::Publish},
        {QStringLiteral("viewtournament"), TStartPageLink::ViewTournament},
        {QStringLiteral("website"), TStartPageLink::Website},
        {QStringLiteral("autoupdate"), TStartPageLink::AutoUpdate},
    };
    // The target is lowered before the lookup, so a new key must be written in lower case or it is
    // never found. "Draws" gives Draws, while "openlast4" has no key and gives None.
    return links.value(target.toLower(), TStartPageLink::None);
}

QUrl ViewTournamentAddress(const QString& website, const QString& linkCode) {
    // fromUserInput supplies a scheme when the configured address has none, so host() also works
    // on a bare host name. Only the host is carried over; a path, port or scheme in the setting
    // has no effect on the result.
    QUrl site = QUrl::fromUserInput(website);
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(site.host());
    url.setPath(QStringLiteral("/sport/tournament.aspx"));
    // Every character outside the unreserved set is percent-encoded, so that the code stays one
    // value of one parameter.
    url.setQuery(QStringLiteral("id=") + QString::fromLatin1(QUrl::toPercentEncoding(linkCode)), QUrl::StrictMode);
    return url;
}

}  // namespace orvane
