/*
 * Carries out the choices of the print dialog: options are loaded, the checked views are split by
 * route, and each route sets a view's temporary print state before painting or cutting it.
 * PrintDraws ties these steps together and prints the scaled jobs before the document of sections.
 * The print state lives in the views themselves, so it must be set before a view is painted and
 * put back afterwards. Apart from printing, the last functions write a footer and column choice to
 * a draw and its views.
 */
#include "reports/draw_print_rules.h"

#include "reports/draw_report.h"

#include "archive/program_folder.h"
#include "model/core/tournament.h"
#include "model/draws/draw.h"
#include "views/draw/orvane_draw.h"

#include <algorithm>

namespace orvane::reports {

namespace {

constexpr QLatin1StringView kScheduledSetting("PrintSchedulesMatches");

// Puts the views to rest when it goes, also after a failure.
struct TViewsAtRest {
    // A reference and not a copy: the list and the views in it must still exist when the guard
    // goes.
    const std::vector<TOrvaneDraw*>& Views;
    ~TViewsAtRest() {
        for (TOrvaneDraw* v : Views)
            PutViewToRest(*v);
    }
};

void ClearPrintMarks(const std::vector<TOrvaneDraw*>& views) {
    for (TOrvaneDraw* v : views)
        if (TDraw* d = v->Draw())
            d->SetPrintModified(false);
}

}  // namespace

// There is no rounding to the nearest choice: a stored 30 gives 64, not 32.
int MaxLinesChoice(int stored) {
    for (int choice : kMaxLinesChoices)
        if (choice == stored)
            return choice;
    return 64;
}

TPrintDrawsOptions LoadPrintDrawsOptions(TFileSettings& tournamentSettings, const TDrawPrintConfig& config,
                                         int dayCount) {
    TPrintDrawsOptions o;
    const int item = tournamentSettings.GetInt(kScheduledSetting, 0);
    // Two fixed items come before the days, so with 3 days the items 0 to 4 are valid and a stored
    // 5 becomes 0.
    o.ScheduledMatchesItem = item >= 0 && item < dayCount + 2 ? item : 0;
    o.PrintColor = config.PrintColorDraw;
    o.GroupDraws = config.PrintGroupDraws;
    // Only 1 selects scaled printing; every other stored number means sections.
    o.PrintScaled = config.PrintSections == 1;
    o.MaxLines = MaxLinesChoice(config.PrintSectionsSingles);
    return o;
}

void SavePrintDrawsOptions(const TPrintDrawsOptions& options, TFileSettings& tournamentSettings,
                           TDrawPrintConfig& config) {
    // A negative item leaves the stored choice as it was.
    if (options.ScheduledMatchesItem >= 0)
        tournamentSettings.SetInt(kScheduledSetting, options.ScheduledMatchesItem);
    config.PrintColorDraw = options.PrintColor;
    config.PrintGroupDraws = options.GroupDraws;
    config.PrintSections = options.PrintScaled ? 1 : 0;
    config.PrintSectionsSingles = MaxLinesChoice(options.MaxLines);
}

TDateTime NoScheduleLimit() { return TDateTime::FromDate(2500, 1, 1); }

void PrepareViewForPrint(TOrvaneDraw& view, const TPrintDrawsOptions& options, const std::vector<TDateTime>& days) {
    view.PrintColor = options.PrintColor;
    // Set before the choice is looked at, so that a date from an earlier print cannot limit this
    // one; only the day branch replaces it.
    view.PrintScheduledDate = NoScheduleLimit();
    if (options.ScheduledMatchesItem == 0) {
        view.PrintScheduledMatches = true;
    } else if (options.ScheduledMatchesItem == 1) {
        view.PrintScheduledMatches = false;
    } else {
        const size_t day = static_cast<size_t>(options.ScheduledMatchesItem - 2);
        view.PrintScheduledMatches = true;
        // Item 2 is days[0] and item 4 is days[2]. A negative item also gets here and becomes a
        // huge size_t, so this test keeps it, like a day past the end, from reading outside the
        // list; no date limit applies then.
        if (day < days.size())
            view.PrintScheduledDate = days[day];
    }
}

void PutViewToRest(TOrvaneDraw& view) {
    view.PrintScheduledMatches = true;
    view.PrintScheduledDate = NoScheduleLimit();
}

TPrintRoutes RoutePrintViews(const std::vector<TOrvaneDraw*>& checked, bool printScaled) {
    TPrintRoutes routes;
    for (TOrvaneDraw* v : checked) {
        const TDraw* d = v->Draw();
        // A view without a draw goes into neither list, so it is not printed and no message names
        // it.
        if (!d)
            continue;
        // A draw that cannot be cut into sections goes to the scaled list against the user's
        // choice; the choice of scaled printing holds for every draw.
        if (printScaled || !CanPrintInSections(d->DrawType(), d->DrawSize()))
            routes.Scaled.push_back(v);
        else
            routes.Sections.push_back(v);
    }
    return routes;
}

// The list is taken by value because the loop uses it up: each pass starts a job with the first
// view left and pulls its partners out. If A1 and A2 share event and stage, the list A1, B1, A2
// gives the jobs {A1, A2} and {B1} with grouping, and three jobs without.
std::vector<std::vector<TOrvaneDraw*>> GroupScaledViews(std::vector<TOrvaneDraw*> views, bool group) {
    std::vector<std::vector<TOrvaneDraw*>> jobs;
    while (!views.empty()) {
        std::vector<TOrvaneDraw*> job{views.front()};
        views.erase(views.begin());
        const TDraw* first = job.front()->Draw();
        if (group && first)
            for (auto it = views.begin(); it != views.end();) {
                const TDraw* d = (*it)->Draw();
                if (d && d->Event() == first->Event() && d->IsSameStage(first)) {
                    job.push_back(*it);
                    // erase already returns the next element, so the iterator moves on by itself
                    // only in the other branch.
                    it = views.erase(it);
                } else {
                    ++it;
                }
            }
        jobs.push_back(std::move(job));
    }
    return jobs;
}

QString NothingToPrintMessage(const QStringList& names) {
    return QStringLiteral("These draws have nothing to print and were left out:\n%1").arg(names.join(QLatin1Char('\n')));
}

bool PrintScaledViews(const std::vector<TOrvaneDraw*>& views, const TPrintDrawsOptions& options,
                      const std::vector<TDateTime>& days, TDrawPrintSink& sink, bool clearPrintMarks) {
    bool ok = true;
    QStringList empty;
    for (const std::vector<TOrvaneDraw*>& job : GroupScaledViews(views, options.GroupDraws)) {
        // Each job has its own printer, whose items and pictures go at the end of the pass. The
        // sink is asked for page metrics only when the document is laid out.
        TDrawPrinter printer([&sink](TPrinterOrientation o) { return sink.PageMetrics(o); });
        printer.Printer().FTitle = GetApplicationTitle();
        std::vector<TOrvaneDraw*> printed;
        for (TOrvaneDraw* v : job) {
            // Has to come before Add, which paints the pictures at once with the state set here.
            PrepareViewForPrint(*v, options, days);
            TPrintDraw* item = printer.Add(*v);
            if (!item) {
                empty << v->DrawName();
                continue;
            }
            // SetZoom ignores values outside its range, so the item then keeps its zoom of 100.
            item->SetZoom(v->PrintZoom);
            item->FFitToPage = v->FitToPage;
            item->FCenter = v->Center;
            item->FPaperOrientation = v->PaperOrientation;
            printed.push_back(v);
        }
        // A job with nothing to print sends no document and does not count as a failure.
        if (printed.empty())
            continue;
        if (sink.PrintDocument(printer.Document())) {
            if (clearPrintMarks)
                ClearPrintMarks(printed);
        } else {
            // The remaining jobs still run; the failure only shows in the result.
            ok = false;
        }
    }
    if (!empty.isEmpty())
        sink.ShowMessage(NothingToPrintMessage(empty));
    return ok;
}

bool PrintSectionViews(TTournament& tournament, const std::vector<TOrvaneDraw*>& views,
                       const TPrintDrawsOptions& options, const std::vector<TDateTime>& days, TDrawPrintSink& sink,
                       bool preview, bool clearPrintMarks) {
    const TViewsAtRest rest{views};
    TDrawSectionList sections;
    for (TOrvaneDraw* v : views) {
        PrepareViewForPrint(*v, options, days);
        CutDrawViewForReport(tournament, *v, options.MaxLines, sections);
    }
    // No sections means no failure, and the marks stay as they are.
    if (sections.empty())
        return true;
    const TReportDocument doc = DrawSectionsReport(tournament, sections, GetApplicationTitle());
    if (preview) {
        sink.PreviewDocument(doc);
        return true;
    }
    if (!sink.PrintDocument(doc))
        return false;
    if (clearPrintMarks)
        ClearPrintMarks(views);
    return true;
}

bool PrintDraws(TTournament& tournament, const std::vector<TOrvaneDraw*>& checked, const TPrintDrawsOptions& options,
                const std::vector<TDateTime>& days, TDrawPrintSink& sink) {
    // Covers the whole checked list, because PrintScaledViews has no guard of its own. Views in
    // sections are reset twice, which is harmless since the same fixed values are set.
    const TViewsAtRest rest{checked};
    const TPrintRoutes routes = RoutePrintViews(checked, options.PrintScaled);
    bool ok = true;
    if (!routes.Scaled.empty())
        ok = PrintScaledViews(routes.Scaled, options, days, sink, true) && ok;
    // The call stands before "&& ok" so that the sections are printed even after a failed scaled
    // job; the other order would skip them.
    if (!routes.Sections.empty())
        ok = PrintSectionViews(tournament, routes.Sections, options, days, sink, false, true) && ok;
    return ok;
}

int LayoutColumnBits(int oldBits, int checkedBits) {
    int offered = 0;
    for (int id : kLayoutColumnIds)
        offered |= id;
    // The offered bits 128, 256 and 512 make the mask 896. Old bits 129 with 512 checked keep 1,
    // lose 128 and gain 512, which gives 513.
    return (oldBits & ~offered) | (checkedBits & offered);
}

void ApplyDrawLayout(TDraw& draw, int footerKind, int checkedBits) {
    draw.SetFooter(footerKind);
    draw.SetColumns(LayoutColumnBits(draw.Columns(), checkedBits));
    draw.Save();
    for (QObject* object : draw.OrvaneDraws())
        if (auto* view = qobject_cast<TOrvaneDraw*>(object)) {
            // Read back from the draw, so the views get the merged bits and not just the checked
            // ones.
            view->DrawColumns.SetVisibleColumns(draw.Columns());
            view->SetFooterType(footerKind);
            view->Invalidate();
        }
}

}  // namespace orvane::reports
