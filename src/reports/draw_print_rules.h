// What the draw print dialogs decide apart from their widgets: the dialog's options and where they are
// kept, which checked views print scaled and which in sections, the grouping of scaled draws into
// printer jobs, the views' temporary print state (colour and scheduled matches up to a day) and its
// reset, the printed marks, and the draw layout change of footer and information columns.
//
// The dialogs hand the printing to a TDrawPrintSink: the program's sink drives the printer and the
// preview window, tests record the documents.
#pragma once

#include "reports/draw_printer.h"
#include "reports/draw_sections.h"
#include "base/file_settings.h"

#include "base/date_time.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace orvane {
class TDraw;
class TOrvaneDraw;
class TTournament;
}  // namespace orvane

namespace orvane::reports {

// The program-wide values of the print dialog (kept in the configuration).
struct TDrawPrintConfig {
    bool PrintColorDraw = false;
    bool PrintGroupDraws = false;
    int PrintSections = 0;         // 0 in sections, 1 scaled
    int PrintSectionsSingles = 64; // lines per page
};

struct TPrintDrawsOptions {
    int ScheduledMatchesItem = 0;  // 0 all, 1 none, 2 and up the tournament days in order
    bool PrintColor = false;
    bool GroupDraws = false;
    bool PrintScaled = false;      // else in sections
    int MaxLines = 64;             // 16, 32 or 64
};

// The "Max lines per page:" choices and the one a stored value selects (64 when it is none of them).
inline const int kMaxLinesChoices[] = {16, 32, 64};
int MaxLinesChoice(int stored);

// The options as the dialog opens: the day choice from the tournament's settings (item 0 when the
// stored item is not offered), the rest from the configuration.
TPrintDrawsOptions LoadPrintDrawsOptions(TFileSettings& tournamentSettings, const TDrawPrintConfig& config,
                                         int dayCount);
void SavePrintDrawsOptions(const TPrintDrawsOptions& options, TFileSettings& tournamentSettings,
                           TDrawPrintConfig& config);

// The print state of a view for one print: colour, and the scheduled matches of the day choice.
// days are the tournament days in order.
void PrepareViewForPrint(TOrvaneDraw& view, const TPrintDrawsOptions& options, const std::vector<TDateTime>& days);
// Back to rest: every scheduled match shown, no date limit.
void PutViewToRest(TOrvaneDraw& view);
// The date that means no limit: 1 January 2500.
TDateTime NoScheduleLimit();

// The checked views split by road: scaled (all, or those whose draw cannot be printed in sections)
// and in sections, each in list order.
struct TPrintRoutes {
    std::vector<TOrvaneDraw*> Scaled;
    std::vector<TOrvaneDraw*> Sections;
};
TPrintRoutes RoutePrintViews(const std::vector<TOrvaneDraw*>& checked, bool printScaled);
// The printer jobs of the scaled views: one view a job, or with grouping every later view whose draw
// has the same event and stage joins the first view's job.
std::vector<std::vector<TOrvaneDraw*>> GroupScaledViews(std::vector<TOrvaneDraw*> views, bool group);

// Where the documents go.
class TDrawPrintSink {
public:
    virtual ~TDrawPrintSink() = default;
    // The metrics of the printer's page in an orientation.
    virtual TPage PageMetrics(TPrinterOrientation orientation) = 0;
    // One printer job; false when it failed or was cancelled.
    virtual bool PrintDocument(const TReportDocument& doc) = 0;
    // The document in the preview window.
    virtual void PreviewDocument(const TReportDocument& doc) = 0;
    // A message to the user.
    virtual void ShowMessage(const QString& text) = 0;
};

// The message of views that have nothing to print.
QString NothingToPrintMessage(const QStringList& names);

// The scaled printing of the views: one document a job; the settings of each view are copied into its
// item. Views without a picture are left out and named to the sink. False when a job failed. A view's
// draw loses its printed mark only when its job succeeded.
bool PrintScaledViews(const std::vector<TOrvaneDraw*>& views, const TPrintDrawsOptions& options,
                      const std::vector<TDateTime>& days, TDrawPrintSink& sink, bool clearPrintMarks);
// The sections of the views at the options' lines a page in one document, previewed or printed.
// Nothing for no section. Marks are cleared after a successful print (never after a preview).
bool PrintSectionViews(TTournament& tournament, const std::vector<TOrvaneDraw*>& views,
                       const TPrintDrawsOptions& options, const std::vector<TDateTime>& days, TDrawPrintSink& sink,
                       bool preview, bool clearPrintMarks);
// "OK" of the print dialog: the scaled views first, then those in sections. Every view of the list is
// at rest afterwards.
bool PrintDraws(TTournament& tournament, const std::vector<TOrvaneDraw*>& checked, const TPrintDrawsOptions& options,
                const std::vector<TDateTime>& days, TDrawPrintSink& sink);

// The draw layout change: the footer kind and, of the information columns the dialog offers, those
// checked; the draw's other column bits stay. The draw is saved and its views show the new columns.
inline constexpr int kLayoutColumnIds[] = {128, 256, 512};
int LayoutColumnBits(int oldBits, int checkedBits);
void ApplyDrawLayout(TDraw& draw, int footerKind, int checkedBits);

}  // namespace orvane::reports
