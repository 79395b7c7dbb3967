// The Overview page: the start page ("Tournament"), the court usage ("Field Usage"), the per-event
// counts ("Statistics") and the matches per event and day ("Schedule"). The tabs only change while a
// tournament is open.
#pragma once

#include "app/pages/page_print.h"

#include <QHash>
#include <QImage>
#include <QTabWidget>
#include <QTextBrowser>

#include <functional>

class QStandardItemModel;
class QTabBar;

namespace orvane {

class TCourtUsage;
class TCourtUsageGraph;
class TOrvaneComboBoxEx;
class TOrvaneListview;
class TTournament;

// The counts the start page's pictures show.
struct TStartPageCounts {
    int Teams = 0, Matches = 0, Events = 0, Courts = 0, Days = 0;
    int Scheduled = 0;  // scheduled and finished matches
    int Completed = 0;
    bool operator==(const TStartPageCounts&) const = default;
};
TStartPageCounts StartPageCountsOf(TTournament& tournament);
// What the picture of a "stat:" or "donut:" source shows: its shape (none for any other source), its
// caption (empty for an unknown name) and its figures.
struct TDashboardFigure {
    enum TShape { None, Ring, Tile };
    TShape Shape = None;
    QString Caption;
    int Value = 0, Total = 0;
    bool operator==(const TDashboardFigure&) const = default;
};
TDashboardFigure DashboardFigure(const QString& source, const TStartPageCounts& counts);
// Its picture: a null image for no shape, an empty picture of the shape's size for no caption.
QImage DashboardPicture(const TDashboardFigure& figure);

// The start page's viewer: it draws the dashboard pictures, takes other pictures from the system
// archive and loads nothing from anywhere else.
class TStartPageBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit TStartPageBrowser(QWidget* parent = nullptr);
    std::function<TStartPageCounts()> Counts;
    // Shows the page unless it shows it already with the same counts (laying a page out is costly).
    void ShowPage(const QString& html);
    QVariant loadResource(int type, const QUrl& name) override;

private:
    QString FShownHtml;  // empty once anything else changed the document
    TStartPageCounts FShownCounts;
    // The pictures of the system archive, found or not, while the archive stays the same.
    QString FArchiveStamp;
    QHash<QString, QImage> FPictures;
    // The dashboard pictures drawn, each with what it shows: every build of the page asks for them
    // again, and a picture is drawn anew only when its figures changed.
    QHash<QString, std::pair<TDashboardFigure, QImage>> FDashboard;
};

class TOverviewPage : public QTabWidget, public TPrintablePage {
    Q_OBJECT
public:
    explicit TOverviewPage(TTournament& tournament, QWidget* parent = nullptr);
    // The start page's document, whichever tab is in view.
    TPagePrint PagePrint() const override { return TPagePrint::OfDocument(FStartPage->document()); }

    TStartPageBrowser* StartPage() const { return FStartPage; }
    TOrvaneComboBoxEx* LocationFilter() const { return FLocation; }
    // The Field Usage tab: the court usage grid and graph, and the "Used" / "Free" tab set.
    TCourtUsage* CourtUsage() const { return FCourtUsage; }
    TCourtUsageGraph* CourtUsageGraph() const { return FCourtUsageGraph; }
    QTabBar* UsageTabs() const { return FUsageTabs; }
    // Gives the grid and the graph the tournament, then the filter's location and the grid's day and
    // time slot (the Field Usage tab coming into view).
    void ShowFieldUsage();
    TOrvaneListview* Statistics() const { return FStatistics; }
    TOrvaneListview* Schedule() const { return FSchedule; }
    void SetOpen(bool open);
    void SetPointsName(const QString& name);
    void FillStatistics();
    void FillSchedule();
    void Clear();
    // Fills the tab in view again (after the tournament changed).
    void Refresh();
    // Builds the start page; run whenever the "Tournament" tab comes into view.
    std::function<void()> OnStartPageShown;

private:
    TTournament& FTournament;
    void LocationFilterChange();
    void CourtUsageChange();

    TStartPageBrowser* FStartPage;
    TCourtUsage* FCourtUsage;
    TCourtUsageGraph* FCourtUsageGraph;
    QTabBar* FUsageTabs;
    TOrvaneComboBoxEx* FLocation;
    TOrvaneListview* FStatistics;
    TOrvaneListview* FSchedule;
    QStandardItemModel* FStatisticsModel;
    QStandardItemModel* FScheduleModel;
    bool FOpen = false;
};

}  // namespace orvane
