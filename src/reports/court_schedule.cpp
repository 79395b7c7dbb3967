/*
 * Draws the chosen days as pages of a grid and collects the matches that got no cell.
 * CourtScheduleReport first sets aside a day's matches whose start minute equals no timed slot,
 * then has CutCourtScheduleDay split the day into sections and SectionBand draw one per page.
 * SectionBand gathers a slot's matches by minute, seats them with ArrangeSlotMatches and fills the
 * cells from CourtCellLines. The Unplaced list is passed along by reference and grows on the way,
 * so it is complete only after the last section, and the closing list has to follow the loop over
 * the days.
 */
#include "reports/court_schedule.h"

#include "model/core/tournament.h"
#include "model/reference/date_display.h"
#include "reports/report_tools.h"

#include <cmath>
#include <set>

namespace orvane::reports {

// Missing settings give six rounds, five courts and landscape. Values outside 1 to 20 are pulled
// to the nearer limit on loading, since saving does not check them: a stored 25 comes back as 20.
TCourtScheduleOptions LoadCourtScheduleOptions(TFileSettings& settings) {
    TCourtScheduleOptions o;
    o.RoundsPerPage = std::clamp(settings.GetInt(QStringLiteral("CourtScheduleRounds"), 6), 1, 20);
    o.CourtsPerPage = std::clamp(settings.GetInt(QStringLiteral("CourtScheduleCourts"), 5), 1, 20);
    o.Landscape = settings.GetBool(QStringLiteral("CourtScheduleLandscape"), true);
    return o;
}

void SaveCourtScheduleOptions(TFileSettings& settings, const TCourtScheduleOptions& options) {
    settings.SetInt(QStringLiteral("CourtScheduleRounds"), options.RoundsPerPage);
    settings.SetInt(QStringLiteral("CourtScheduleCourts"), options.CourtsPerPage);
    settings.SetBool(QStringLiteral("CourtScheduleLandscape"), options.Landscape);
}

namespace {

// Rounds up for a of zero or more: 7 by 5 gives (7 + 4) / 5 = 2. A zero a gives 0, which is why
// the callers raise the result to 1; a divisor of zero or less gives 1 instead of dividing.
int CeilDiv(int a, int b) { return b <= 0 ? 1 : (a + b - 1) / b; }

// A slot's position in this list, counted from 1, is the row number used by the sections and
// printed in the slot column, so slots without a time take no number. A null day gives an empty
// list.
std::vector<TTournamentTime*> TimedSlots(TTournamentDay* day) {
    std::vector<TTournamentTime*> timed;
    if (day)
        for (TTournamentTime* t : day->TournamentTimes())
            if (!t->Time().IsZero())
                timed.push_back(t);
    return timed;
}

}  // namespace

int TimedSlotCount(TTournamentDay* day) { return static_cast<int>(TimedSlots(day).size()); }

std::vector<TCourtScheduleSection> CutCourtScheduleDay(TTournamentDay* day, int courtCount, int slotCount,
                                                       int courtsPerPage, int roundsPerPage) {
    const int a = std::max(1, CeilDiv(courtCount, courtsPerPage));
    const int r = std::max(1, CeilDiv(slotCount, roundsPerPage));
    // The page counts a and r are fixed first, then the courts and slots are spread evenly over
    // those pages. With 12 courts at 5 a page there are 3 pages of 4 courts, not 5, 5 and 2. With
    // 7 courts there are 2 pages of 4, and the second one, 5 to 8, reaches one column past the
    // last court. A day with no courts or no slots still gets one section.
    const int b = std::max(1, CeilDiv(courtCount, a));
    const int c = std::max(1, CeilDiv(slotCount, r));
    std::vector<TCourtScheduleSection> sections;
    for (int i = 0; i < r; ++i)
        for (int j = 0; j < a; ++j)
            sections.push_back({day, b * j + 1, b * (j + 1), c * i + 1, c * (i + 1)});
    return sections;
}

// The result has one entry per court, in the order of courts, with null for a free column;
// unplaced is appended to, not cleared. For courts A, B and C, a first match without a court and
// two more on A, the second match takes A, the first goes to B and the third to C.
std::vector<TMatch*> ArrangeSlotMatches(const std::vector<TMatch*>& matches, const std::vector<TCourt*>& courts,
                                        std::vector<TMatch*>& unplaced) {
    std::vector<TMatch*> places(courts.size(), nullptr);
    std::vector<TMatch*> rest;
    for (TMatch* m : matches) {
        auto it = std::find(courts.begin(), courts.end(), m->Court());
        const std::size_t k = static_cast<std::size_t>(it - courts.begin());
        // The search result is tested before places[k] is read, because for a court that is not
        // listed k equals the size of the vector.
        if (m->Court() && it != courts.end() && !places[k])
            places[k] = m;
        else
            rest.push_back(m);
    }
    std::size_t next = 0;
    // Runs only after all matches had their chance at their own court; otherwise a match without a
    // court could take the column of one that comes later in the list. Columns only ever fill up,
    // so next never has to move back.
    for (TMatch* m : rest) {
        while (next < places.size() && places[next])
            ++next;
        if (next < places.size())
            places[next] = m;
        else
            unplaced.push_back(m);
    }
    return places;
}

std::vector<TCellLine> CourtCellLines(TMatch* m) {
    std::vector<TCellLine> lines(8);
    lines[0] = {TimeDisplayText(m->PlayTime()), true, false};
    lines[1] = {m->DrawName() + QLatin1Char(' ') + m->RoundName() + QLatin1Char(' ') + m->MatchNrStr(), false, true};
    // Arguments for OOPLine from top to bottom; 0 is not passed on but marks the "vs." row in the
    // middle.
    const int types[] = {2, 1, 0, 3, 4};
    for (int i = 0; i < 5; ++i) {
        TCellLine& line = lines[2 + i];
        if (types[i] == 0) {
            line.Text = QStringLiteral("vs.");
            continue;
        }
        line.Text = m->OOPLine(types[i], line.Bold, line.Italic, 0, 0);
    }
    // An undecided match shows its score so far after "To finish", or nothing without a score.
    // When side 2 won, the reversed score is used.
    if (m->Winner() == 0)
        lines[7].Text = m->HasScore() ? QStringLiteral("To finish ") + m->Score() : QString();
    else
        lines[7].Text = m->Winner() == 2 ? m->ReverseScore() : m->Score();
    return lines;
}

double CellFontSize(double cellHeight) {
    TReportFont f;
    f.PointSize = 40;
    // At 6 points the test still allows one last step, so the loop stops at 5 even if the digit
    // remains too tall. The eighth corresponds to the eight lines of CourtCellLines.
    while (TextHeight(QStringLiteral("0"), f) > cellHeight / 8 && f.PointSize >= 6)
        f.PointSize -= 1;
    return f.PointSize;
}

namespace {

TReportFont Font(double size, bool bold = false, bool italic = false) {
    TReportFont f;
    f.PointSize = size;
    f.Bold = bold;
    f.Italic = italic;
    return f;
}

// One section filling the band: the slot column, the court row and the cells.
TReportBand SectionBand(TTournament& tournament, const TCourtScheduleSection& s, const std::vector<TCourt*>& courts,
                        double width, double height, std::vector<TMatch*>& unplaced) {
    TReportBand band;
    band.Height = height;
    const double L = 0, T = 0;
    const int cols = std::max(1, s.X2 - s.X1 + 1), rows = std::max(1, s.Y2 - s.Y1 + 1);
    band.AddFrame(QRectF(L, T, width, height), 4);
    const double gridLeft = L + 150, gridTop = T + 60;
    const double w = (width - 150) / cols;
    double h = (height - 60) / rows;
    // Cells are never taller than they are wide, so a section with few rows leaves the lower part
    // of the band empty.
    if (w < h)
        h = w;
    const std::vector<TTournamentTime*> timed = TimedSlots(s.Day);
    TMatchList dayMatches;
    tournament.GetMatchesPerDay(s.Day, dayMatches);
    const int center = Qt::AlignHCenter | Qt::AlignVCenter;
    for (int i = s.Y1; i <= s.Y2; ++i) {
        // Edges are rounded from the running position, not by adding up rounded heights, so
        // neighbouring cells share an edge and errors do not build up: with h = 100.5 the edges
        // lie at 0, 101, 201 and 302.
        const double rowTop = gridTop + std::round((i - s.Y1) * h);
        const double rowBottom = gridTop + std::round((i - s.Y1 + 1) * h);
        std::vector<TMatch*> arranged;
        // Rows past the day's last timed slot keep an empty arranged list and print as empty
        // frames.
        if (i <= static_cast<int>(timed.size())) {
            const int minute = MinuteOfDay(timed[i - 1]->Time());
            std::vector<TMatch*> slotMatches;
            for (TMatch* m : dayMatches)
                if (MinuteOfDay(m->PlayTime()) == minute)
                    slotMatches.push_back(m);
            // Only the section's first column page reports the slot's leftovers, once.
            std::vector<TMatch*> leftovers;
            // Seats the slot over all courts, not just this section's columns, so every column
            // page of the slot comes to the same arrangement and no match appears on two of them.
            arranged = ArrangeSlotMatches(slotMatches, courts, leftovers);
            if (s.X1 == 1)
                unplaced.insert(unplaced.end(), leftovers.begin(), leftovers.end());
        }
        for (int c = s.X1; c <= s.X2; ++c) {
            const double cellLeft = gridLeft + std::round((c - s.X1) * w);
            const double cellRight = gridLeft + std::round((c - s.X1 + 1) * w);
            if (i == s.Y1) {
                const QRectF head(cellLeft, T, cellRight - cellLeft, 60);
                band.AddFrame(head);
                const QString name = c <= static_cast<int>(courts.size()) ? courts[c - 1]->Name() : QString();
                band.AddFitText(head, name, Font(12, true), center);
            }
            const QRectF cell(cellLeft, rowTop, cellRight - cellLeft, rowBottom - rowTop);
            band.AddFrame(cell);
            TMatch* m = c <= static_cast<int>(arranged.size()) ? arranged[c - 1] : nullptr;
            if (!m)
                continue;
            const double size = CellFontSize(cell.height());
            // Rounded down so that eight lines stay inside the cell: a height of 100 gives lines
            // of 12, 96 in all.
            const double lineHeight = std::floor(cell.height() / 8);
            const std::vector<TCellLine> lines = CourtCellLines(m);
            for (int k = 0; k < 8; ++k)
                band.AddFitText(QRectF(cell.left(), cell.top() + k * lineHeight, cell.width(), lineHeight),
                                lines[k].Text, Font(size, lines[k].Bold, lines[k].Italic), center);
        }
        const QRectF slotCell(L, rowTop, 150, rowBottom - rowTop);
        band.AddFrame(slotCell);
        // The number counts through the whole day, so a second row page goes on where the first
        // ended.
        band.AddText(QRectF(L, rowTop + (rowBottom - rowTop) / 8, 150, rowBottom - rowTop), QString::number(i),
                     Font(12, true), Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine);
    }
    return band;
}

}  // namespace

TCourtSchedule CourtScheduleReport(TTournament& tournament, const std::vector<TTournamentDay*>& days,
                                   const TCourtScheduleOptions& options, const TReportContext& context) {
    TCourtSchedule result;
    std::vector<TCourt*> courts;
    for (TCourt* c : tournament.Courts())
        courts.push_back(c);
    TListReport report(tournament, options.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QStringLiteral("Field Schedule"), context);
    TReportLayout& layout = report.Layout();
    for (TTournamentDay* day : days) {
        // A match planned between two slot times (09:30 on a day of hourly slots) has no row: it is
        // listed with the matches that found no cell, so that no scheduled match is lost.
        std::set<int> slotMinutes;
        // A day without timed slots leaves this set empty, so all its matches go to the unplaced
        // list, while the day still prints one empty section.
        for (TTournamentTime* t : TimedSlots(day))
            slotMinutes.insert(MinuteOfDay(t->Time()));
        TMatchList dayMatches;
        tournament.GetMatchesPerDay(day, dayMatches);
        for (TMatch* m : dayMatches)
            if (!slotMinutes.count(MinuteOfDay(m->PlayTime())))
                result.Unplaced.push_back(m);
        for (const TCourtScheduleSection& s : CutCourtScheduleDay(day, static_cast<int>(courts.size()),
                                                                  TimedSlotCount(day), options.CourtsPerPage,
                                                                  options.RoundsPerPage)) {
            layout.NewPage();
            report.SetTitle(QStringLiteral("Field Schedule ") + LongDayDateText(day->Date()));
            // One section fills the page between header and footer.
            layout.AddBand(SectionBand(tournament, s, courts, report.Width(), layout.PageSpace() - 1, result.Unplaced));
            ++result.SectionCount;
        }
    }
    if (!result.Unplaced.empty()) {
        layout.NewPage();
        report.SetTitle(QStringLiteral("Field Schedule"));
        layout.AddBand(CaptionBand(QStringLiteral("Matches without a place in the schedule"), report.Width(), 10));
        // The pairs run as start and width with a gap of one: 41 + 25 = 66, and the next column
        // starts at 67.
        const std::vector<TReportColumn> columns = {{0, 40}, {41, 25}, {67, 60}, {128, 60}, {189, 60}};
        for (TMatch* m : result.Unplaced)
            layout.AddBand(CellsBand(columns, {DateTimeDisplayText(m->PlayTime()), m->Court() ? m->Court()->Name() : QString(),
                                               m->DrawName(), m->Team1(false, false, true), m->Team2(false, false, true)}));
    }
    result.Document = report.Finish();
    return result;
}

// The opening sentence is returned even for an empty list, so callers have to check first that
// there are unplaced matches.
QString UnplacedMatchesWarning(const std::vector<TMatch*>& unplaced) {
    QString text = QStringLiteral(
        "These matches found no place in the schedule (their time is none of the day's time slots, or their slot "
        "has no free field) and are listed on the last page:");
    for (TMatch* m : unplaced)
        text += QStringLiteral("\n") + DateTimeDisplayText(m->PlayTime()) + QStringLiteral("  ") + m->DrawName() +
                QStringLiteral(": ") + m->Team1(false, false, true) + QStringLiteral(" - ") + m->Team2(false, false, true);
    return text;
}

}  // namespace orvane::reports
