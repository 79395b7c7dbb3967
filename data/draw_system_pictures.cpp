// Build tool: draws the program's own pictures of the system archive: the country flag pictures
// described in flags.txt into one bitmap ("flags.bmp", the pictures side by side at the positions of
// the countries' picture indexes), the splash picture ("splash.bmp"), the wizards' header pictures
// ("wizard/...wizard.bmp"), the draw wizard's draw-structure pictures ("wizard/draw<code>.bmp"), the
// start page's header, column, logo and file pictures, the court overview's court pictures and the
// lists' pictures ("images/list/<picture number>.png").
// Usage: draw_system_pictures <flags.txt> <output folder>
#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <map>
#include <stdexcept>
#include <vector>

namespace {

// Size of one flag in pixels. The flags lie side by side in one row, so the flag with index 3
// starts at x = 48, and the whole strip is 300 * 16 = 4800 pixels wide.
constexpr int kFlagWidth = 16;
constexpr int kFlagHeight = 11;
// The countries' picture indexes run to 256; room is left for more.
constexpr int kFlagCount = 300;

// One line of the flags file. The meaning of a colour follows from its place: for a cross, disc or
// union the first is the field and the later ones go over it, for bands they run from the top or
// from the left. The drawing functions index Colours without a check and rely on DrawFlag having
// counted them.
struct TFlagDesign {
    QString Kind;
    std::vector<QColor> Colours;
};

// Coordinates count from the cell's own corner, and right and bottom are exclusive. Nothing is
// clipped to the cell, so a right above 16 would paint into the next country's flag.
void FillCell(QImage& image, int cell, int left, int top, int right, int bottom, const QColor& colour) {
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            image.setPixelColor(cell * kFlagWidth + x, y, colour);
}

// Bands of equal size; the last band takes what the division leaves.
void DrawBands(QImage& image, int cell, const std::vector<QColor>& colours, bool horizontal) {
    // Must be at least 1: without colours nothing would be painted, and the strip is not filled
    // beforehand.
    const int n = static_cast<int>(colours.size());
    const int length = horizontal ? kFlagHeight : kFlagWidth;
    for (int i = 0; i < n; ++i) {
        // Both edges are computed from the full length, so a band starts exactly where the one
        // before it ends and no pixel stays unpainted. Three horizontal bands of the 11 rows get
        // rows 0-2, 3-6 and 7-10; three vertical ones of the 16 columns get 5, 5 and 6 columns.
        const int from = i * length / n, to = (i + 1) * length / n;
        if (horizontal)
            FillCell(image, cell, 0, from, kFlagWidth, to, colours[static_cast<size_t>(i)]);
        else
            FillCell(image, cell, from, 0, to, kFlagHeight, colours[static_cast<size_t>(i)]);
    }
}

// The bars reach arm pixels to each side of their centre line, so arm 1 gives bars 3 pixels thick:
// with centreX 5 the upright takes columns 4 to 6. A third colour is optional and adds a one-pixel
// line along the middle of both bars.
void DrawCross(QImage& image, int cell, const TFlagDesign& flag, int centreX, int arm) {
    // Row 5, the true middle of rows 0 to 10.
    const int centreY = kFlagHeight / 2;
    FillCell(image, cell, 0, 0, kFlagWidth, kFlagHeight, flag.Colours[0]);
    FillCell(image, cell, centreX - arm, 0, centreX + arm + 1, kFlagHeight, flag.Colours[1]);
    FillCell(image, cell, 0, centreY - arm, kFlagWidth, centreY + arm + 1, flag.Colours[1]);
    if (flag.Colours.size() > 2) {
        FillCell(image, cell, centreX, 0, centreX + 1, kFlagHeight, flag.Colours[2]);
        FillCell(image, cell, 0, centreY, kFlagWidth, centreY + 1, flag.Colours[2]);
    }
}

void DrawDisc(QImage& image, int cell, const TFlagDesign& flag) {
    FillCell(image, cell, 0, 0, kFlagWidth, kFlagHeight, flag.Colours[0]);
    // The centre is given in pixel positions, (7.5, 5), and the radius is 3.3. The disc therefore
    // covers rows 2 to 8 and, at its widest, columns 5 to 10.
    const double cx = (kFlagWidth - 1) / 2.0, cy = (kFlagHeight - 1) / 2.0, r = kFlagHeight * 0.3;
    for (int y = 0; y < kFlagHeight; ++y)
        for (int x = 0; x < kFlagWidth; ++x)
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r)
                image.setPixelColor(cell * kFlagWidth + x, y, flag.Colours[1]);
}

// The union flag: a white saltire with a thin red one on the field, under a white-edged red cross.
void DrawUnion(QImage& image, int cell, const TFlagDesign& flag) {
    // Painted from back to front: field, diagonals, white cross, red cross. Each layer covers part
    // of the one before, so the order matters.
    FillCell(image, cell, 0, 0, kFlagWidth, kFlagHeight, flag.Colours[0]);
    // Rows per column, 10 / 15, which takes each diagonal from one corner pixel to the opposite
    // one.
    const double slope = double(kFlagHeight - 1) / (kFlagWidth - 1);
    for (int y = 0; y < kFlagHeight; ++y)
        for (int x = 0; x < kFlagWidth; ++x) {
            // Distances to the falling and the rising diagonal, measured straight up or down in
            // rows and not at right angles to the line.
            const double down = std::abs(y - x * slope), up = std::abs(y - (kFlagHeight - 1 - x * slope));
            const double nearest = std::min(down, up);
            // In column 3 the falling diagonal is at row 2: row 2 becomes red, and rows 1 and 3,
            // at distance 1, become white.
            if (nearest <= 1.2)
                image.setPixelColor(cell * kFlagWidth + x, y, nearest <= 0.4 ? flag.Colours[2] : flag.Colours[1]);
        }
    // The width is even and has no middle column, so the upright is an even number of columns
    // wide: white on 6 to 9, red on 7 and 8. The height is odd, so the crossbar is centred on row
    // 5: white on rows 3 to 7, red on 4 to 6.
    const int centreX = kFlagWidth / 2, centreY = kFlagHeight / 2;
    FillCell(image, cell, centreX - 2, 0, centreX + 2, kFlagHeight, flag.Colours[1]);
    FillCell(image, cell, 0, centreY - 2, kFlagWidth, centreY + 3, flag.Colours[1]);
    FillCell(image, cell, centreX - 1, 0, centreX + 1, kFlagHeight, flag.Colours[2]);
    FillCell(image, cell, 0, centreY - 1, kFlagWidth, centreY + 2, flag.Colours[2]);
}

// A country without a picture of its own: a light field with a grey edge.
void DrawPlain(QImage& image, int cell) {
    // The whole cell is painted grey first; the lighter rectangle, one pixel smaller on each side,
    // leaves the edge standing.
    FillCell(image, cell, 0, 0, kFlagWidth, kFlagHeight, QColor(128, 128, 128));
    FillCell(image, cell, 1, 1, kFlagWidth - 1, kFlagHeight - 1, QColor(236, 236, 236));
}

// Chooses the drawing function from the design word. A new design needs a branch here and, if it
// needs other than two colours, an entry in the count below. An exception from here ends the whole
// run through main.
void DrawFlag(QImage& image, int cell, const TFlagDesign& flag) {
    // The fewest colours the chosen function will index. Bands take any number from one up; an
    // unknown word falls under 2, so with a single colour it is reported as having too few colours
    // and not as unknown.
    const size_t needed = flag.Kind == QLatin1String("h") || flag.Kind == QLatin1String("v") ? 1
                          : flag.Kind == QLatin1String("union")                              ? 3
                                                                                             : 2;
    if (flag.Colours.size() < needed)
        throw std::runtime_error("too few colours for flag " + std::to_string(cell));
    if (flag.Kind == QLatin1String("h"))
        DrawBands(image, cell, flag.Colours, true);
    else if (flag.Kind == QLatin1String("v"))
        DrawBands(image, cell, flag.Colours, false);
    else if (flag.Kind == QLatin1String("nordic"))
        DrawCross(image, cell, flag, 5, 1);
    else if (flag.Kind == QLatin1String("cross"))
        DrawCross(image, cell, flag, kFlagWidth / 2, 1);
    else if (flag.Kind == QLatin1String("disc"))
        DrawDisc(image, cell, flag);
    else if (flag.Kind == QLatin1String("union"))
        DrawUnion(image, cell, flag);
    else
        throw std::runtime_error("unknown flag design " + flag.Kind.toStdString());
}

// Reads lines of the form "index design colour [colour ...]" into a map by picture index. Blank
// lines and lines starting with # are skipped; the first malformed line throws with its text. The
// design word is not checked here but in DrawFlag, when the flag is drawn.
std::map<int, TFlagDesign> ReadFlagDesigns(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("cannot read " + fileName.toStdString());
    std::map<int, TFlagDesign> designs;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // Only spaces separate the words, and several in a row count as one; a tab would stay
        // inside a word.
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        bool ok = false;
        const int index = words.value(0).toInt(&ok);
        // The index must fit the strip, as a larger one would never be looked up by main. The
        // count of three words also makes the access to words[1] below valid and ensures at least
        // one colour.
        if (!ok || index < 0 || index >= kFlagCount || words.size() < 3)
            throw std::runtime_error("bad line: " + line.toStdString());
        TFlagDesign design{words[1], {}};
        for (qsizetype i = 2; i < words.size(); ++i) {
            // Colours stand in the file without the leading #, which QColor needs to read them as
            // hexadecimal digits.
            const QColor colour(QLatin1Char('#') + words[i]);
            if (!colour.isValid())
                throw std::runtime_error("bad colour: " + line.toStdString());
            design.Colours.push_back(colour);
        }
        // When an index occurs twice, the later line replaces the earlier one.
        designs[index] = design;
    }
    return designs;
}

// The splash: a playing field under an evening sky, the band at the foot left light for the version
// text the program writes on it.
QImage DrawSplash() {
    // The parts are painted over each other in order: sky over the whole picture, then the field,
    // the ball and the text band.
    constexpr int width = 400, height = 300;
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        // Runs from 0 in the top row to exactly 1 in the bottom row, so the sky goes from (24, 52,
        // 110) to (64, 132, 210).
        const double t = y / double(height - 1);
        const QColor sky(int(24 + 40 * t), int(52 + 80 * t), int(110 + 100 * t));
        for (int x = 0; x < width; ++x)
            image.setPixelColor(x, y, sky);
    }
    // The field in perspective: wider towards the viewer, with its lines.
    const QColor grass(46, 139, 87), line(245, 245, 245);
    for (int y = 120; y < 250; ++y) {
        const double t = (y - 120) / 130.0;
        // Half the field's width in this row: 110 at the top and 189 in the last row, 249. There
        // the field spans columns 11 to 388, which keeps setPixelColor inside the 400 columns; a
        // steeper growth has to respect that limit.
        const int half = int(110 + 80 * t);
        const int left = width / 2 - half, right = width / 2 + half;
        for (int x = left; x < right; ++x) {
            // The outline is 3 pixels thick. The side lines are measured from this row's own left
            // and right, so they follow the slant of the field.
            const bool edge = x < left + 3 || x >= right - 3 || y < 123 || y >= 247;
            const bool middle = y >= 182 && y < 185;
            image.setPixelColor(x, y, edge || middle ? line : grass);
        }
    }
    // The ball above the field.
    const double bx = 300, by = 80, r = 18;
    // Only the square around the ball is visited, columns 282 to 318 and rows 62 to 98; the
    // distance test then cuts out the circle.
    for (int y = int(by - r); y <= int(by + r); ++y)
        for (int x = int(bx - r); x <= int(bx + r); ++x) {
            // The squared distance, compared with squared radii, which saves the root. Pixels from
            // radius 16 to 18 form the darker rim.
            const double d = (x - bx) * (x - bx) + (y - by) * (y - by);
            if (d <= r * r)
                image.setPixelColor(x, y, d >= (r - 2) * (r - 2) ? QColor(200, 170, 20) : QColor(250, 220, 60));
        }
    // The band of the version text.
    for (int y = 255; y < 285; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixelColor(x, y, QColor(230, 235, 240));
    return image;
}

// A wizard's picture: a sheet of paper over a tray, an arrow into the tray (backup), out of it
// (restore), a second sheet beside the first (a copy as a new tournament), or a globe beside the
// sheet (entries from the internet).
enum class TWizardPicture { Backup, Restore, Copy, Internet };

// A globe of meridians and parallels in the rectangle.
void DrawGlobe(QPainter& p, const QRectF& r) {
    // Pen and brush are changed and not restored: the caller gets the painter back with the
    // globe's pen and no brush, so it must set its own before drawing anything more.
    p.setPen(QPen(QColor(24, 82, 160), 1.5));
    p.setBrush(QColor(200, 225, 250));
    p.drawEllipse(r);
    p.setBrush(Qt::NoBrush);
    // An ellipse of half the width inside the circle stands for two meridians; the brush is off by
    // now, or it would cover what lies below.
    p.drawEllipse(r.adjusted(r.width() / 4, 0, -r.width() / 4, 0));
    p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
    p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
    // The outer parallels lie halfway between centre and rim. A circle's chord there is about 0.87
    // of the diameter, which leaves about 0.07 of the width free on each side, hence the factor
    // below.
    const double dy = r.height() / 4;
    p.drawLine(QPointF(r.left() + r.width() * 0.07, r.center().y() - dy), QPointF(r.right() - r.width() * 0.07, r.center().y() - dy));
    p.drawLine(QPointF(r.left() + r.width() * 0.07, r.center().y() + dy), QPointF(r.right() - r.width() * 0.07, r.center().y() + dy));
}

// The band above the publish dialog: a globe and a fading strip.
QImage DrawPublishHeader() {
    QImage image(480, 56, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient fade(0, 0, 480, 0);
    fade.setColorAt(0, QColor(24, 82, 160));
    fade.setColorAt(1, QColor(255, 255, 255));
    p.fillRect(image.rect(), fade);
    p.setRenderHint(QPainter::Antialiasing);
    DrawGlobe(p, QRectF(8, 6, 44, 44));
    // Ended by hand because the returned image is made before a local painter would be destroyed;
    // the other picture functions do the same.
    p.end();
    return image;
}

// All four kinds share the front sheet with its text lines. The second sheet must be painted
// before it to lie behind; globe, tray and arrow come after it to lie on top.
QImage DrawWizardPicture(TWizardPicture Kind) {
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(QColor(255, 255, 255));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor paper(250, 250, 245), edge(90, 100, 120), tray(46, 139, 87), arrow(24, 82, 160);
    p.setPen(QPen(edge, 1.5));
    if (Kind == TWizardPicture::Copy) {
        p.setBrush(QColor(225, 232, 245));
        p.drawRect(QRectF(22, 6, 30, 38));
    }
    p.setBrush(paper);
    p.drawRect(QRectF(12, 12, 30, 38));
    for (int y = 20; y < 44; y += 6)
        p.drawLine(QPointF(17, y), QPointF(37, y));
    // Copy takes neither branch, as its second sheet is already drawn.
    if (Kind == TWizardPicture::Internet) {
        DrawGlobe(p, QRectF(30, 28, 28, 28));
    } else if (Kind != TWizardPicture::Copy) {
        p.setBrush(tray);
        p.drawRect(QRectF(6, 50, 52, 8));
        p.setPen(Qt::NoPen);
        p.setBrush(arrow);
        const bool down = Kind == TWizardPicture::Backup;
        // The arrow as heights: tip of the head, base of the head, far end of the shaft. Downwards
        // the shaft runs from 26 to 34 and the head ends at 48, just above the tray at 50; upwards
        // the shaft runs from 48 to 40 and the head ends at 26.
        const int tip = down ? 48 : 26, base = down ? 34 : 40, back = down ? 26 : 48;
        // The shaft's end lies above the base for the down arrow and below it for the up arrow;
        // min and abs give a rectangle of positive height in both cases.
        p.drawRect(QRectF(47, std::min(base, back), 6, std::abs(base - back)));
        p.drawPolygon(QPolygon({QPoint(42, base), QPoint(58, base), QPoint(50, tip)}));
    }
    p.end();
    return image;
}


// The wizards of the draws and the messages: a draw sheet (bracket lines) beside the sheet of paper,
// a calendar grid (events), or an envelope (messages).
enum class THeaderPicture { Event, MakeDraw, Message };

// Draws the common sheet first and then the sign of the kind over it. The last branch serves
// MakeDraw and would also take a kind added later without a branch of its own.
QImage DrawHeaderPicture(THeaderPicture Kind) {
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(QColor(255, 255, 255));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor edge(90, 100, 120), accent(24, 82, 160), green(46, 139, 87);
    p.setPen(QPen(edge, 1.5));
    p.setBrush(QColor(250, 250, 245));
    p.drawRect(QRectF(8, 8, 40, 48));
    p.setPen(QPen(accent, 2));
    if (Kind == THeaderPicture::Message) {
        p.setBrush(QColor(255, 250, 220));
        p.drawRect(QRectF(22, 30, 36, 24));
        p.drawPolyline(QPolygonF({QPointF(22, 30), QPointF(40, 44), QPointF(58, 30)}));
    } else if (Kind == THeaderPicture::Event) {
        p.setPen(QPen(edge, 1));
        // Five lines each way make a grid of four by four cells, each 8 wide and 9 high, from (12,
        // 16) to (44, 52).
        for (int i = 0; i <= 4; ++i) {
            p.drawLine(QPointF(12, 16 + i * 9), QPointF(44, 16 + i * 9));
            p.drawLine(QPointF(12 + i * 8, 16), QPointF(12 + i * 8, 52));
        }
        // The marked days start one pixel inside their cells, so the grid lines stay visible:
        // second column of the second row, and fourth column of the third row.
        p.fillRect(QRectF(21, 26, 7, 8), green);
        p.fillRect(QRectF(37, 35, 7, 8), accent);
    } else {
        // A bracket of four into two into one.
        for (int i = 0; i < 4; ++i)
            p.drawLine(QPointF(14, 16 + i * 10), QPointF(24, 16 + i * 10));
        // Joins the lines at 16 and 26 and those at 36 and 46; the winners go on at 21 and 41, and
        // the last line at 31 meets the middle of the yellow disc.
        for (int i = 0; i < 2; ++i) {
            p.drawLine(QPointF(24, 16 + i * 20), QPointF(24, 26 + i * 20));
            p.drawLine(QPointF(24, 21 + i * 20), QPointF(34, 21 + i * 20));
        }
        p.drawLine(QPointF(34, 21), QPointF(34, 41));
        p.drawLine(QPointF(34, 31), QPointF(44, 31));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 200, 40));
        p.drawEllipse(QRectF(44, 24, 14, 14));
    }
    p.end();
    return image;
}

// The draw-structure pictures: 440 x 160, the band of the top 20 pixels left free for the names of
// the two stages the wizard writes into it (from 36 to 216 and from 224 to 404).
constexpr int kStructureWidth = 440, kStructureHeight = 160;
// The structures the draw wizard offers (the codes 10, 11, 12, 18 and 19 are not used).
constexpr int kStructureCodes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 13, 14, 15, 16, 17, 20, 21};
// The numbers main draws and uses as file names. Each needs a case in DrawListPicture; without
// one, a fully transparent picture would be written.
constexpr int kListPictures[] = {51, 68, 104, 172, 173};

// A knock-out bracket of Lines first-round lines in the rectangle, rounds from left to right.
void DrawBracket(QPainter& p, const QRectF& r, int Lines) {
    // The number of halvings down to one line: 16 lines give 4 rounds. Lines should be a power of
    // two, because an unpaired last line is dropped when the next round is formed.
    int rounds = 0;
    for (int n = Lines; n > 1; n /= 2)
        ++rounds;
    // One column more than there are rounds, for the winner's line: 16 lines make five columns.
    const double step = r.width() / (rounds + 1);
    std::vector<double> ys;
    for (int i = 0; i < Lines; ++i)
        ys.push_back(r.top() + (i + 0.5) * r.height() / Lines);
    // Draws one column per pass and then replaces ys by the midpoints of its pairs. Four lines in
    // a height of 128 lie at 16, 48, 80 and 112 from the top, then at 32 and 96, then at 64.
    for (int round = 0; round <= rounds; ++round) {
        const double x = r.left() + round * step;
        std::vector<double> next;
        for (size_t i = 0; i < ys.size(); ++i)
            p.drawLine(QPointF(x, ys[i]), QPointF(x + step * 0.8, ys[i]));
        // The winner's line has no partner to be joined with.
        if (round == rounds)
            break;
        for (size_t i = 0; i + 1 < ys.size(); i += 2) {
            // The upright stands at the end of the lines, at 0.8 of the step; the next round
            // starts at the full step, so a small gap separates the rounds.
            p.drawLine(QPointF(x + step * 0.8, ys[i]), QPointF(x + step * 0.8, ys[i + 1]));
            next.push_back((ys[i] + ys[i + 1]) / 2);
        }
        ys = next;
    }
}

// A round-robin table of Size lines: the names' column and one column per opponent, the diagonal
// shaded. Legs above 1 draw that many stacked marks in the played cells.
void DrawRoundRobin(QPainter& p, const QRectF& r, int Size, int Legs = 1) {
    // The names take 35 percent of the width and the opponents share the rest. At 200 by 128 with
    // four lines, that is 70 for the names and cells of 32.5 by 32. Size must not be 0, as it
    // divides both measures.
    const double nameWidth = r.width() * 0.35, cellWidth = (r.width() - nameWidth) / Size, cellHeight = r.height() / Size;
    for (int row = 0; row < Size; ++row)
        for (int col = 0; col < Size; ++col) {
            const QRectF cell(r.left() + nameWidth + col * cellWidth, r.top() + row * cellHeight, cellWidth, cellHeight);
            if (row == col)
                p.fillRect(cell, QColor(200, 205, 215));
            else
                for (int leg = 0; leg < Legs; ++leg) {
                    // Spreads the marks evenly with equal space above and below: two marks in a
                    // cell 32 high lie at about 10.7 and 21.3.
                    const double y = cell.top() + (leg + 1) * cell.height() / (Legs + 1);
                    p.drawLine(QPointF(cell.left() + cell.width() * 0.3, y), QPointF(cell.right() - cell.width() * 0.3, y));
                }
        }
    p.setBrush(Qt::NoBrush);
    for (int row = 0; row <= Size; ++row)
        p.drawLine(QPointF(r.left(), r.top() + row * cellHeight), QPointF(r.right(), r.top() + row * cellHeight));
    // The left border is drawn separately, because the loop below starts its lines after the
    // names' column.
    p.drawLine(QPointF(r.left(), r.top()), QPointF(r.left(), r.bottom()));
    for (int col = 0; col <= Size; ++col)
        p.drawLine(QPointF(r.left() + nameWidth + col * cellWidth, r.top()), QPointF(r.left() + nameWidth + col * cellWidth, r.bottom()));
}

// Groups side by side (in two lines when there are more than four).
void DrawGroups(QPainter& p, const QRectF& r, int Groups, int Size) {
    // Up to four groups share one line; beyond that the upper line takes the odd one, so five or
    // six groups give three per line. Groups must be at least 1, since the results are used as
    // divisors.
    const int perLine = Groups > 4 ? (Groups + 1) / 2 : Groups;
    const int lines = (Groups + perLine - 1) / perLine;
    const double w = r.width() / perLine, h = r.height() / lines;
    // A margin of 3 pixels inside each share keeps neighbouring tables 6 pixels apart.
    for (int g = 0; g < Groups; ++g)
        DrawRoundRobin(p, QRectF(r.left() + (g % perLine) * w + 3, r.top() + (g / perLine) * h + 3, w - 6, h - 6), Size);
}

// An arrow from the first stage to the second.
void DrawStageArrow(QPainter& p, double x, double y) {
    // Saved and restored so that the caller's pen and brush hold for whatever it draws after the
    // arrow.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(46, 139, 87));
    p.drawPolygon(QPolygonF({QPointF(x - 6, y - 8), QPointF(x + 6, y), QPointF(x - 6, y + 8)}));
    p.restore();
}

// Each code in kStructureCodes must have a case here; any other code gives a plain white picture.
// One blue pen serves all the parts, since DrawBracket and DrawRoundRobin draw their lines with
// the pen they are given.
QImage DrawStructurePicture(int Code) {
    QImage image(kStructureWidth, kStructureHeight, QImage::Format_RGB32);
    image.fill(QColor(255, 255, 255));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(24, 82, 160), 1.5));
    // All areas start at 24, below the band of the names, and left and right match the two name
    // spans. The gap between them is centred on 220, and half the height lies at 88, which is
    // where the arrows go.
    const QRectF whole(40, 24, 360, 128), left(36, 24, 180, 128), right(224, 24, 180, 128);
    switch (Code) {
    case 0: DrawBracket(p, whole, 16); break;
    // Codes 1, 5, 13 and 14 show a table of four with one to four marks per cell. Codes 16 and 17
    // need five and six marks and use a table of three, whose cells are higher: about 43 instead
    // of 32.
    case 1: DrawRoundRobin(p, QRectF(120, 24, 200, 128), 4); break;
    case 5: DrawRoundRobin(p, QRectF(120, 24, 200, 128), 4, 2); break;
    case 13: DrawRoundRobin(p, QRectF(120, 24, 200, 128), 4, 3); break;
    case 14: DrawRoundRobin(p, QRectF(120, 24, 200, 128), 4, 4); break;
    case 16: DrawRoundRobin(p, QRectF(120, 24, 200, 128), 3, 5); break;
    case 17: DrawRoundRobin(p, QRectF(120, 24, 200, 128), 3, 6); break;
    case 2:
    case 20:
        DrawGroups(p, left, 4, 3);
        // Code 20 differs from code 2 only in the bracket, eight lines instead of four in the same
        // area.
        DrawBracket(p, right.adjusted(10, 16, 0, -16), Code == 20 ? 8 : 4);
        DrawStageArrow(p, 220, 88);
        break;
    case 3:
        DrawGroups(p, left, 3, 3);
        DrawRoundRobin(p, right.adjusted(20, 24, -10, -24), 3);
        DrawStageArrow(p, 220, 88);
        break;
    case 9:
        DrawGroups(p, left, 2, 4);
        DrawBracket(p, right.adjusted(10, 0, 0, 0), 8);
        DrawStageArrow(p, 220, 88);
        break;
    case 4:
        // The first bracket ends 40 pixels early, at 176, which leaves room for the arrow.
        DrawBracket(p, left.adjusted(0, 8, -40, -8), 8);
        DrawBracket(p, right, 16);
        DrawStageArrow(p, 220, 88);
        break;
    case 6:
        DrawBracket(p, QRectF(40, 24, 360, 70), 8);
        DrawBracket(p, QRectF(40, 100, 270, 52), 4);
        break;
    case 7:
        DrawBracket(p, QRectF(40, 24, 200, 128), 8);
        DrawBracket(p, QRectF(250, 24, 150, 60), 4);
        DrawBracket(p, QRectF(250, 92, 150, 60), 4);
        break;
    case 8: DrawBracket(p, QRectF(40, 24, 200, 128), 16); break;
    case 15:
        DrawBracket(p, QRectF(40, 24, 360, 128), 32);
        break;
    case 21:
        DrawBracket(p, QRectF(40, 24, 360, 76), 8);
        // The second bracket gets a red pen to set it apart. The pen is not set back, so anything
        // added after it in this case would be red too.
        p.setPen(QPen(QColor(190, 60, 40), 1.5));
        DrawBracket(p, QRectF(100, 106, 300, 46), 4);
        break;
    default: break;
    }
    p.end();
    return image;
}

// The start page: the header across the top (101 pixels above the content), the left column's
// strip repeated downwards and its bottom, the maker's logo and the picture of a tournament file.
QImage DrawStartHeader() {
    QImage image(1200, 96, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient fade(0, 0, 0, 96);
    fade.setColorAt(0, QColor(17, 139, 202));
    fade.setColorAt(1, QColor(0, 70, 158));
    p.fillRect(image.rect(), fade);
    p.fillRect(QRect(0, 88, 1200, 8), QColor(229, 229, 229));
    p.setRenderHint(QPainter::Antialiasing);
    // The pen is partly transparent, so the gradient shows through the rings.
    p.setPen(QPen(QColor(255, 255, 255, 70), 3));
    // The rings grow faster in width than in height, from 20 by 20 to 160 by 110 in radius. The
    // outer ones run past the picture's edges and are cut off there.
    for (int i = 0; i < 6; ++i)
        p.drawEllipse(QPointF(1050, 40), 20.0 + i * 28, 20.0 + i * 18);
    p.end();
    return image;
}

// The strip looks the same in each row, so it can be repeated downwards without visible seams. The
// right border lies in column 243, the last one; Bottom adds the closing line along the lowest
// row.
QImage DrawLeftColumn(int Height, bool Bottom) {
    QImage image(244, Height, QImage::Format_RGB32);
    image.fill(QColor(243, 246, 250));
    QPainter p(&image);
    p.setPen(QColor(229, 229, 229));
    p.drawLine(243, 0, 243, Height - 1);
    if (Bottom)
        p.drawLine(0, Height - 1, 243, Height - 1);
    p.end();
    return image;
}

QImage DrawLogo() {
    QImage image(160, 48, QImage::Format_RGB32);
    image.fill(QColor(255, 255, 255));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 170, 20), 2));
    p.setBrush(QColor(250, 220, 60));
    p.drawEllipse(QRectF(6, 6, 36, 36));
    p.setPen(QPen(QColor(24, 82, 160), 3));
    // A small bracket beside the ball.
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(54, 9 + i * 10), QPointF(80, 9 + i * 10));
    // The pairs are joined at x = 80 and their winners, at 14 and 34, at x = 104. The last line
    // lies at 24, level with the centre of the ball.
    p.drawLine(QPointF(80, 9), QPointF(80, 19));
    p.drawLine(QPointF(80, 29), QPointF(80, 39));
    p.drawLine(QPointF(80, 14), QPointF(104, 14));
    p.drawLine(QPointF(80, 34), QPointF(104, 34));
    p.drawLine(QPointF(104, 14), QPointF(104, 34));
    p.drawLine(QPointF(104, 24), QPointF(150, 24));
    p.end();
    return image;
}

QImage DrawFilePicture() {
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(QColor(255, 255, 255));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The outline leaves out the upper right corner, from (20, 2) to (26, 8); the two lines drawn
    // after it complete the fold.
    QPainterPath sheet;
    sheet.moveTo(6, 2);
    sheet.lineTo(20, 2);
    sheet.lineTo(26, 8);
    sheet.lineTo(26, 30);
    sheet.lineTo(6, 30);
    sheet.closeSubpath();
    p.setPen(QPen(QColor(90, 100, 120), 1));
    p.setBrush(QColor(250, 250, 245));
    p.drawPath(sheet);
    p.drawLine(QPointF(20, 2), QPointF(20, 8));
    p.drawLine(QPointF(20, 8), QPointF(26, 8));
    p.setPen(QPen(QColor(17, 139, 202), 1.5));
    DrawBracket(p, QRectF(9, 11, 14, 16), 4);
    p.end();
    return image;
}

// A court seen from above, 32 x 32; the busy picture goes over it: two players on the court.
QImage DrawCourt() {
    // The format has an alpha channel, so the margin around the court stays transparent.
    // Antialiasing is left off to keep the one-pixel lines sharp.
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.fillRect(QRect(2, 1, 28, 30), QColor(46, 139, 87));
    p.setPen(QColor(245, 245, 245));
    // A one-pixel outline reaches one pixel beyond the rectangle's width and height, so this one
    // ends at column 27 and row 28; the cross lines below therefore run from 4 to 27.
    p.drawRect(QRect(4, 3, 23, 25));
    p.drawLine(4, 16, 27, 16);
    p.drawLine(16, 8, 16, 24);
    p.drawLine(4, 8, 27, 8);
    p.drawLine(4, 24, 27, 24);
    p.end();
    return image;
}

// Has the same size as the court picture and is transparent outside the players, so it can be laid
// over it without an offset. The players stand at rows 8 and 24, on either side of the line at row
// 16.
QImage DrawCourtBusy() {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 30, 20), 1));
    p.setBrush(QColor(224, 96, 64));
    p.drawEllipse(QRectF(12, 4, 8, 8));
    p.setBrush(QColor(40, 110, 200));
    p.drawEllipse(QRectF(12, 20, 8, 8));
    p.end();
    return image;
}

// The lists' pictures, 16 x 16: a man (172) and a woman (173), a team (68), an official (51), a memo
// (104).
void DrawPerson(QPainter& p, double x, const QColor& colour, bool skirt) {
    // The figure takes about 10 pixels in width from x and rows 1 to 15. The painter is left
    // without a pen and with the clothes' brush, so callers must set a pen before drawing
    // outlines.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 200, 160));
    p.drawEllipse(QRectF(x + 2.5, 1, 5, 5));
    p.setBrush(colour);
    if (skirt)
        p.drawPolygon(QPolygonF({QPointF(x + 5, 6.5), QPointF(x + 9.5, 15), QPointF(x + 0.5, 15)}));
    else
        p.drawRoundedRect(QRectF(x + 1.5, 6.5, 7, 8.5), 2, 2);
}

QImage DrawListPicture(int Number) {
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    switch (Number) {
    case 172: DrawPerson(p, 3, QColor(40, 110, 200), false); break;
    case 173: DrawPerson(p, 3, QColor(210, 60, 110), true); break;
    case 68:
        // The right-hand figure comes first, so the left one covers it where the two overlap by a
        // pixel.
        DrawPerson(p, 6, QColor(40, 110, 200), false);
        DrawPerson(p, 0, QColor(46, 139, 87), false);
        break;
    case 51:
        DrawPerson(p, 3, QColor(30, 30, 30), false);
        // The badge has no outline, because DrawPerson has switched the pen off.
        p.setBrush(QColor(250, 220, 60));
        p.drawRect(QRectF(10, 8, 4, 5));
        break;
    case 104:
        p.setPen(QPen(QColor(120, 110, 60), 1));
        p.setBrush(QColor(255, 245, 160));
        // The edges lie on half pixels, so that with antialiasing the one-pixel outline fills
        // whole pixels instead of spreading faintly over two.
        p.drawRect(QRectF(2.5, 1.5, 11, 13));
        for (int y = 5; y <= 11; y += 3)
            p.drawLine(QPointF(4.5, y), QPointF(11.5, y));
        break;
    default: break;
    }
    p.end();
    return image;
}

// Folder must end with a slash, as the name is simply appended. The name may contain subfolders,
// which are created when absent, and its suffix decides the file format.
void Save(const QImage& Image, const QString& Folder, const QString& Name) {
    const QString path = Folder + Name;
    QDir().mkpath(QFileInfo(path).path());
    if (!Image.save(path))
        throw std::runtime_error("cannot write " + Name.toStdString());
}

}  // namespace

// Returns 0 when all pictures are written, 2 for a wrong number of arguments and 1 after an
// exception. The run stops at the first failure, and the files written up to then stay.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <flags.txt> <output folder>\n", argv[0]);
        return 2;
    }
    try {
        const std::map<int, TFlagDesign> designs = ReadFlagDesigns(QString::fromLocal8Bit(argv[1]));
        // Not filled first, since each of the 300 cells is painted completely in the loop below.
        // Errors in the flags file surface here or earlier, before any file is written.
        QImage image(kFlagWidth * kFlagCount, kFlagHeight, QImage::Format_RGB32);
        for (int cell = 0; cell < kFlagCount; ++cell) {
            const auto found = designs.find(cell);
            if (found == designs.end())
                DrawPlain(image, cell);
            else
                DrawFlag(image, cell, found->second);
        }
        // The output folder itself must already exist: flags.bmp and splash.bmp are saved before
        // any folder is created.
        const QString folder = QString::fromLocal8Bit(argv[2]) + QLatin1Char('/');
        if (!image.save(folder + QStringLiteral("flags.bmp"), "BMP"))
            throw std::runtime_error("cannot write flags.bmp");
        if (!DrawSplash().save(folder + QStringLiteral("splash.bmp"), "BMP"))
            throw std::runtime_error("cannot write splash.bmp");
        // Needed because the loop below calls QImage::save directly, which creates no folders; the
        // later pictures go through Save.
        QDir().mkpath(folder + QStringLiteral("wizard"));
        const std::pair<const char*, TWizardPicture> wizards[] = {{"wizard/backupwizard.bmp", TWizardPicture::Backup},
                                                                  {"wizard/restorewizard.bmp", TWizardPicture::Restore},
                                                                  {"wizard/importwizard.bmp", TWizardPicture::Copy},
                                                                  {"wizard/internetentrywizard.bmp", TWizardPicture::Internet}};
        for (const auto& [name, kind] : wizards)
            if (!DrawWizardPicture(kind).save(folder + QString::fromLatin1(name), "BMP"))
                throw std::runtime_error(std::string("cannot write ") + name);
        Save(DrawPublishHeader(), folder, QStringLiteral("images/header_publish.bmp"));
        Save(DrawHeaderPicture(THeaderPicture::Event), folder, QStringLiteral("wizard/eventwizard.bmp"));
        Save(DrawHeaderPicture(THeaderPicture::MakeDraw), folder, QStringLiteral("wizard/makedrawwizard.bmp"));
        Save(DrawHeaderPicture(THeaderPicture::Message), folder, QStringLiteral("wizard/messagewizard.bmp"));
        // The code becomes part of the file name, such as wizard/draw13.bmp for code 13.
        for (const int code : kStructureCodes)
            Save(DrawStructurePicture(code), folder, QStringLiteral("wizard/draw%1.bmp").arg(code));
        Save(DrawStartHeader(), folder, QStringLiteral("images/header_bg.bmp"));
        Save(DrawLeftColumn(8, false), folder, QStringLiteral("images/leftcolumn_bg.bmp"));
        Save(DrawLeftColumn(20, true), folder, QStringLiteral("images/leftcolumn_bottom_bg.bmp"));
        Save(DrawLogo(), folder, QStringLiteral("images/logo.bmp"));
        Save(DrawFilePicture(), folder, QStringLiteral("images/bkwfile_32.bmp"));
        // Both court pictures are written as PNG, which keeps their transparent pixels.
        Save(DrawCourt(), folder, QStringLiteral("images/court.png"));
        Save(DrawCourtBusy(), folder, QStringLiteral("images/courtbusy.png"));
        for (const int number : kListPictures)
            Save(DrawListPicture(number), folder, QStringLiteral("images/list/%1.png").arg(number));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "draw_system_pictures: %s\n", e.what());
        return 1;
    }
    return 0;
}
