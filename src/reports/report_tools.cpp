#include "reports/report_tools.h"

#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QImageReader>

#include <cmath>

namespace orvane::reports {

double PixelsToMM(int pixels) { return pixels / 96.0 * 25.4; }

double PixelsToUnits(int pixels) { return PixelsToMM(pixels) * kUnitsPerMM; }

int ScreenScaled(int pixels, double screenDpi) {
    return static_cast<int>(std::nearbyint(pixels * (screenDpi / 96.0)));
}

namespace {

// A device of 254 dots to the inch: one pixel is one report unit.
const QImage& MeasureDevice() {
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(10000);
        image.setDotsPerMeterY(10000);
        return image;
    }();
    return device;
}

QFontMetricsF Metrics(const TReportFont& f) { return QFontMetricsF(ReportQFont(f), &MeasureDevice()); }

}  // namespace

double TextWidth(const QString& text, const TReportFont& font) { return Metrics(font).horizontalAdvance(text); }

double TextHeight(const QString& text, const TReportFont& font) {
    Q_UNUSED(text);
    return Metrics(font).height();
}

double TextBlockHeight(const QString& text, const TReportFont& font, double width) {
    const QFontMetricsF metrics = Metrics(font);
    const QRectF r = metrics.boundingRect(QRectF(0, 0, std::max(1.0, width), 1e7), Qt::TextWordWrap, text);
    return std::max(metrics.height(), r.height());
}

double FitPointSize(const QString& text, const TReportFont& font, double width, double floor) {
    TReportFont f = font;
    while (f.PointSize > floor && TextWidth(text, f) > width)
        f.PointSize = std::max(floor, f.PointSize - 1);
    return f.PointSize;
}

bool TextFitWidth(std::vector<TReportItem>& items, const QString& text, const TReportFont& font, const QRectF& rect,
                  int flags, double floor) {
    if (text.isEmpty())
        return false;
    TReportItem item;
    item.Kind = TReportItemKind::Text;
    item.Rect = rect;
    item.Text = text;
    item.Font = font;
    item.Font.PointSize = FitPointSize(text, font, rect.width(), floor);
    item.Flags = flags | Qt::TextSingleLine;
    item.Clip = TextWidth(text, item.Font) > rect.width();
    items.push_back(item);
    return true;
}

namespace {

// How many blanks the text starts with: its indent, which every line it is split into keeps.
qsizetype LeadingBlanks(const QString& text) {
    qsizetype indent = 0;
    while (indent < text.size() && text[indent] == QLatin1Char(' '))
        ++indent;
    return indent;
}

// The text split at its blanks into the fewest lines that each fit the width at the font's size,
// every line after the first indented as the first; none when a single word is already too wide.
QStringList LinesAtSize(const QString& text, const TReportFont& font, double width) {
    const qsizetype indent = LeadingBlanks(text);
    const QString pad = text.left(indent);
    const QStringList words = text.mid(indent).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QStringList lines;
    QString current;
    for (const QString& word : words) {
        const QString longer = current.isEmpty() ? pad + word : current + QLatin1Char(' ') + word;
        if (TextWidth(longer, font) <= width) {
            current = longer;
            continue;
        }
        if (current.isEmpty())
            return {};
        lines << current;
        current = pad + word;
        if (TextWidth(current, font) > width)
            return {};
    }
    if (!current.isEmpty())
        lines << current;
    return lines;
}

}  // namespace

double ScoreFitWidth(std::vector<TReportItem>& items, const QString& text, const TReportFont& font, const QRectF& cell,
                     int flags, bool* cramped) {
    if (text.isEmpty())
        return 0;
    const double width = cell.width();
    const int horizontal = flags & ~Qt::AlignVertical_Mask;
    const double oneLine = FitPointSize(text, font, width);
    const auto single = [&] {
        const double height = TextHeight(text, font);
        TextFitWidth(items, text, font, QRectF(cell.left(), cell.top(), width, height), horizontal | Qt::AlignTop);
        return height;
    };
    // A score is read at the size of the names around it: one that fits keeps one line, and one that
    // does not, however many sets it has, is split rather than shrunk.
    if (oneLine >= font.PointSize)
        return single();
    const auto draw = [&](const QStringList& lines, const TReportFont& f) {
        const double lineHeight = TextHeight(lines.front(), f);
        double top = cell.top();
        for (const QString& line : lines) {
            TextFitWidth(items, line, f, QRectF(cell.left(), top, width, lineHeight), horizontal | Qt::AlignTop);
            top += lineHeight;
        }
        return top - cell.top();
    };
    // At the names' size, in as many lines as the width needs, wherever the cell has the room.
    const QStringList full = LinesAtSize(text, font, width);
    if (full.size() > 1 && full.size() * TextHeight(full.front(), font) <= cell.height())
        return draw(full, font);
    if (cramped && full.size() > 1)
        *cramped = true;

    // A cell too low for that: the two halves that balance best, in one size that fits the cell's
    // width and height.
    const qsizetype indent = LeadingBlanks(text);
    const QString pad = text.left(indent);
    QString first, second;
    double widest = 0;
    for (qsizetype i = indent + 1; i < text.size(); ++i) {
        if (text[i] != QLatin1Char(' '))
            continue;
        const QString a = text.left(i), b = pad + text.mid(i + 1).trimmed();
        if (b.trimmed().isEmpty())
            continue;
        const double w = std::max(TextWidth(a, font), TextWidth(b, font));
        if (first.isEmpty() || w < widest) {
            first = a;
            second = b;
            widest = w;
        }
    }
    if (first.isEmpty())
        return single();
    TReportFont lines = font;
    lines.PointSize = std::min(FitPointSize(first, font, width), FitPointSize(second, font, width));
    // In a low cell the size follows the height in fractions of a point: every tenth counts at this size.
    if (2 * TextHeight(first, lines) > cell.height())
        lines.PointSize = std::max(kMinFitPointSize, lines.PointSize * cell.height() / (2 * TextHeight(first, lines)));
    while (lines.PointSize > kMinFitPointSize && 2 * TextHeight(first, lines) > cell.height())
        lines.PointSize = std::max(kMinFitPointSize, lines.PointSize - 0.1);
    // Two lines that gain nothing over one line, or that do not fit the cell even at the floor, are
    // not worth the split.
    if (lines.PointSize <= oneLine || 2 * TextHeight(first, lines) > cell.height())
        return single();
    return draw({first, second}, lines);
}

QPen PrintPen(const QPen& current, int kind, double widthUnits, double deviceScale) {
    if (kind != 0 && kind != 1)
        return current;
    QPen pen(current.color());
    pen.setWidthF(std::fabs(widthUnits * deviceScale));
    if (kind == 0) {
        pen.setStyle(Qt::SolidLine);
        pen.setCapStyle(Qt::SquareCap);
        pen.setJoinStyle(Qt::MiterJoin);
    } else {
        pen.setCapStyle(Qt::FlatCap);
        // Qt's dash pattern is in pen widths; the forms give it in report units.
        const double w = pen.widthF() > 0 ? pen.widthF() : 1;
        const double dash = 2 * deviceScale / w;
        pen.setDashPattern({dash, dash});
    }
    return pen;
}

QRect FitPictureRect(QSize picture, const QRect& box) {
    if (picture.width() <= 0 || picture.height() <= 0)
        return QRect();
    const double r = double(picture.width()) / picture.height();
    int w, h;
    if (picture.width() > picture.height()) {
        h = static_cast<int>(box.width() / r);
        w = box.width();
        if (box.height() < h) {
            w = static_cast<int>(r * box.height());
            h = box.height();
        }
    } else {
        w = static_cast<int>(r * box.height());
        h = box.height();
        if (box.width() < w) {
            h = static_cast<int>(box.width() / r);
            w = box.width();
        }
    }
    return QRect(box.left() + (box.width() - w) / 2, box.top() + (box.height() - h) / 2, w, h);
}

void PrintPictureFit(std::vector<TReportItem>& items, const QImage& picture, const QRectF& box) {
    if (picture.isNull())
        return;
    const QRect fitted = FitPictureRect(picture.size(), box.toRect());
    if (fitted.isEmpty())
        return;
    TReportItem item;
    item.Kind = TReportItemKind::Picture;
    item.Rect = fitted;
    item.Picture = picture;
    items.push_back(item);
}

QImage LoadReportPicture(const QString& fileName) {
    if (fileName.trimmed().isEmpty() || !QFileInfo::exists(fileName))
        return QImage();
    QImageReader reader(fileName);
    return reader.read();
}

}  // namespace orvane::reports
