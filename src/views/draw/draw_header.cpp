// The printed header of a draw view: the standard header (tournament name, draw name, date, web site,
// the program's title, club) or one of two boxed form headers with fixed Dutch captions, chosen by
// HeaderType. The footer paints the same.
#include "views/draw/orvane_draw.h"

#include "model/core/tournament.h"
#include "model/core/tournament_information.h"
#include "model/events/event.h"
#include "model/reference/date_display.h"
#include "model/venues/tournament_day.h"

#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace orvane {

namespace {

struct THeaderTexts {
    QString TournamentName, Website, ClubName, Category, Location, PlayingDates, Logo;
    const QByteArray* LogoPicture = nullptr;
    int TournamentType = 0;
    int MaxAge = 0;
    int FirstYear = 0;  // 0 without tournament days
};

void SetSize(QPainter& p, int size, bool bold = false) {
    QFont f = p.font();
    f.setPointSize(size);
    f.setBold(bold);
    p.setFont(f);
}

int TextHeight(QPainter& p) { return QFontMetrics(p.font()).height(); }
int TextWidth(QPainter& p, const QString& s) { return QFontMetrics(p.font()).horizontalAdvance(s); }

// Lowers the font size by 1 while the text is wider than width and the size is above 8.
void FitSize(QPainter& p, const QString& text, int width) {
    while (TextWidth(p, text) > width && p.font().pointSize() > 8)
        SetSize(p, p.font().pointSize() - 1, p.font().bold());
}

void TextAt(QPainter& p, int x, int y, const QString& text) {
    p.drawText(QRect(x, y, 10000, 10000), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

void TextIn(QPainter& p, const QRect& r, Qt::Alignment a, const QString& text) {
    p.drawText(r, a | Qt::AlignVCenter | Qt::TextSingleLine, text);
}

// The logo from the tournament's logo file, or (allowPicture) its stored picture; false when none is drawn.
bool DrawLogo(QPainter& p, const THeaderTexts& h, int x, int y, int side, bool allowPicture) {
    QImage image;
    const QString file = h.Logo.trimmed();
    if (!file.isEmpty()) {
        if (!QFile::exists(file) || !image.load(file))
            return false;
    } else if (allowPicture && h.LogoPicture && !h.LogoPicture->isEmpty()) {
        if (!image.loadFromData(*h.LogoPicture))
            return false;
    } else {
        return false;
    }
    TCustomOrvaneTable::DrawPictureFit(p, image, x, y, side, side);
    return true;
}

void BottomRow(QPainter& p, const THeaderTexts& h, const QString& title, const QRect& row) {
    TextIn(p, row, Qt::AlignRight, h.Website + QStringLiteral(" "));
    TextIn(p, row, Qt::AlignHCenter, title);
    TextIn(p, row, Qt::AlignLeft, QStringLiteral(" ") + h.ClubName);
}

}  // namespace

void TOrvaneDraw::PaintHeaderToCanvas(QPainter& painter, int Xoffset, int Yoffset, int AWidth, int AHeight) {
    PaintHeader(painter, Xoffset, Yoffset, AWidth, AHeight);
}

void TOrvaneDraw::PaintFooterToCanvas(QPainter& painter, int Xoffset, int Yoffset, int AWidth, int AHeight) {
    PaintHeader(painter, Xoffset, Yoffset, AWidth, AHeight);
}

void TOrvaneDraw::PaintHeader(QPainter& p, int X, int Y, int AWidth, int AHeight) {
    if (!FDraw)
        return;
    THeaderTexts h;
    if (TTournament* t = Tournament()) {
        if (t->TournamentInformation)
            h.TournamentName = t->TournamentInformation->TournamentName();
        h.Website = t->Settings.Website;
        h.ClubName = t->ClubName;
        h.Category = t->Settings.Category;
        h.Location = t->Settings.Location;
        h.PlayingDates = t->PlayingDates();
        h.Logo = t->Settings.Logo;
        h.LogoPicture = &t->LogoPicture();
        h.TournamentType = t->Settings.TournamentType;
        if (t->TournamentDays().Count() > 0)
            h.FirstYear = t->TournamentDays().Items(0)->Date().ToQDate().year();
    }
    if (FDraw->Event())
        h.MaxAge = FDraw->Event()->MaxAge();
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black));
    const QString drawName = DrawName();
    if (FHeaderType == 1 || FHeaderType == 2) {
        SetSize(p, 8);
        const int H = TextHeight(p) + 2;
        int W = AWidth;
        if (FHeaderType == 1) {
            if (DrawLogo(p, h, X + AWidth - 6 * H, Y, 6 * H, false))
                W = AWidth - 6 * H;
            const int C1 = X + W / 3, C2 = X + (2 * W) / 3, R = X + W;
            p.drawRect(QRect(QPoint(X, Y), QPoint(R, Y + 5 * H)));
            p.drawLine(X, Y + 2 * H, R, Y + 2 * H);
            p.drawLine(C1, Y, C1, Y + 2 * H);
            p.drawLine(C2, Y, C2, Y + 2 * H);
            SetSize(p, 8);
            TextAt(p, X, Y, QStringLiteral(" ") + h.TournamentName);
            TextAt(p, C1, Y + H, QStringLiteral("  ") + h.PlayingDates);
            if (!h.Category.isEmpty())
                TextIn(p, QRect(QPoint(C2, Y + H), QPoint(R, Y + 2 * H)), Qt::AlignHCenter, h.Category);
            SetSize(p, 6);
            TextAt(p, C1, Y, QStringLiteral(" Datum Toernooi"));
            TextAt(p, C2, Y, QStringLiteral(" Toernooicategorie"));
            p.drawLine(X, Y + 4 * H, R, Y + 4 * H);
            p.drawLine(C1, Y + 2 * H, C1, Y + 4 * H);
            p.drawLine(C2, Y + 2 * H, C2, Y + 4 * H);
            TextAt(p, X, Y + 2 * H, QStringLiteral(" Plaats"));
            TextAt(p, C1, Y + 2 * H, QStringLiteral(" Leeftijdscategorie"));
            TextAt(p, C2, Y + 2 * H, QStringLiteral(" Geboortejaren"));
            SetSize(p, 8);
            if (!h.Location.isEmpty())
                TextIn(p, QRect(QPoint(X, Y + 3 * H), QPoint(C1, Y + 4 * H)), Qt::AlignHCenter, h.Location);
            TextIn(p, QRect(QPoint(C1, Y + 3 * H), QPoint(C2, Y + 4 * H)), Qt::AlignHCenter, drawName);
            if (h.MaxAge > 0 && h.FirstYear > 0)
                TextIn(p, QRect(QPoint(C2, Y + 3 * H), QPoint(R, Y + 4 * H)), Qt::AlignHCenter,
                       QStringLiteral("%1, %2 en later").arg(h.FirstYear - h.MaxAge).arg(h.FirstYear - h.MaxAge + 1));
            BottomRow(p, h, ApplicationTitle, QRect(QPoint(X, Y + 4 * H), QPoint(R, Y + 5 * H)));
        } else {
            p.drawRect(QRect(QPoint(X, Y), QPoint(X + AWidth, Y + 6 * H)));
            if (DrawLogo(p, h, X + AWidth - 6 * H, Y, 6 * H, false)) {
                p.drawLine(X + AWidth - 1, Y, X + AWidth - 1, Y + 6 * H);
                W = AWidth - 6 * H;
                p.drawLine(X + W - 1, Y, X + W - 1, Y + 6 * H);
            }
            const int R = X + W;
            p.drawLine(X, Y + H, R, Y + H);
            SetSize(p, 8, true);
            TextIn(p, QRect(QPoint(X, Y), QPoint(R, Y + H)), Qt::AlignRight, drawName + QStringLiteral(" "));
            SetSize(p, 8);
            TextIn(p, QRect(QPoint(X, Y), QPoint(R, Y + H)), Qt::AlignLeft, QStringLiteral(" ") + h.TournamentName);
            p.drawLine(X, Y + 3 * H, R, Y + 3 * H);
            p.drawLine(X + W / 3, Y + H, X + W / 3, Y + 3 * H);
            p.drawLine(X + (2 * W) / 3, Y + H, X + (2 * W) / 3, Y + 3 * H);
            SetSize(p, 6);
            TextAt(p, X, Y + H, QStringLiteral(" Datum Toernooi"));
            TextAt(p, X + W / 3, Y + H, QStringLiteral(" Week"));
            SetSize(p, 8);
            TextAt(p, X + (2 * W) / 3, Y + 2 * H, QStringLiteral(" Dames/Heren NRt ........ sterren"));
            p.drawLine(X, Y + 5 * H, R, Y + 5 * H);
            p.drawLine(X + W / 2, Y + 3 * H, X + W / 2, Y + 5 * H);
            SetSize(p, 6);
            TextAt(p, X, Y + 3 * H, QStringLiteral(" Datum ranglijst acceptatie"));
            TextAt(p, X + W / 2, Y + 3 * H, QStringLiteral(" Datum ranglijst plaatsing"));
            SetSize(p, 8);
            BottomRow(p, h, ApplicationTitle, QRect(QPoint(X, Y + 5 * H), QPoint(R, Y + 6 * H)));
        }
        p.restore();
        return;
    }
    // The standard header on rows of U pixels.
    const int U = (AHeight - 10) / 6;
    int titleSize = 0, smallSize = 0;
    SetSize(p, 32);
    while (TextHeight(p) + 2 > U && p.font().pointSize() > 1) {
        SetSize(p, p.font().pointSize() - 1);
        if (titleSize == 0 && TextHeight(p) + 2 < 2 * U)
            titleSize = p.font().pointSize();
        if (smallSize == 0 && TextHeight(p) + 2 <= U)
            smallSize = p.font().pointSize();
    }
    if (titleSize == 0)
        titleSize = 16;
    if (smallSize == 0)
        smallSize = 8;
    int W = AWidth;
    if (DrawLogo(p, h, X + AWidth - 6 * U, Y, 6 * U, true))
        W = AWidth - 6 * U;
    const QString name = QStringLiteral(" ") + h.TournamentName;
    SetSize(p, titleSize, true);
    FitSize(p, name, W);
    TextAt(p, X, Y, name);
    if (h.TournamentType == 1) {
        SetSize(p, 6);
        const QString initials = QStringLiteral("Paraaf:") + QString(40, QLatin1Char(' '));
        p.drawText(QRect(QPoint(X, Y), QPoint(X + W, Y + 4 * U)), Qt::AlignRight | Qt::AlignBottom | Qt::TextSingleLine,
                   initials);
    }
    const int bandTop = Y + qRound(2.5 * U), bandBottom = Y + 5 * U;
    p.drawLine(X, bandBottom, X + W - 1, bandBottom);
    SetSize(p, titleSize);
    const QString band = QStringLiteral(" ") + drawName;
    FitSize(p, band, W);
    p.drawText(QRect(QPoint(X, bandTop), QPoint(X + W, bandBottom)), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, band);
    SetSize(p, smallSize);
    TextIn(p, QRect(QPoint(X, Y + 4 * U), QPoint(X + W, Y + 5 * U)), Qt::AlignRight,
           DateTimeDisplayText(TDateTime::FromQDateTime(QDateTime::currentDateTime())) + QStringLiteral(" "));
    BottomRow(p, h, ApplicationTitle, QRect(QPoint(X, Y + 5 * U), QPoint(X + W, Y + 6 * U)));
    p.drawLine(X, Y + 6 * U, X + W, Y + 6 * U);
    p.restore();
}

}  // namespace orvane
