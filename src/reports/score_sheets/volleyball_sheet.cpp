// The volleyball sheet: a portrait form with the squash sheet's header (the sets counted in its games
// box, the referee alone in its bottom row), five set columns of thirty numbered point rows a side, and
// the signatures of the referee and both sides.
#include "reports/score_sheets/score_sheet_component.h"
#include "reports/score_sheets/score_sheet_geometry.h"

namespace orvane::reports {

void TQRTelFormulier::PrintVolleyball(TSheetCanvas& c) const {
    PrintSquashHeader(c, true);

    c.SetPen(1);
    c.SetFont(6);
    const QString side1 = SideText(T1P1, T1P2), side2 = SideText(T2P1, T2P2);
    const int sideFlags = Qt::AlignHCenter | Qt::AlignVCenter | (IsDoubles ? 0 : Qt::TextSingleLine);
    for (int k = 0; k < 5; ++k) {
        const double x0 = 370 * k;
        c.SetPen(6);
        c.Rect(x0, 550, x0 + 370, 2350);
        c.SetPen(3);
        c.Line(x0 + 185, 600, x0 + 185, 2350);
        c.SetFont(6);
        c.TextIn(x0, 550, x0 + 370, 600, QStringLiteral("Set #") + QString::number(k + 1), kSheetCentred);
        c.TextIn(x0, 600, x0 + 185, 650, side1, sideFlags);
        c.TextIn(x0 + 185, 600, x0 + 370, 650, side2, sideFlags);
        c.TextIn(x0, 650, x0 + 185, 700, QStringLiteral("   A   "), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine);
        c.TextIn(x0 + 185, 650, x0 + 370, 700, QStringLiteral("   B   "), Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine);
        c.SetPen(1);
        for (int j = 0; j < 30; ++j) {
            const double top = VolleyballRowTop(j), bottom = VolleyballRowTop(j + 1);
            c.Line(x0, bottom, x0 + 370, bottom);
            const QString number = QString::number(j + 1);
            c.TextIn(x0, top, x0 + 185, bottom, number, kSheetCentred);
            c.TextIn(x0 + 185, top, x0 + 370, bottom, number, kSheetCentred);
        }
    }
    c.SetPen(4);
    for (double y : {600, 650, 750})
        c.Line(0, y, 1850, y);

    // The signatures.
    c.SetFont(8);
    const int top = Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine;
    c.TextIn(0, 2450, 500, 2550, QStringLiteral("Referee Signature"), top);
    c.TextIn(675, 2450, 1175, 2550, side1, top);
    c.TextIn(1350, 2450, 1850, 2550, side2, top);
    for (double x : {0, 675, 1350})
        c.Line(x, 2550, x + 500, 2550);
}

}  // namespace orvane::reports
