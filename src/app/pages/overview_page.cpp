/*
 * Fills the tabs from one tournament as they come into view: a tab change runs Refresh, which
 * builds the start page through a callback, hands the tournament to the field usage views or
 * rebuilds one of two tables of counts. The start page's HTML names its pictures by source, and
 * the browser answers those requests itself, drawing figures from the current counts or loading
 * bitmaps from the system archive, with a cache for each. SetOpen locks all but the first tab
 * while no tournament is open. The usage views keep pointers to tournament records, so Clear has
 * to run while those still exist.
 */
#include "app/pages/overview_page.h"

#include "controls/busy_cursor.h"
#include "controls/icon_registry.h"
#include "controls/orvane_combo_box.h"
#include "controls/orvane_listview.h"
#include "archive/program_folder.h"
#include "archive/ui/system_bitmap.h"
#include "lists/event_list_model.h"
#include "model/core/tournament.h"
#include "model_pictures/dashboard_pictures.h"
#include "controls/item_records.h"
#include "planning_ui/court_usage.h"
#include "planning_ui/court_usage_graph.h"
#include "shell/start_page.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTextFrame>
#include <QTextFrameFormat>
#include <QVBoxLayout>

#include <algorithm>

namespace orvane {

namespace {

// The first cell of a row of the event information: the event's name and status picture.
QStandardItem* EventCaptionItem(const TEventInfo& info) {
    auto* caption = new QStandardItem(info.FEventName);
    // An info row may have no event behind it; it then shows its name without a picture.
    if (info.FEvent)
        caption->setIcon(PictureIcon(EventStatusPicture(info.FEvent->Status())));
    return caption;
}

// A right-aligned number cell; empty for 0 when asked.
QStandardItem* CountItem(int value, bool emptyForZero) {
    // With emptyForZero a 0 leaves the cell blank while 3 shows "3"; without it 0 shows as "0".
    auto* cell = new QStandardItem(emptyForZero && value == 0 ? QString() : QString::number(value));
    cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return cell;
}

}  // namespace

// Takes four counts straight from the tournament's lists and sums the match figures over the draw
// statistics of its events.
TStartPageCounts StartPageCountsOf(TTournament& t) {
    TStartPageCounts c;
    c.Teams = t.Teams().Count();
    c.Events = t.Events().Count();
    c.Courts = t.Courts().Count();
    c.Days = t.TournamentDays().Count();
    for (TEvent* e : t.Events()) {
        const TDrawStats& s = e->DrawStats();
        c.Matches += s.NumMatches;
        c.Completed += s.NumResults;
        // Finished matches are added in, so the figure does not fall as results arrive: 3
        // scheduled and 4 with a result give 7.
        c.Scheduled += s.NumScheduled + s.NumResults;
    }
    return c;
}

// Looks for the marker anywhere in the source, so text before it does no harm, and compares the
// name after it in lower case; the marker itself must be in lower case. "donut:MatchesCompleted"
// with 12 of 40 matches completed gives a ring captioned "Completed" with value 12 and total 40.
TDashboardFigure DashboardFigure(const QString& source, const TStartPageCounts& c) {
    TDashboardFigure f;
    const int donut = source.indexOf(QLatin1String("donut:"));
    if (donut >= 0) {
        // Set before the name is looked up: an unknown name still gives a ring without a caption,
        // which DashboardPicture turns into a blank picture of the ring's size.
        f.Shape = TDashboardFigure::Ring;
        // The 6 skips "donut:"; the 5 further down does the same for "stat:".
        const QString name = source.mid(donut + 6).toLower();
        if (name == QLatin1String("matchescompleted"))
            f = {TDashboardFigure::Ring, QStringLiteral("Completed"), c.Completed, c.Matches};
        else if (name == QLatin1String("matchesscheduled"))
            f = {TDashboardFigure::Ring, QStringLiteral("Scheduled"), c.Scheduled, c.Matches};
        return f;
    }
    const int stat = source.indexOf(QLatin1String("stat:"));
    if (stat < 0)
        return f;
    f.Shape = TDashboardFigure::Tile;
    const QString name = source.mid(stat + 5).toLower();
    // Lower-case source name, then the caption shown and its count; "courts" appears as "Fields".
    // A tile has no total, so Total stays 0.
    const std::pair<const char*, std::pair<const char*, int>> tiles[] = {
        {"teams", {"Teams", c.Teams}},   {"matches", {"Matches", c.Matches}}, {"events", {"Events", c.Events}},
        {"courts", {"Fields", c.Courts}}, {"days", {"Days", c.Days}},
    };
    for (const auto& tile : tiles)
        if (name == QLatin1String(tile.first)) {
            f.Caption = QString::fromLatin1(tile.second.first);
            f.Value = tile.second.second;
        }
    return f;
}

QImage DashboardPicture(const TDashboardFigure& f) {
    if (f.Shape == TDashboardFigure::None)
        return QImage();
    // A new QImage holds undefined pixels, so it is filled before anything is drawn or the blank
    // picture is returned.
    QImage image(DashboardPictureWidth, f.Shape == TDashboardFigure::Ring ? DashboardRingHeight : DashboardTileHeight,
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    if (f.Caption.isEmpty())
        return image;
    if (f.Shape == TDashboardFigure::Ring) {
        DrawProgressCircle(image, f.Value, f.Total,
                           TProgressCircleStyle{DashboardColour, f.Caption, DashboardRingWidth, DashboardRingRadius});
    } else {
        // The painter lives only in this block and has let go of the image before it is returned.
        QPainter painter(&image);
        DrawCountTile(painter, image.rect(), f.Caption, DashboardColour, QString::number(f.Value));
    }
    return image;
}

namespace {

// The page's background picture, shown once at its top left: the document repeats a background
// picture across and down, so the band stands on a white page as large as a screen, its last
// column drawn on to the page's right edge. The document lays the picture from the top of its
// content, below the room left for the band: the band goes to the picture's foot, from where it
// repeats up into that room.
QImage HeaderBand(const QImage& band) {
    if (band.isNull())
        return band;
    // At least 1920 by 1200, so the repeats of the picture start beyond a page of that size; a
    // larger band makes the picture larger.
    QImage page(std::max(band.width(), 1920), std::max(band.height() + kStartPageTopPadding, 1200), QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    // The band starts kStartPageTopPadding above the foot. If the padding were 90 on a 1200 high
    // picture, the band would begin at row 1110, and the 90 rows from there on are what shows
    // above the content.
    const int top = page.height() - kStartPageTopPadding;
    painter.drawImage(0, top, band);
    // Stretches the band's last pixel column over the rest of the width: a band 800 wide on a 1920
    // wide page has columns 800 to 1919 filled this way.
    painter.drawImage(QRect(band.width(), top, page.width() - band.width(), band.height()), band,
                      QRect(band.width() - 1, 0, 1, band.height()));
    return page;
}

}  // namespace

TStartPageBrowser::TStartPageBrowser(QWidget* parent) : QTextBrowser(parent) {
    setObjectName(QStringLiteral("StartPage"));
    // A clicked link is only reported through anchorClicked; the browser does not leave the start
    // page by itself.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    QFont font(QStringLiteral("Tahoma"));
    font.setStyleHint(QFont::SansSerif);
    document()->setDefaultFont(font);
    // Any change of the document forgets the remembered HTML, so the next ShowPage lays the page
    // out again. This also fires during ShowPage's own changes, which is why it stores the HTML
    // last.
    connect(document(), &QTextDocument::contentsChanged, this, [this] { FShownHtml.clear(); });
}

void TStartPageBrowser::ShowPage(const QString& html) {
    const TStartPageCounts counts = Counts ? Counts() : TStartPageCounts();
    // An empty FShownHtml means that the document's content is not known, so even an equal, empty
    // page is set again. The counts are compared too, because the same HTML shows other pictures
    // once they change.
    if (!FShownHtml.isEmpty() && html == FShownHtml && counts == FShownCounts)
        return;
    setHtml(html);
    // The room above the content for the header band: the document's HTML reader leaves the body's
    // top padding out.
    QTextFrameFormat root = document()->rootFrame()->frameFormat();
    // Needed after each setHtml, which builds the document and its root frame format anew.
    root.setTopMargin(kStartPageTopPadding);
    document()->rootFrame()->setFrameFormat(root);
    // Stored only after setHtml and setFrameFormat: both emit contentsChanged, whose handler would
    // clear it again.
    FShownHtml = html;
    FShownCounts = counts;
}

// Answers the document's requests in order: dashboard sources are drawn, names with a scheme are
// turned away, and the rest is looked up in the system archive. An invalid QVariant means there is
// no such picture.
QVariant TStartPageBrowser::loadResource(int type, const QUrl& name) {
    // Style sheets and other kinds of resource get nothing.
    if (type != QTextDocument::ImageResource)
        return QVariant();
    // The page names its pictures as the system archive does, "images\logo.bmp"; the document asks for
    // them as URLs, in which the backslash arrives percent-encoded ("images%5Clogo.bmp").
    const QString source = QUrl::fromPercentEncoding(name.toEncoded());
    // Only names of our own: a picture of the web would never be fetched.
    if (source.contains(QLatin1String("stat:")) || source.contains(QLatin1String("donut:"))) {
        // Worked out from the current counts at each request; only the drawing is cached. There is
        // one entry per source, overwritten when its figure differs, so changing counts do not
        // make the cache grow.
        const TDashboardFigure figure = DashboardFigure(source, Counts ? Counts() : TStartPageCounts());
        auto drawn = FDashboard.find(source);
        if (drawn == FDashboard.end())
            drawn = FDashboard.insert(source, {figure, DashboardPicture(figure)});
        else if (!(drawn->first == figure))
            *drawn = {figure, DashboardPicture(figure)};
        return drawn->second.isNull() ? QVariant() : QVariant(drawn->second);
    }
    // A URL with a scheme such as http or file is not relative and gets nothing. The dashboard
    // sources have to be answered before this test, since "stat:teams" parses as a URL with the
    // scheme "stat".
    if (!name.isRelative() || name.scheme().size() > 1)
        return QVariant();
    const QFileInfo archive(SystemArchiveName());
    // Path, size and modification time together identify the archive's state; without an archive
    // the stamp is empty.
    const QString stamp = archive.exists() ? QStringLiteral("%1 %2 %3")
                                                 .arg(archive.absoluteFilePath())
                                                 .arg(archive.size())
                                                 .arg(archive.lastModified().toMSecsSinceEpoch())
                                           : QString();
    // A changed stamp drops the whole cache, including the pictures recorded as missing, so those
    // are tried again with the new archive.
    if (stamp != FArchiveStamp) {
        FArchiveStamp = stamp;
        FPictures.clear();
    }
    auto cached = FPictures.constFind(source);
    if (cached == FPictures.constEnd()) {
        QImage image;
        // The archive names its members with backslashes, so "images/logo.bmp" is looked up as
        // "images\logo.bmp".
        const QString member = QString(source).replace(QLatin1Char('/'), QLatin1Char('\\'));
        LoadSystemBitmap(image, member);
        // Only the header picture is built into a background page, and the cache keeps the
        // finished result, so this is done once per archive state.
        if (member.compare(QLatin1String(kStartPageHeaderPicture), Qt::CaseInsensitive) == 0)
            image = HeaderBand(image);
        // A null image is stored as well: a missing picture is not searched for again at each
        // layout.
        cached = FPictures.insert(source, image);
    }
    return cached->isNull() ? QVariant() : QVariant(*cached);
}

TOverviewPage::TOverviewPage(TTournament& tournament, QWidget* parent) : QTabWidget(parent), FTournament(tournament) {
    setObjectName(QStringLiteral("PageControl5"));
    FStartPage = new TStartPageBrowser;
    // Runs at each call, so the browser sees the tournament's current counts; the tournament has
    // to outlive the page.
    FStartPage->Counts = [this] { return StartPageCountsOf(FTournament); };
    addTab(FStartPage, QStringLiteral("Tournament"));

    auto* fieldUsage = new QWidget;
    auto* fieldUsageLayout = new QVBoxLayout(fieldUsage);
    auto* fieldUsageBar = new QHBoxLayout;
    FLocation = new TOrvaneComboBoxEx;
    FLocation->setObjectName(QStringLiteral("cbLocationFilter"));
    FLocation->SetSorted(false);
    fieldUsageBar->addWidget(new QLabel(QStringLiteral("Location:")));
    fieldUsageBar->addWidget(FLocation);
    FUsageTabs = new QTabBar;
    FUsageTabs->setObjectName(QStringLiteral("TabSet3"));
    FUsageTabs->addTab(QStringLiteral("Used"));
    FUsageTabs->addTab(QStringLiteral("Free"));
    fieldUsageBar->addWidget(FUsageTabs);
    fieldUsageBar->addStretch(1);
    fieldUsageLayout->addLayout(fieldUsageBar);
    auto* usage = new QSplitter(Qt::Vertical);
    FCourtUsage = new TCourtUsage;
    FCourtUsage->setObjectName(QStringLiteral("CourtUsage1"));
    // Matches the tab bar's first tab by hand, since its signal is not connected yet and adding
    // the tabs has set nothing.
    FCourtUsage->SetCourtUsageType(cuUsed);
    // After play the fields were used all the same: the finished matches count.
    FCourtUsage->FinishedUsed = true;
    FCourtUsageGraph = new TCourtUsageGraph;
    FCourtUsageGraph->setObjectName(QStringLiteral("CourtUsageGraph1"));
    FCourtUsageGraph->FinishedUsed = true;
    usage->addWidget(FCourtUsage);
    usage->addWidget(FCourtUsageGraph);
    usage->setStretchFactor(0, 1);
    usage->setStretchFactor(1, 1);
    fieldUsageLayout->addWidget(usage, 1);
    FCourtUsage->FOnChange = [this] { CourtUsageChange(); };
    connect(FLocation, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int) { LocationFilterChange(); });
    // Tab 0 is "Used" and tab 1 "Free"; a change in the order of the addTab calls has to be made
    // here too.
    connect(FUsageTabs, &QTabBar::currentChanged, this,
            [this](int tab) { FCourtUsage->SetCourtUsageType(tab == 0 ? cuUsed : cuFree); });
    addTab(fieldUsage, QStringLiteral("Field Usage"));

    FStatistics = new TOrvaneListview;
    FStatistics->setObjectName(QStringLiteral("lvOverview"));
    // Eight columns: the event and the seven numbers that FillStatistics adds to each row.
    FStatisticsModel = new QStandardItemModel(0, 8, FStatistics);
    FStatistics->setModel(FStatisticsModel);
    FStatistics->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SetPointsName(QStringLiteral("Points"));
    addTab(FStatistics, QStringLiteral("Statistics"));

    FSchedule = new TOrvaneListview;
    FSchedule->setObjectName(QStringLiteral("lvSchedule"));
    FScheduleModel = new QStandardItemModel(FSchedule);
    FSchedule->setModel(FScheduleModel);
    FSchedule->setEditTriggers(QAbstractItemView::NoEditTriggers);
    addTab(FSchedule, QStringLiteral("Schedule"));

    // The tabs change only while a tournament is open.
    connect(this, &QTabWidget::currentChanged, this, [this](int index) {
        if (!FOpen && index != 0) {
            // This emits currentChanged again with index 0, and that inner call does the Refresh;
            // hence the return.
            setCurrentIndex(0);
            return;
        }
        Refresh();
    });
}

// Fills only the tab in view. The others may hold old data until they are shown, when
// currentChanged brings them here; the case numbers follow the order of the addTab calls.
void TOverviewPage::Refresh() {
    switch (currentIndex()) {
    case 0:
        if (OnStartPageShown)
            OnStartPageShown();
        break;
    case 1: ShowFieldUsage(); break;
    case 2: FillStatistics(); break;
    case 3: FillSchedule(); break;
    default: break;
    }
}

void TOverviewPage::SetOpen(bool open) {
    // Set before the tabs are disabled: that can move the current tab, and the currentChanged
    // handler must already see the new state. Opening fills nothing by itself; that takes a
    // Refresh or a tab change.
    FOpen = open;
    for (int i = 1; i < count(); ++i)
        setTabEnabled(i, open);
    if (!open)
        setCurrentIndex(0);
}

void TOverviewPage::ShowFieldUsage() {
    // The tournament goes in first, because both handlers called below return at once while the
    // grid has none.
    FCourtUsage->SetTournament(&FTournament);
    FCourtUsageGraph->SetTournament(&FTournament);
    LocationFilterChange();
    CourtUsageChange();
}

void TOverviewPage::LocationFilterChange() {
    // Only while the tab shows a tournament: the filter is refilled as files open and close.
    if (!FOpen || !FCourtUsage->Tournament())
        return;
    TLocation* location = ComboSelectedRecord<TLocation>(*FLocation);
    FCourtUsage->SetLocation(location);
    FCourtUsageGraph->SetLocation(location);
}

void TOverviewPage::CourtUsageChange() {
    if (!FCourtUsage->Tournament())
        return;
    // The grid leads and the graph follows. A day is passed on only when it is new to the graph,
    // and a null day leaves the graph's day alone; the time slot is passed on each time, after the
    // day.
    TTournamentDay* day = FCourtUsage->GetTournamentDay();
    if (day && day != FCourtUsageGraph->TournamentDay())
        FCourtUsageGraph->SetTournamentDay(day);
    FCourtUsageGraph->SetTournamentTime(FCourtUsage->GetTournamentTime());
}

void TOverviewPage::SetPointsName(const QString& name) {
    // The captions stand in the order of the values in FillStatistics; the two have to change
    // together.
    FStatisticsModel->setHorizontalHeaderLabels({QStringLiteral("Event"), QStringLiteral("Entries"),
                                                 QStringLiteral("Not Entered"), QStringLiteral("Entered"),
                                                 QStringLiteral("Matches"), QStringLiteral("Not Scheduled"),
                                                 QStringLiteral("Played"), name});
}

void TOverviewPage::FillStatistics() {
    const TBusyCursor busy;
    // Removes only the rows, as clear() would take the header with it, including the name given to
    // SetPointsName.
    FStatisticsModel->removeRows(0, FStatisticsModel->rowCount());
    FTournament.MakeEventInfoList();
    for (TEventInfo* info : FTournament.EventInfoList()) {
        QList<QStandardItem*> row{EventCaptionItem(*info)};
        // In the order of the captions: FNumPlan stands under "Not Scheduled" and FGames under the
        // points name.
        for (int value : {info->FNumEntries, info->FNotInDraw, info->FEntered, info->FNumMatches, info->FNumPlan,
                          info->FNumPlayed, info->FGames})
            row << CountItem(value, false);
        FStatisticsModel->appendRow(row);
    }
    FStatistics->header()->resizeSection(0, 160);
}

void TOverviewPage::FillSchedule() {
    // Here the header goes too, since the number of day columns depends on the tournament.
    FScheduleModel->clear();
    QStringList captions{QStringLiteral("Event")};
    // The date separator of the user's short date format.
    QString separator = QStringLiteral("/");
    // Takes the first character that is not a letter: "dd.MM.yyyy" gives a dot and "M/d/yy" a
    // slash. The slash set above stays if there is none.
    for (const QChar c : QLocale().dateFormat(QLocale::ShortFormat))
        if (!c.isLetter()) {
            separator = c;
            break;
        }
    // The day comes before the month whatever the user's format; only the separator follows it, so
    // 5 March shows as "05.03" with a dot.
    for (TTournamentDay* day : FTournament.TournamentDays())
        captions << day->Date().ToQDate().toString(QStringLiteral("dd") + separator + QStringLiteral("MM"));
    captions << QStringLiteral("Not scheduled") << QStringLiteral("Total");
    FScheduleModel->setColumnCount(static_cast<int>(captions.size()));
    FScheduleModel->setHorizontalHeaderLabels(captions);
    FTournament.MakeEventInfoList();
    for (TEventInfo* info : FTournament.EventInfoList()) {
        QList<QStandardItem*> row{EventCaptionItem(*info)};
        // The numbers go in as they come, so MatchesPerDay needs one for each day, then the
        // unscheduled and the total, to stand under the right captions.
        for (int value : info->MatchesPerDay)
            row << CountItem(value, true);
        FScheduleModel->appendRow(row);
    }
    QHeaderView* header = FSchedule->header();
    header->resizeSection(0, 105);
    // The last two columns are wider than the days: with three days there are six columns, of
    // which 1 to 3 get 40 and 4 and 5 get 50.
    for (int c = 1; c < FScheduleModel->columnCount(); ++c)
        header->resizeSection(c, c >= FScheduleModel->columnCount() - 2 ? 50 : 40);
}

void TOverviewPage::Clear() {
    FStatisticsModel->removeRows(0, FStatisticsModel->rowCount());
    FScheduleModel->clear();
    // The views let go of the days, slots and locations before the model frees them.
    FCourtUsageGraph->SetTournamentDay(nullptr);
    FCourtUsageGraph->SetTournamentTime(nullptr);
    FCourtUsageGraph->SetTournament(nullptr);
    FCourtUsageGraph->SetLocation(nullptr);
    // Once the grid has no tournament, CourtUsageChange and LocationFilterChange return early and
    // hand nothing to the graph again.
    FCourtUsage->SetTournament(nullptr);
    FCourtUsage->SetLocation(nullptr);
    // Comes last, since going back to the first tab can run OnStartPageShown, and by then the
    // views have let go.
    SetOpen(false);
}

}  // namespace orvane
