/*
 * Picks the matches of chosen days and prints them as a landscape list in two group levels.
 * SelectMatches fills the list day by day; SortSelection then has to put it in the order of the
 * grouping, because MatchesPerDayReport walks the list as it comes and does not sort. For each
 * match the report asks MatchDayTexts for its group keys, headers and page key, and starts groups
 * and pages from those. Sort order and group type are the same moTime, moLocation and moEvent
 * numbers, and an unknown number counts as time in both.
 */
#include "reports/match_day_report.h"

#include "model/core/tournament.h"
#include "model/reference/date_display.h"
#include "reports/report_tools.h"

#include <QRegularExpression>

namespace orvane::reports {

QString InvalidTimeMessage() { return QStringLiteral("Not a valid time"); }
QString NoMatchesSelectedMessage() { return QStringLiteral("You have not selected any matches"); }

// The text must be one or two digits, a colon and two digits, with blanks allowed around it:
// "8:05" gives 485 / 1440, while "8:5" and "24:00" fail. On failure dayFraction keeps its old
// value.
bool ParseSelectionTime(const QString& text, double& dayFraction) {
    static const QRegularExpression pattern(QStringLiteral("^\\s*(\\d{1,2}):(\\d{2})\\s*$"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return false;
    const int h = m.captured(1).toInt(), min = m.captured(2).toInt();
    if (h > 23 || min > 59)
        return false;
    dayFraction = (h * 60 + min) / 1440.0;
    return true;
}

// Both times are checked before a day is read, so a bad one returns with the list already cleared.
// Days between the first and the last are taken whole. With one checked day both limits apply to
// it; with none the result is an empty list and no error.
TSelectionError SelectMatches(TTournament& tournament, const TMatchSelection& selection, TMatchList& matches) {
    matches.Clear();
    double t1 = 0, t2 = 0;
    if (!ParseSelectionTime(selection.Time1, t1))
        return TSelectionError::Time1;
    if (!ParseSelectionTime(selection.Time2, t2))
        return TSelectionError::Time2;
    // Back to whole minutes: the fraction of 08:01 times 1440 may land just beside 481, and
    // cutting off the decimals could then give 480.
    const int from = static_cast<int>(std::lround(t1 * 1440)), to = static_cast<int>(std::lround(t2 * 1440));
    const int count = static_cast<int>(selection.CheckedDays.size());
    for (int i = 0; i < count; ++i) {
        TMatchList day;
        tournament.GetMatchesPerDay(selection.CheckedDays[i], day);
        TMatchList kept;
        for (TMatch* m : day) {
            const int minute = MinuteOfDay(m->PlayTime());
            // First and last go by position in CheckedDays, not by date. With 08:00, minute 480
            // stays and 479 is dropped.
            if (i == 0 && minute < from)
                continue;
            if (i == count - 1 && minute > to)
                continue;
            TLocation* location = m->CalcLocation();
            // A match without a location has no pointer to look up, so a flag of its own decides.
            if (location ? selection.UncheckedLocations.count(location) > 0 : selection.NoLocationUnchecked)
                continue;
            TEvent* event = m->Draw() ? m->Draw()->Event() : nullptr;
            // A match without a draw or event cannot be unchecked here and stays.
            if (event && selection.UncheckedEvents.count(event))
                continue;
            kept.Add(m);
        }
        // Each day is sorted on its own before it is appended, so the days stay in checked order.
        kept.SortTimeMatchOrder();
        for (TMatch* m : kept)
            matches.Add(m);
    }
    return TSelectionError::None;
}

// The order must fit the grouping given to MatchesPerDayReport, which compares a page key only
// with that of the match before: with a page per group, locations A, B, A would print as three
// groups, not two.
void SortSelection(TMatchList& matches, int sortOrder) {
    switch (sortOrder) {
    case moLocation: matches.SortLocation(); break;
    case moEvent: matches.SortEventDrawTime(); break;
    default: matches.SortTimeMatchOrder(); break;
    }
}

TMatchDayTexts MatchDayTexts(TMatch* m, int groupType, bool newPage) {
    TMatchDayTexts t;
    const TDateTime time = m->PlayTime();
    switch (groupType) {
    case moLocation: {
        TLocation* location = m->CalcLocation();
        t.GroupValue = ModelDateText(time);
        t.GroupLevel = location ? location->Name() : QString();
        t.InnerHeader = DateTimeDisplayText(time);
        t.FirstColumn = m->DrawName();
        // The ID keeps two locations of the same name on separate pages. The colon makes the key
        // of a real location non-empty, so it cannot equal the empty key of matches without one.
        t.PageKey = location ? QString::number(location->ID()) + QLatin1Char(':') + location->Name() : QString();
        t.PageTitle = location ? QStringLiteral("Matches of ") + location->Name() : QStringLiteral("Matches");
        break;
    }
    case moEvent: {
        TEvent* event = m->Draw() ? m->Draw()->Event() : nullptr;
        t.GroupValue = m->DrawName();
        t.GroupLevel = m->DrawName();
        t.InnerHeader = m->DrawName();
        t.FirstColumn = DateTimeDisplayText(time);
        t.PageKey = event ? QString::number(event->ID()) : QString();
        t.PageTitle = QStringLiteral("Matches of ") + (event ? event->FullName() : QString());
        break;
    }
    default:
        t.GroupValue = DateTimeDisplayText(time);
        // With a page per day the title already names the day, so the outer level is blank and the
        // times alone form the groups.
        t.GroupLevel = newPage ? QString() : LongDayDateText(time);
        t.InnerHeader = TimeDisplayText(time);
        t.FirstColumn = m->DrawName();
        t.PageKey = QString::number(time.DatePart());
        t.PageTitle = QStringLiteral("Matches of ") + LongDayDateText(time);
        break;
    }
    t.OuterHeader = newPage ? QString() : t.GroupLevel;
    return t;
}

TReportDocument MatchesPerDayReport(TTournament& tournament, const TMatchList& matches, int groupType,
                                    bool newPageAfterGroup, const TReportContext& context) {
    TListReport report(tournament, QPageLayout::Landscape, QStringLiteral("Matches"), context);
    TReportLayout& layout = report.Layout();
    const double width = report.Width();
    const QImage banner = LoadReportPicture(tournament.Settings.DrawBanner);
    if (!banner.isNull()) {
        // The banner goes under every page's footer.
        const TPageFooterValues footer = FooterValuesFrom(tournament, context.Now);
        // Footer and picture are captured by copy, since the function is called after this block,
        // where footer ends.
        layout.SetPageFooter([footer, banner](int page, double w) {
            TReportBand band = PageFooterBand(footer, page, w);
            const double h = PixelsToUnits(48);
            // The height is still that of the plain footer here and serves as the banner's top, so
            // it may grow only afterwards.
            PrintPictureFit(band.Items, banner, QRectF(0, band.Height, w, h));
            band.Height += h;
            return band;
        });
    }
    // The score column holds five sets with their tie-breaks ("7-6(5) 6-7(3) 7-6(10) 6-7(2) 7-6(8)").
    const std::vector<TReportColumn> columns = {{0, 40}, {41, 8, Qt::AlignRight}, {51, 20}, {72, 22},
                                                {95, 46, Qt::AlignRight}, {142, 3}, {146, 46}, {193, 42}, {236, 35}};
    // Captions and cells belong to the nine columns by position, so adding or moving a column
    // means changing all three lists.
    TReportBand captions = CellsBand(columns, {"Draw", "Nr", "Field", "Location", "Team1", "", "Team2", "Score", "Official"}, true);
    captions.AddRuleBelow(width);
    layout.SetColumnHeader(captions);
    QString lastPage;
    bool first = true;
    for (TMatch* m : matches) {
        const TMatchDayTexts t = MatchDayTexts(m, groupType, newPageAfterGroup);
        // The test of first is needed because a first match without a location has an empty key,
        // equal to the initial lastPage, and would otherwise get no page title.
        if (newPageAfterGroup && (first || t.PageKey != lastPage)) {
            if (!first)
                layout.NewPage();
            report.SetTitle(t.PageTitle);
            layout.ResetGroups();
            lastPage = t.PageKey;
        }
        first = false;
        TReportBand outer;
        if (!newPageAfterGroup) {
            outer = CaptionBand(t.OuterHeader, width, 9);
            outer.AddRuleAbove(width);
        }
        layout.Group(0, t.GroupLevel, outer);
        layout.Group(1, t.GroupValue, CaptionBand(t.InnerHeader, width));
        // The field and location cells come from the court and are blank without one, while the
        // grouping goes by CalcLocation.
        TCourt* court = m->Court();
        layout.AddBand(CellsBand(columns, {t.FirstColumn, m->MatchNrStr(), court ? court->Name() : QString(),
                                           court && court->Location() ? court->Location()->Name() : QString(),
                                           m->Team1(false, false, true), QStringLiteral("-"), m->Team2(false, false, true),
                                           ReportScoreText(m), MatchOfficialNames(m)}));
    }
    return report.Finish();
}

}  // namespace orvane::reports
