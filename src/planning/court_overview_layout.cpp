/*
 * Places court tiles in a grid, finds the court under a point and prepares the text and shape of
 * its hint balloon. LayoutCourtTiles stores each tile's rectangle in its court, and CourtAt tests
 * those stored rectangles, so the layout must run again after the width or the courts change.
 * PlaceBalloon returns an offset that BubblePolygon needs to keep the pointer on its target.
 */
#include "planning/court_overview_layout.h"

#include "model/reference/date_display.h"

#include <algorithm>
#include <cmath>

namespace orvane {

int TCourtTileLayout::TilesPerLine(int controlWidth) const {
    // At least 1, even for a very narrow control, because the callers divide by this number.
    return std::max(1, (controlWidth - 2 * Border) / (ImageWidth + 6));
}

int TCourtTileLayout::Lines(int courts, int controlWidth) const {
    const int p = TilesPerLine(controlWidth);
    // Rounds up: 11 courts at 5 a line give (11 + 4) / 5 = 3 lines. The cap of 4 limits the height
    // only; TileRect goes on placing tiles below the fourth line.
    return std::min(4, (courts + p - 1) / p);
}

int TCourtTileLayout::ControlHeight(int courts, int controlWidth) const {
    const int lines = Lines(courts, controlWidth);
    return lines * (ImageHeight + 2 * Border) + Border + 6 * (lines - 1);
}

QRect TCourtTileLayout::TileRect(int index, int controlWidth) const {
    const int p = TilesPerLine(controlWidth);
    const int x = Border + (index % p) * (ImageWidth + 6);
    const int y = Border + (index / p) * (ImageHeight + 2 * Border + 6);
    return QRect(x, y, ImageWidth + 6, ImageHeight);
}

void LayoutCourtTiles(TTournament& tournament, const TCourtTileLayout& layout, int controlWidth) {
    int i = 0;
    for (TCourt* c : tournament.Courts()) {
        const QRect r = layout.TileRect(i++, controlWidth);
        // The right and bottom edges are computed because QRect::right() is left + width - 1.
        // CourtAt treats them as exclusive, so a point on the seam of two touching tiles belongs
        // to one court.
        c->ItemRect = {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    }
}

TCourt* CourtAt(TTournament* tournament, QPoint point) {
    if (!tournament)
        return nullptr;
    for (TCourt* c : tournament->Courts()) {
        const TCourt::TRect& r = c->ItemRect;
        if (point.x() >= r.Left && point.x() < r.Right && point.y() >= r.Top && point.y() < r.Bottom)
            return c;
    }
    return nullptr;
}

QString CourtTileLabel(const TCourt* court, int index) {
    return court->Name().isEmpty() ? QString::number(index + 1) : court->Name();
}

namespace {

QString StartLine(TDateTime start, TDateTime now) {
    // Without a start (a field in play from before starts were kept) there are no minutes to tell.
    if (start.IsZero())
        return QString();
    // Whole minutes, counted from milliseconds so that 25 minutes are not 24.99.
    const long long ms = std::llround((now.Value - start.Value) * 86400000.0);
    // Division drops the started minute: 25 minutes 59 seconds show as 25.
    const int minutes = static_cast<int>(ms / 60000);
    // A match started on an earlier day (a field kept overnight) names that day before the time.
    const bool today = std::floor(start.Value) == std::floor(now.Value);
    const QString when = today ? TimeDisplayText(start) : DayDateText(start) + QLatin1Char(' ') + TimeDisplayText(start);
    return QStringLiteral("Start:") + QLatin1Char(' ') + when + QLatin1Char(' ') + QStringLiteral("(%1 minutes)").arg(minutes);
}

QString JoinedNames(std::initializer_list<TPlayer*> players) {
    QStringList names;
    for (TPlayer* p : players)
        if (p)
            names << p->FLName();
    return names.join(QLatin1Char('+'));
}

}  // namespace

TCourtHintTexts CourtHintTexts(TCourt* court, TDateTime now) {
    TCourtHintTexts t;
    if (!court)
        return t;
    if (TMatch* m = court->Match()) {
        TEvent* event = m->Draw() ? m->Draw()->Event() : nullptr;
        t.S1 = event ? event->FullName() : QString();
        t.S2 = m->Team1(false, false, true) + QStringLiteral(" - ") + m->Team2(false, false, true);
        t.S3 = StartLine(m->StartTime(), now);
    }
    // When the court has a sub-match too, its texts replace all three set above.
    if (TSubMatch* s = court->SubMatch()) {
        TMatch* m = s->Match();
        const QString side1 = JoinedNames({s->Team1Player1(), s->Team1Player2(), s->Team1Player3()});
        const QString side2 = JoinedNames({s->Team2Player1(), s->Team2Player2(), s->Team2Player3()});
        t.S1 = m && m->Draw() ? m->Draw()->DrawName() + QStringLiteral(" - ") + m->RoundName() : QString();
        t.S2 = m ? m->Team1(false, false, true) + QStringLiteral(" - ") + m->Team2(false, false, true) : QString();
        t.S3 = s->MatchTypeName() + QStringLiteral(" : ") + side1 + QStringLiteral(" - ") + side2;
        if (const QString start = StartLine(s->StartTime(), now); !start.isEmpty())
            t.S3 += QStringLiteral("\r\n") + start;
    }
    return t;
}

TBalloonPlace PlaceBalloon(QPoint corner, QSize hint, int screenLeft) {
    TBalloonPlace place;
    QRect r(0, 0, hint.width(), hint.height());
    // Centres the balloon 16 pixels right of the corner and ends it 2 above. With corner x 100,
    // width 300 and screenLeft 0, left is -34, so XOffset becomes -34 and the balloon moves to 0.
    r.translate(corner.x() - hint.width() / 2 + 16, corner.y() - hint.height() - 2);
    if (r.left() < screenLeft) {
        place.XOffset = r.left() - screenLeft;
        r.moveLeft(screenLeft);
    }
    place.Rect = r;
    return place;
}

std::vector<QPoint> BubblePolygon(int w, int h, int xOffset) {
    // The shift puts the tip back on target: in that example 150 - 34 = 116, which is the corner's
    // 100 + 16.
    const int c = w / 2 + xOffset;
    return {{0, 0}, {w, 0}, {w, h - 10}, {c + 10, h - 10}, {c, h}, {c - 10, h - 10}, {0, h - 10}};
}

}  // namespace orvane
