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

// Everything the painting needs from the tournament and event. Without them the texts stay empty
// and the numbers 0, so the drawing code needs no null tests of its own.
struct THeaderTexts {
    QString TournamentName, Website, ClubName, Category, Location, PlayingDates, Logo;
    // Points at the tournament's own picture, not a copy, so it may be used just while the header
    // is painted.
    const QByteArray* LogoPicture = nullptr;
    int TournamentType = 0;
    int MaxAge = 0;
    int FirstYear = 0;  // 0 without tournament days
};

// Leaving out bold switches it off, so a call with a size alone also ends an earlier bold run.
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
    // Keeps the bold setting. A text that is still too wide at size 8 is drawn at that size and
    // runs past width, and a font that starts at 8 or less is not changed.
    while (TextWidth(p, text) > width && p.font().pointSize() > 8)
        SetSize(p, p.font().pointSize() - 1, p.font().bold());
}

void TextAt(QPainter& p, int x, int y, const QString& text) {
    // The large rectangle gives just the top left corner a meaning: the text is neither wrapped
    // nor fitted to the form box it starts in.
    p.drawText(QRect(x, y, 10000, 10000), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

void TextIn(QPainter& p, const QRect& r, Qt::Alignment a, const QString& text) {
    p.drawText(r, a | Qt::AlignVCenter | Qt::TextSingleLine, text);
}

// The logo from the tournament's logo file, or (allowPicture) its stored picture; false when none is drawn.
bool DrawLogo(QPainter& p, const THeaderTexts& h, int x, int y, int side, bool allowPicture) {
    QImage image;
    // A logo file name takes precedence over the stored picture. When that file is missing or
    // cannot be read the result is false, without a second try with the picture. Callers narrow
    // their text area on true alone.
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
    // The three texts share one rectangle and differ in alignment alone, so nothing keeps long
    // ones from meeting.
    TextIn(p, row, Qt::AlignRight, h.Website + QStringLiteral(" "));
    TextIn(p, row, Qt::AlignHCenter, title);
    TextIn(p, row, Qt::AlignLeft, QStringLiteral(" ") + h.ClubName);
}

}  // namespace

void TOrvaneDraw::PaintHeaderToCanvas(QPainter& painter, int xoffset, int yoffset, int aWidth, int aHeight) {
    PaintHeader(painter, xoffset, yoffset, aWidth, aHeight);
}

void TOrvaneDraw::PaintFooterToCanvas(QPainter& painter, int xoffset, int yoffset, int aWidth, int aHeight) {
    PaintHeader(painter, xoffset, yoffset, aWidth, aHeight);
}

void TOrvaneDraw::PaintHeader(QPainter& p, int x, int y, int aWidth, int aHeight) {
    // Without a draw nothing is painted, not even the frame, and the painter is left untouched.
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
        // The year of the first day in the list. With no days it stays 0, which suppresses the
        // birth years below.
        if (t->TournamentDays().Count() > 0)
            h.FirstYear = t->TournamentDays().Items(0)->Date().ToQDate().year();
    }
    if (FDraw->Event())
        h.MaxAge = FDraw->Event()->MaxAge();
    // The pen, brush and font changes below must not reach the caller. Both ways out from here,
    // the return after the form headers and the end of the method, need their own restore.
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black));
    const QString drawName = DrawName();
    if (FHeaderType == 1 || FHeaderType == 2) {
        SetSize(p, 8);
        // The form headers measure their rows by the 8 point font, with 2 pixels to spare, and do
        // not use aHeight. A text height of 13 gives rows of 15: the first form is 75 pixels high,
        // the second 90.
        const int H = TextHeight(p) + 2;
        int W = aWidth;
        if (FHeaderType == 1) {
            // The logo is a square of six rows at the right edge. When it is drawn the form ends
            // at its left side, so W must be settled before the column positions are worked out.
            if (DrawLogo(p, h, x + aWidth - 6 * H, y, 6 * H, false))
                W = aWidth - 6 * H;
            // Divides the width left over into thirds: with x = 0 and W = 600 the lines stand at
            // 200 and 400.
            const int C1 = x + W / 3, C2 = x + (2 * W) / 3, R = x + W;
            p.drawRect(QRect(QPoint(x, y), QPoint(R, y + 5 * H)));
            p.drawLine(x, y + 2 * H, R, y + 2 * H);
            p.drawLine(C1, y, C1, y + 2 * H);
            p.drawLine(C2, y, C2, y + 2 * H);
            // Each box holds a small caption in its upper row and the value at size 8 in its lower
            // row, hence the changes between 8 and 6.
            SetSize(p, 8);
            TextAt(p, x, y, QStringLiteral(" ") + h.TournamentName);
            TextAt(p, C1, y + H, QStringLiteral("  ") + h.PlayingDates);
            if (!h.Category.isEmpty())
                TextIn(p, QRect(QPoint(C2, y + H), QPoint(R, y + 2 * H)), Qt::AlignHCenter, h.Category);
            SetSize(p, 6);
            TextAt(p, C1, y, QStringLiteral(" Datum Toernooi"));
            TextAt(p, C2, y, QStringLiteral(" Toernooicategorie"));
            p.drawLine(x, y + 4 * H, R, y + 4 * H);
            p.drawLine(C1, y + 2 * H, C1, y + 4 * H);
            p.drawLine(C2, y + 2 * H, C2, y + 4 * H);
            TextAt(p, x, y + 2 * H, QStringLiteral(" Plaats"));
            TextAt(p, C1, y + 2 * H, QStringLiteral(" Leeftijdscategorie"));
            TextAt(p, C2, y + 2 * H, QStringLiteral(" Geboortejaren"));
            SetSize(p, 8);
            if (!h.Location.isEmpty())
                TextIn(p, QRect(QPoint(x, y + 3 * H), QPoint(C1, y + 4 * H)), Qt::AlignHCenter, h.Location);
            // The draw's name serves as the value under the age category caption.
            TextIn(p, QRect(QPoint(C1, y + 3 * H), QPoint(C2, y + 4 * H)), Qt::AlignHCenter, drawName);
            // Needs both the age limit and the first day's year. For a first year of 2024 and a
            // limit of 12 it prints "2012, 2013 en later".
            if (h.MaxAge > 0 && h.FirstYear > 0)
                TextIn(p, QRect(QPoint(C2, y + 3 * H), QPoint(R, y + 4 * H)), Qt::AlignHCenter,
                       QStringLiteral("%1, %2 en later").arg(h.FirstYear - h.MaxAge).arg(h.FirstYear - h.MaxAge + 1));
            BottomRow(p, h, ApplicationTitle, QRect(QPoint(x, y + 4 * H), QPoint(R, y + 5 * H)));
        } else {
            // Here the outer frame spans the whole width, logo included, where the first form
            // stops short of the logo.
            p.drawRect(QRect(QPoint(x, y), QPoint(x + aWidth, y + 6 * H)));
            if (DrawLogo(p, h, x + aWidth - 6 * H, y, 6 * H, false)) {
                p.drawLine(x + aWidth - 1, y, x + aWidth - 1, y + 6 * H);
                W = aWidth - 6 * H;
                // W has just been reduced, so this line separates the text from the logo; the line
                // before it stands at the outer edge.
                p.drawLine(x + W - 1, y, x + W - 1, y + 6 * H);
            }
            const int R = x + W;
            p.drawLine(x, y + H, R, y + H);
            SetSize(p, 8, true);
            // The draw name and the tournament name share the top row, from the right and from the
            // left. Just this row and the bottom one carry data; the boxes between have fixed
            // captions alone.
            TextIn(p, QRect(QPoint(x, y), QPoint(R, y + H)), Qt::AlignRight, drawName + QStringLiteral(" "));
            SetSize(p, 8);
            TextIn(p, QRect(QPoint(x, y), QPoint(R, y + H)), Qt::AlignLeft, QStringLiteral(" ") + h.TournamentName);
            p.drawLine(x, y + 3 * H, R, y + 3 * H);
            p.drawLine(x + W / 3, y + H, x + W / 3, y + 3 * H);
            p.drawLine(x + (2 * W) / 3, y + H, x + (2 * W) / 3, y + 3 * H);
            SetSize(p, 6);
            TextAt(p, x, y + H, QStringLiteral(" Datum Toernooi"));
            TextAt(p, x + W / 3, y + H, QStringLiteral(" Week"));
            SetSize(p, 8);
            TextAt(p, x + (2 * W) / 3, y + 2 * H, QStringLiteral(" Dames/Heren NRt ........ sterren"));
            p.drawLine(x, y + 5 * H, R, y + 5 * H);
            p.drawLine(x + W / 2, y + 3 * H, x + W / 2, y + 5 * H);
            SetSize(p, 6);
            TextAt(p, x, y + 3 * H, QStringLiteral(" Datum ranglijst acceptatie"));
            TextAt(p, x + W / 2, y + 3 * H, QStringLiteral(" Datum ranglijst plaatsing"));
            SetSize(p, 8);
            BottomRow(p, h, ApplicationTitle, QRect(QPoint(x, y + 5 * H), QPoint(R, y + 6 * H)));
        }
        p.restore();
        return;
    }
    // The standard header on rows of U pixels.
    const int U = (aHeight - 10) / 6;
    // 0 means that no size has been found yet, so the loop below records the first, and therefore
    // largest, size that passes each test.
    int titleSize = 0, smallSize = 0;
    SetSize(p, 32);
    // Goes down from 32 points until a line fits one row, noting two sizes on the way. With
    // aHeight 130, U is 20: the title takes the first size with a text height below 38 and the
    // small text the first at 18 or less.
    while (TextHeight(p) + 2 > U && p.font().pointSize() > 1) {
        SetSize(p, p.font().pointSize() - 1);
        if (titleSize == 0 && TextHeight(p) + 2 < 2 * U)
            titleSize = p.font().pointSize();
        if (smallSize == 0 && TextHeight(p) + 2 <= U)
            smallSize = p.font().pointSize();
    }
    // Reached when no size passed the test, for instance when 32 points fit one row at once and
    // the loop did not run. A very tall header therefore gets 16 and 8.
    if (titleSize == 0)
        titleSize = 16;
    if (smallSize == 0)
        smallSize = 8;
    int W = aWidth;
    // Unlike the form headers, this one also accepts the stored picture when no logo file is
    // named.
    if (DrawLogo(p, h, x + aWidth - 6 * U, y, 6 * U, true))
        W = aWidth - 6 * U;
    const QString name = QStringLiteral(" ") + h.TournamentName;
    SetSize(p, titleSize, true);
    // W already leaves out the logo, so a long tournament name is made smaller before it reaches
    // the picture.
    FitSize(p, name, W);
    TextAt(p, x, y, name);
    // Tournament type 1 alone gets this line, set at the bottom right of the upper four rows.
    if (h.TournamentType == 1) {
        SetSize(p, 6);
        const QString initials = QStringLiteral("Paraaf:") + QString(40, QLatin1Char(' '));
        p.drawText(QRect(QPoint(x, y), QPoint(x + W, y + 4 * U)), Qt::AlignRight | Qt::AlignBottom | Qt::TextSingleLine,
                   initials);
    }
    // The draw name's band runs from two and a half rows down to the end of the fifth. With U = 15
    // and y = 0 that is 38 to 75.
    const int bandTop = y + qRound(2.5 * U), bandBottom = y + 5 * U;
    p.drawLine(x, bandBottom, x + W - 1, bandBottom);
    SetSize(p, titleSize);
    const QString band = QStringLiteral(" ") + drawName;
    FitSize(p, band, W);
    p.drawText(QRect(QPoint(x, bandTop), QPoint(x + W, bandBottom)), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, band);
    // The moment of painting, not a date of the tournament, in the band's last row. The draw name
    // was fitted to the full W, so the two share that space.
    SetSize(p, smallSize);
    TextIn(p, QRect(QPoint(x, y + 4 * U), QPoint(x + W, y + 5 * U)), Qt::AlignRight,
           DateTimeDisplayText(TDateTime::FromQDateTime(QDateTime::currentDateTime())) + QStringLiteral(" "));
    BottomRow(p, h, ApplicationTitle, QRect(QPoint(x, y + 5 * U), QPoint(x + W, y + 6 * U)));
    p.drawLine(x, y + 6 * U, x + W, y + 6 * U);
    p.restore();
}

}  // namespace orvane
