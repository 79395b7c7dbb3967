// What the court overview computes without painting: the tiles of the courts (w + 6 pixels wide,
// lines of as many as fit, at most four lines shown), the court under a point, the texts of the
// balloon for a court (with the minutes to the start from an injected clock) and where the balloon
// goes so that it stays on the screen with its pointer above the tile.
#pragma once

#include "base/date_time.h"
#include "model/core/tournament.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

namespace orvane {

struct TCourtTileLayout {
    int ImageWidth = 32;
    int ImageHeight = 32;
    int Border = 4;
    int TilesPerLine(int controlWidth) const;
    // The lines of tiles for that many courts, at most four.
    int Lines(int courts, int controlWidth) const;
    int ControlHeight(int courts, int controlWidth) const;
    // The tile of the court at that place (0-based) in collection order.
    QRect TileRect(int index, int controlWidth) const;
};

// Writes every court's ItemRect from the layout.
void LayoutCourtTiles(TTournament& tournament, const TCourtTileLayout& layout, int controlWidth);
// The court whose tile holds the point (courts tried in collection order); none when no tile does.
TCourt* CourtAt(TTournament* tournament, QPoint point);
// The label of a tile: the name, or the 1-based position when the name is empty.
QString CourtTileLabel(const TCourt* court, int index);

// The three lines of the balloon: title, pairing, time line.
struct TCourtHintTexts {
    QString S1, S2, S3;
};
// A rubber on court replaces the match's texts; without match or rubber all are empty.
TCourtHintTexts CourtHintTexts(TCourt* court, TDateTime now);

// The balloon's place for a tile corner in screen coordinates: the bubble's centre 16 pixels right of
// the corner and its bottom 2 pixels above; off the left screen edge it moves to the edge and XOffset
// (0 or negative) moves the pointer back above the tile.
struct TBalloonPlace {
    QRect Rect;
    int XOffset = 0;
};
TBalloonPlace PlaceBalloon(QPoint tileCorner, QSize hint, int screenLeft);
// The seven corners of the bubble: a rectangle H - 10 high with a pointer 20 wide and 10 high.
std::vector<QPoint> BubblePolygon(int width, int height, int xOffset);

}  // namespace orvane
