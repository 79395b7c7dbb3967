// Build tool: draws the program's own pictures of the system archive: the country flag pictures
// described in flags.txt into one bitmap ("flags.bmp", the pictures side by side at the positions of
// the countries' picture indexes), the splash picture ("splash.bmp") and the pictures of the File
// menu's wizards ("wizard/backupwizard.bmp", "wizard/restorewizard.bmp", "wizard/importwizard.bmp").
// Usage: draw_system_pictures <flags.txt> <output folder>
#include <QColor>
#include <QFile>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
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

constexpr int kFlagWidth = 16;
constexpr int kFlagHeight = 11;
// The countries' picture indexes run to 256; room is left for more.
constexpr int kFlagCount = 300;

struct TFlagDesign {
    QString Kind;
    std::vector<QColor> Colours;
};

void FillCell(QImage& image, int cell, int left, int top, int right, int bottom, const QColor& colour) {
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            image.setPixelColor(cell * kFlagWidth + x, y, colour);
}

// Bands of equal size; the last band takes what the division leaves.
void DrawBands(QImage& image, int cell, const std::vector<QColor>& colours, bool horizontal) {
    const int n = static_cast<int>(colours.size());
    const int length = horizontal ? kFlagHeight : kFlagWidth;
    for (int i = 0; i < n; ++i) {
        const int from = i * length / n, to = (i + 1) * length / n;
        if (horizontal)
            FillCell(image, cell, 0, from, kFlagWidth, to, colours[static_cast<size_t>(i)]);
        else
            FillCell(image, cell, from, 0, to, kFlagHeight, colours[static_cast<size_t>(i)]);
    }
}

void DrawCross(QImage& image, int cell, const TFlagDesign& flag, int centreX, int arm) {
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
    const double cx = (kFlagWidth - 1) / 2.0, cy = (kFlagHeight - 1) / 2.0, r = kFlagHeight * 0.3;
    for (int y = 0; y < kFlagHeight; ++y)
        for (int x = 0; x < kFlagWidth; ++x)
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r)
                image.setPixelColor(cell * kFlagWidth + x, y, flag.Colours[1]);
}

// A country without a picture of its own: a light field with a grey edge.
void DrawPlain(QImage& image, int cell) {
    FillCell(image, cell, 0, 0, kFlagWidth, kFlagHeight, QColor(128, 128, 128));
    FillCell(image, cell, 1, 1, kFlagWidth - 1, kFlagHeight - 1, QColor(236, 236, 236));
}

void DrawFlag(QImage& image, int cell, const TFlagDesign& flag) {
    const size_t needed = flag.Kind == QLatin1String("h") || flag.Kind == QLatin1String("v") ? 1 : 2;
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
    else
        throw std::runtime_error("unknown flag design " + flag.Kind.toStdString());
}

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
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        bool ok = false;
        const int index = words.value(0).toInt(&ok);
        if (!ok || index < 0 || index >= kFlagCount || words.size() < 3)
            throw std::runtime_error("bad line: " + line.toStdString());
        TFlagDesign design{words[1], {}};
        for (qsizetype i = 2; i < words.size(); ++i) {
            const QColor colour(QLatin1Char('#') + words[i]);
            if (!colour.isValid())
                throw std::runtime_error("bad colour: " + line.toStdString());
            design.Colours.push_back(colour);
        }
        designs[index] = design;
    }
    return designs;
}

// The splash: a playing field under an evening sky, the band at the foot left light for the version
// text the program writes on it.
QImage DrawSplash() {
    constexpr int width = 400, height = 300;
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        const double t = y / double(height - 1);
        const QColor sky(int(24 + 40 * t), int(52 + 80 * t), int(110 + 100 * t));
        for (int x = 0; x < width; ++x)
            image.setPixelColor(x, y, sky);
    }
    // The field in perspective: wider towards the viewer, with its lines.
    const QColor grass(46, 139, 87), line(245, 245, 245);
    for (int y = 120; y < 250; ++y) {
        const double t = (y - 120) / 130.0;
        const int half = int(110 + 80 * t);
        const int left = width / 2 - half, right = width / 2 + half;
        for (int x = left; x < right; ++x) {
            const bool edge = x < left + 3 || x >= right - 3 || y < 123 || y >= 247;
            const bool middle = y >= 182 && y < 185;
            image.setPixelColor(x, y, edge || middle ? line : grass);
        }
    }
    // The ball above the field.
    const double bx = 300, by = 80, r = 18;
    for (int y = int(by - r); y <= int(by + r); ++y)
        for (int x = int(bx - r); x <= int(bx + r); ++x) {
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
    p.setPen(QPen(QColor(24, 82, 160), 1.5));
    p.setBrush(QColor(200, 225, 250));
    p.drawEllipse(r);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(r.adjusted(r.width() / 4, 0, -r.width() / 4, 0));
    p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
    p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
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
    p.end();
    return image;
}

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
    if (Kind == TWizardPicture::Internet) {
        DrawGlobe(p, QRectF(30, 28, 28, 28));
    } else if (Kind != TWizardPicture::Copy) {
        p.setBrush(tray);
        p.drawRect(QRectF(6, 50, 52, 8));
        p.setPen(Qt::NoPen);
        p.setBrush(arrow);
        const bool down = Kind == TWizardPicture::Backup;
        const int tip = down ? 48 : 26, base = down ? 34 : 40, back = down ? 26 : 48;
        p.drawRect(QRectF(47, std::min(base, back), 6, std::abs(base - back)));
        p.drawPolygon(QPolygon({QPoint(42, base), QPoint(58, base), QPoint(50, tip)}));
    }
    p.end();
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <flags.txt> <output folder>\n", argv[0]);
        return 2;
    }
    try {
        const std::map<int, TFlagDesign> designs = ReadFlagDesigns(QString::fromLocal8Bit(argv[1]));
        QImage image(kFlagWidth * kFlagCount, kFlagHeight, QImage::Format_RGB32);
        for (int cell = 0; cell < kFlagCount; ++cell) {
            const auto found = designs.find(cell);
            if (found == designs.end())
                DrawPlain(image, cell);
            else
                DrawFlag(image, cell, found->second);
        }
        const QString folder = QString::fromLocal8Bit(argv[2]) + QLatin1Char('/');
        if (!image.save(folder + QStringLiteral("flags.bmp"), "BMP"))
            throw std::runtime_error("cannot write flags.bmp");
        if (!DrawSplash().save(folder + QStringLiteral("splash.bmp"), "BMP"))
            throw std::runtime_error("cannot write splash.bmp");
        QDir().mkpath(folder + QStringLiteral("wizard"));
        const std::pair<const char*, TWizardPicture> wizards[] = {{"wizard/backupwizard.bmp", TWizardPicture::Backup},
                                                                  {"wizard/restorewizard.bmp", TWizardPicture::Restore},
                                                                  {"wizard/importwizard.bmp", TWizardPicture::Copy},
                                                                  {"wizard/internetentrywizard.bmp", TWizardPicture::Internet}};
        for (const auto& [name, kind] : wizards)
            if (!DrawWizardPicture(kind).save(folder + QString::fromLatin1(name), "BMP"))
                throw std::runtime_error(std::string("cannot write ") + name);
        QDir().mkpath(folder + QStringLiteral("images"));
        if (!DrawPublishHeader().save(folder + QStringLiteral("images/header_publish.bmp"), "BMP"))
            throw std::runtime_error("cannot write images/header_publish.bmp");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "draw_system_pictures: %s\n", e.what());
        return 1;
    }
    return 0;
}
