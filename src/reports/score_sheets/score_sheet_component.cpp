/*
 * Picks the drawing routine for the sport and holds small helpers that the sheets draw with. Print
 * wraps the caller's item list and the origin in one canvas and hands it to the routine, which
 * reads the component's fields but cannot change them, so they must be filled beforehand.
 */
#include "reports/score_sheets/score_sheet_component.h"

#include "archive/program_folder.h"
#include "model/core/enumerations.h"
#include "reports/report_tools.h"

namespace orvane::reports {

TQRTelFormulier::TQRTelFormulier() {
    // No separator is added here, so the folder text has to end with one.
    HeaderLogo = ProgramFolder() + QStringLiteral("scoresheetheader.jpg");
    FooterLogo = ProgramFolder() + QStringLiteral("scoresheetfooter.jpg");
}

void TQRTelFormulier::Print(std::vector<TReportItem>& items, QPointF origin) const {
    TSheetCanvas c(items, origin);
    switch (Sport) {
    case spTennis: PrintTennis(c); break;
    case spSquash: PrintSquash(c); break;
    case spBadminton: PrintBadminton(c); break;
    case spTableTennis: PrintTableTennis(c); break;
    case spVolleyball: PrintVolleyball(c); break;
    default: break;
    }
}

QColor TQRTelFormulier::ShadingColor(int shading) {
    switch (shading) {
    case 1: return kLightGrey;
    case 2: return kSilver;
    case 3: return QColor(0x80, 0x80, 0x80);
    default: return Qt::white;
    }
}

QString TQRTelFormulier::SideText(const QString& player1, const QString& player2) {
    return player2.isEmpty() ? player1 : player1 + QLatin1Char('\n') + player2;
}

void TQRTelFormulier::DrawDots(TSheetCanvas& c, const QString& text, double y, double xEnd, double xStart) {
    c.TextAt(xStart, y, text);
    double x = xStart + c.TextWidth(text);
    const double dot = c.TextWidth(QStringLiteral("."));
    // With a width of zero the loop below would never reach xEnd.
    if (dot <= 0)
        return;
    // One run of dots: as many as fit while the pen is left of the end.
    QString dots;
    // The last dot may pass xEnd by less than its own width: with x 100, xEnd 130 and dots 8 wide,
    // they start at 100, 108, 116 and 124, and the last ends at 132.
    for (double at = x; at < xEnd; at += dot)
        dots += QLatin1Char('.');
    c.TextAt(x, y, dots);
}

void TQRTelFormulier::PrintTournamentLogo(TSheetCanvas& c) const {
    if (TournamentLogo.trimmed().isEmpty())
        return;
    // A picture that cannot be read is left out.
    c.PictureFit(LoadReportPicture(TournamentLogo), 0, 0, 300, 270);
}

QString LocationCaption(int scoreSheetInfo) {
    switch (scoreSheetInfo) {
    case 2: return QStringLiteral(" County");
    case 3: return QStringLiteral(" State");
    case 4: return QStringLiteral(" Club");
    default: return QStringLiteral(" Country");
    }
}

}  // namespace orvane::reports
