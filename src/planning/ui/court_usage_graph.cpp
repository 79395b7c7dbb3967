/*
 * Draws one day's court use as a graph: faint bars and a step line for the used courts, a grey
 * step line for the available ones, over a time axis and a value axis. Changing the courts or the
 * location has the tournament count again, while changing the day or the slot just repaints.
 * PaintGraph reads the counts from the day's slots, turns them into pixel positions once, and
 * draws in layers from the grid up to the shade over the chosen slot. The scale, value lines and
 * time labels are worked out by free functions that need no widget.
 */
#include "planning/ui/court_usage_graph.h"

#include "planning/court_use_pass.h"
#include "planning/ui/orvane_grid.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <climits>
#include <cmath>

namespace orvane {

namespace {

// Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int Round(double v) { return static_cast<int>(std::nearbyint(v)); }

const QColor kGridLine = grid::FromBGR(0xF4EAD9);
const QColor kUsed = grid::FromBGR(0xBB7D11);
const QColor kUsedNoneLeft = grid::FromBGR(0x28B45A);
const QColor kUsedLineNoneLeft = grid::FromBGR(0x82CE82);
const QColor kOverbooked = grid::FromBGR(0x8080FF);
const QColor kAvailable = grid::FromBGR(0x7F7F7F);

}  // namespace

// Rounds the highest count up to a whole number of steps: 13 has step 2 and maximum 14, 23 has
// step 5 and maximum 25. Zero or less counts as 1, so the maximum can be divided by.
TGraphScale GraphScale(int highest) {
    TGraphScale s;
    const int m = std::max(highest, 1);
    s.Step = m <= 10 ? 1 : m <= 20 ? 2 : 5;
    s.Maximum = (m + s.Step - 1) / s.Step * s.Step;
    return s;
}

// Goes down from the maximum and leaves out values whose text would run into the last one kept.
// With maximum 10, step 1, 6 pixels a court and text 14 high, 9 and 8 lie 6 and 12 pixels below 10
// and are skipped; 7, at 18, is kept, then 4 and 1.
std::vector<int> GraphValueLines(const TGraphScale& scale, double unit, int bottom, int textHeight) {
    std::vector<int> values;
    int previous = 0;
    for (int v = scale.Maximum; v >= 1; v -= scale.Step) {
        const int y = bottom - Round(v * unit);
        if (!values.empty() && y - previous < textHeight)
            continue;
        values.push_back(v);
        previous = y;
    }
    return values;
}

// The three lists must be equally long. A text wider than its slot starts at the slot's left edge
// and runs on to the right, and labels it would cover are dropped: with slots 20 wide and texts of
// 30, the first ends at 30, the second starts at 20 and is left out, the third starts at 40 and is
// drawn.
std::vector<TGraphLabel> PlaceGraphLabels(const std::vector<int>& x0, const std::vector<int>& x1,
                                          const std::vector<int>& textWidths) {
    std::vector<TGraphLabel> labels(x0.size());
    // Lower than any position, so the first label is drawn.
    int previousRight = INT_MIN;
    for (std::size_t i = 0; i < x0.size(); ++i) {
        TGraphLabel& l = labels[i];
        l.Left = x0[i];
        l.Centred = textWidths[i] <= x1[i] - x0[i];
        l.Right = l.Centred ? x1[i] : x0[i] + textWidths[i];
        l.Drawn = l.Left >= previousRight;
        if (l.Drawn)
            previousRight = l.Right;
    }
    return labels;
}

TCourtUsageGraph::TCourtUsageGraph(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TCourtUsageGraph::SetTournament(TTournament* value) {
    FTournament = value;
    UpdatePlanCourts(nullptr, nullptr);
}

void TCourtUsageGraph::UpdatePlanCourts(TLocation* location, TCourt* court) {
    SelectPlanCourts(FPlanCourts, FTournament, location, court);
    Recalculate();
}

void TCourtUsageGraph::SetLocation(TLocation* value) {
    FLocation = value;
    UpdatePlanCourts(value, nullptr);
}

// The counts cover the tournament, not one day, so another day needs a repaint but no new count.
void TCourtUsageGraph::SetTournamentDay(TTournamentDay* value) {
    FTournamentDay = value;
    update();
}

void TCourtUsageGraph::SetTournamentTime(TTournamentTime* value) {
    FTournamentTime = value;
    update();
}

void TCourtUsageGraph::Recalculate() {
    if (FTournament)
        FTournament->CalculateCourtAvailability(FPlanCourts, FLocation, FinishedUsed);
    update();
}

void TCourtUsageGraph::paintEvent(QPaintEvent*) {
    // The flag keeps a paint started during this one from entering again. It is cleared on the
    // last line, so no return may be added in between.
    if (!isVisible() || PaintBusy)
        return;
    PaintBusy = true;
    QPainter painter(this);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.state |= QStyle::State_Sunken;
    frame.lineWidth = 2;
    style()->drawPrimitive(QStyle::PE_Frame, &frame, &painter, this);
    const QRect inner = rect().adjusted(2, 2, -2, -2);
    if (inner.width() > 0 && inner.height() > 0) {
        QImage image(inner.size(), QImage::Format_RGB32);
        QPainter p(&image);
        // A painter on an image does not take over the widget's font, and PaintGraph measures its
        // margins with the painter's.
        p.setFont(font());
        PaintGraph(p, QRect(QPoint(0, 0), inner.size()));
        p.end();
        painter.drawImage(inner.topLeft(), image);
    }
    PaintBusy = false;
}

void TCourtUsageGraph::PaintGraph(QPainter& p, const QRect& area) {
    p.fillRect(area, clWindow);
    // Found anew on each paint; it stays null when the chosen slot is not one of this day's.
    FShadedArea = QRect();
    const QFontMetrics fm(p.font());
    const int textHeight = fm.height();
    const int left = area.left() + fm.horizontalAdvance(QStringLiteral("0000"));
    const int bottom = area.top() + area.height() - Round(1.5 * textHeight);
    const int right = area.left() + area.width() - 10;
    const int top = area.top() + 5;
    if (!FTournament || !FTournamentDay)
        return;
    TTournamentTimes& times = FTournamentDay->TournamentTimes();
    // At least 1, so that a day without slots does not divide by zero; the loops below then do not
    // run and the axes shrink to the left edge.
    const int n = std::max(times.Count(), 1);
    const double w = double(right - left) / n;
    const int mode = FTournament->Settings.CourtAvailability;
    int highest = 1;
    for (TTournamentTime* slot : times) {
        // In mode 2 the scale follows the used courts alone: a count of 3 raises it to 4.
        // Otherwise it covers available and used courts, so that an overbooked slot still fits.
        if (mode == 2) {
            if (highest < slot->PlanCourtsUsed())
                highest = slot->PlanCourtsUsed() + 1;
            if (highest < slot->TotalCourtsUsed())
                highest = slot->TotalCourtsUsed() + 1;
        } else {
            highest = std::max({highest, slot->PlanCourtsAvailable(), slot->PlanCourtsUsed()});
        }
    }
    const TGraphScale scale = GraphScale(highest);
    const double u = double(bottom - top) / scale.Maximum;
    const int count = times.Count();
    std::vector<int> x0(count), x1(count), ya(count), yu(count), widths(count);
    // Both edges come from the same formula, so a slot ends exactly where the next begins: three
    // slots over 100 pixels have edges at 0, 33, 67 and 100. Pixel rows grow downwards, hence the
    // subtraction from bottom.
    for (int s = 0; s < count; ++s) {
        x0[s] = left + Round(s * w);
        x1[s] = left + Round((s + 1) * w);
        ya[s] = bottom - Round(times[s]->PlanCourtsAvailable() * u);
        yu[s] = bottom - Round(times[s]->PlanCourtsUsed() * u);
        widths[s] = fm.horizontalAdvance(times[s]->AsString());
    }
    const int end = count > 0 ? x1[count - 1] : left;
    const std::vector<int> values = GraphValueLines(scale, u, bottom, textHeight);
    p.setPen(QPen(kGridLine, 1));
    for (int v : values) {
        const int y = bottom - Round(v * u);
        p.drawLine(left, y, end, y);
    }
    for (int s = 0; s < count; ++s)
        p.drawLine(x0[s], top, x0[s], bottom);
    p.drawLine(end, top, end, bottom);
    // 2 is overbooked, 1 is none left, 0 is courts still free.
    auto state = [&](int s) {
        const int free = times[s]->PlanCourtsFree();
        return free < 0 ? 2 : free == 0 ? 1 : 0;
    };
    // The bars, faint: a constant alpha of 25.
    p.save();
    p.setOpacity(25 / 255.0);
    for (int s = 0; s < count; ++s) {
        const QColor colour = state(s) == 2 ? kOverbooked : state(s) == 1 ? kUsedNoneLeft : kUsed;
        p.fillRect(QRect(QPoint(x0[s], yu[s]), QPoint(x1[s], bottom)), colour);
    }
    p.restore();
    // Available courts: a grey step line.
    p.setPen(QPen(kAvailable, 3));
    // At each slot after the first an upright joins the former level to the new one.
    for (int s = 0; s < count; ++s) {
        if (s > 0)
            p.drawLine(x0[s], ya[s - 1], x0[s], ya[s]);
        p.drawLine(x0[s], ya[s], x1[s], ya[s]);
    }
    // Used courts: a step line coloured by each slot's state; a rise takes the new slot's colour.
    auto usedColour = [&](int s) {
        return state(s) == 2 ? kOverbooked : state(s) == 1 ? kUsedLineNoneLeft : kUsed;
    };
    for (int s = 0; s < count; ++s) {
        if (s > 0 && yu[s] != yu[s - 1]) {
            // A smaller y is a higher count. From 2 used to 5 the upright takes the second slot's
            // colour; from 5 down to 2 it keeps the first's.
            p.setPen(QPen(usedColour(yu[s] < yu[s - 1] ? s : s - 1), 2));
            p.drawLine(x0[s], yu[s - 1], x0[s], yu[s]);
        }
        p.setPen(QPen(usedColour(s), 2));
        // Starts one pixel early, so that the corner with the two-pixel upright is closed.
        p.drawLine(s > 0 ? x0[s] - 1 : x0[s], yu[s], x1[s], yu[s]);
    }
    // The time axis.
    p.setPen(QPen(clBlack, 1));
    const std::vector<TGraphLabel> labels = PlaceGraphLabels(x0, x1, widths);
    for (int s = 0; s < count; ++s) {
        p.drawLine(x0[s], bottom, x0[s], bottom + 3);
        if (labels[s].Drawn)
            p.drawText(QRect(QPoint(labels[s].Left, bottom), QPoint(labels[s].Right, area.bottom())),
                       (labels[s].Centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter, times[s]->AsString());
        if (times[s] == FTournamentTime)
            FShadedArea = QRect(QPoint(x0[s], top), QPoint(x1[s], bottom));
    }
    p.drawLine(end, bottom, end, bottom + 3);
    p.drawLine(left, bottom, end, bottom);
    // The value axis.
    for (int v : values) {
        // The same rounding as for the grid lines, so tick and line meet. The trailing spaces hold
        // the number clear of the tick.
        const int y = bottom - Round(v * u);
        p.drawLine(left - 3, y, left, y);
        p.drawText(QRect(QPoint(0, y - 10), QPoint(left, y + 10)), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(v) + QStringLiteral("  "));
    }
    p.drawLine(left, bottom, left, top);
    // Shaded last, at about a quarter black, so that the chosen slot's lines and bars show
    // through.
    if (!FShadedArea.isNull()) {
        p.save();
        p.setOpacity(63 / 255.0);
        p.fillRect(FShadedArea, clBlack);
        p.restore();
    }
}

}  // namespace orvane
