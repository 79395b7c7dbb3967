// The painting of a table: one routine for the window's picture, pictures for printing, printers and
// PDF writers. Text is measured with the font metrics of the device painted on, so that screen and
// paper lay out alike.
#include "views/table/orvane_table.h"

#include "views/table/flag_scope.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPicture>
#include <QPolygon>

#include <cmath>

namespace orvane {

// Styles without a case, psUserStyle among them, come out solid; DrawCell draws the dots of a
// bottom frame itself.
Qt::PenStyle QtPenStyle(TPenStyle style) {
    switch (style) {
    case psDash: return Qt::DashLine;
    case psDot: return Qt::DotLine;
    case psDashDot: return Qt::DashDotLine;
    case psDashDotDot: return Qt::DashDotDotLine;
    case psClear: return Qt::NoPen;
    default: return Qt::SolidLine;
    }
}

namespace {

// The shrinking loops in DrawItem stop at this point size even if the text still does not fit.
constexpr int MinShrinkFontSize = 4;

// A line from (x1, y1) up to, but not including, (x2, y2), as window lines are drawn.
void LineTo(QPainter& painter, int x1, int y1, int x2, int y2) {
    // The direction of the line on each axis, as -1, 0 or 1. Qt's drawLine includes its end point,
    // so the end is moved back by one step: from (10, 20) to (10, 0) the last pixel drawn is (10,
    // 1).
    const int dx = (x2 > x1) - (x2 < x1);
    const int dy = (y2 > y1) - (y2 < y1);
    if (dx == 0 && dy == 0)
        return;
    painter.drawLine(x1, y1, x2 - dx, y2 - dy);
}

// A picture records a clip that a restore removes only when an earlier clip is there to return to:
// without one, the clip of a clipped text would stay in force for everything recorded after it.
// Intersected, not replaced: a picture replayed on paper then stays inside the clip the page gives it.
void ClipToPicture(QPainter& painter, const QRect& bounds) { painter.setClipRect(bounds, Qt::IntersectClip); }

int TextHeight(const QFontMetricsF& metrics, const QRectF& box, int flags, const QString& text) {
    // Rounded up, so that a fraction of a pixel still counts as a whole one when the text is
    // fitted into its box.
    return static_cast<int>(std::ceil(metrics.boundingRect(box, flags, text).height()));
}

}  // namespace

// Returns an image of the window's size, or a null image when there is no area. At a zoom of 100
// the cells are painted straight into it; at other zooms the whole table is painted at its natural
// size and then scaled, so the text layout does not change with the zoom.
QImage TCustomOrvaneTable::PaintOffScreen() {
    if (FWidth < 1 || FHeight <= 0)
        return {};
    const int inner = FBorderWidth;
    if (FZoom == 100) {
        QImage image(FWidth, FHeight, QImage::Format_ARGB32_Premultiplied);
        image.fill(clWindow);
        QPainter painter(&image);
        painter.setFont(FFont);
        painter.setBrush(Qt::NoBrush);
        PaintCells(painter, inner, inner, FWidth - 2 * inner, FHeight - 2 * inner);
        return image;
    }
    QImage result(FWidth, FHeight, QImage::Format_ARGB32_Premultiplied);
    // The scaled table may be smaller than the window; the rest stays white.
    result.fill(Qt::white);
    const int width = TotalColWidth();
    const int height = TotalRowHeight();
    if (width > 0 && height > 0) {
        QImage table(width, height, QImage::Format_ARGB32_Premultiplied);
        table.fill(clWindow);
        {
            // The inner block ends this painter before the image is drawn into the result.
            QPainter painter(&table);
            painter.setFont(FFont);
            painter.setBrush(Qt::NoBrush);
            PaintCells(painter, inner, inner, width - 2 * inner, height - 2 * inner);
        }
        QPainter painter(&result);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(0, 0, Zoomed(width), Zoomed(height)), table);
    }
    return result;
}

// Paints the scrolling cells first and the fixed ones last, both within a row and between rows, so
// that fixed cells cover whatever has scrolled beneath them. The place of each cell comes from
// CellRect.
void TCustomOrvaneTable::PaintCells(QPainter& painter, int, int, int, int) {
    painter.setPen(QPen(clBlack, 1, Qt::SolidLine));
    auto paintRow = [&](int r) {
        const TOrvaneTableRow* row = FOrvaneTableRows.Find(r);
        if (!row)
            return;
        for (int c = FFixedCols; c < row->Cols(); ++c)
            DrawCell(painter, CellRect(r, c), r, c);
        for (int c = 0; c < FFixedCols && c < row->Cols(); ++c)
            DrawCell(painter, CellRect(r, c), r, c);
    };
    for (int r = FFixedRows; r < Rows(); ++r)
        paintRow(r);
    // There may be fewer rows than FFixedRows; Find then gives nullptr and paintRow does nothing.
    for (int r = 0; r < FFixedRows; ++r)
        paintRow(r);
}

// Paints a cell in layers: background, indicator, items, frames, progress and header strip. A
// later layer covers an earlier one, so the order matters.
void TCustomOrvaneTable::DrawCell(QPainter& painter, const QRect& aRect, int aRow, int aCol) {
    // GetCell takes the column first, unlike the parameters of this method.
    TOrvaneTableCell* cell = GetCell(aCol, aRow);
    if (!cell || cell->Width() == 0)
        return;
    painter.setPen(QPen(clBlack, 1, Qt::SolidLine));
    // Comes before the colours, items and frames are read, as it may change the cell for this
    // painting.
    UpdateCellInformation(cell, &painter);
    const bool selected = IsCellSelected(cell);

    // Here right and bottom lie one past the last pixel of the cell, unlike QRect::right() and
    // QRect::bottom(). The frames below therefore use right - 1 and bottom - 1.
    const int left = aRect.x();
    const int top = aRect.y();
    const int right = left + aRect.width();
    const int bottom = top + aRect.height();

    if (!FIsPrinting) {
        const QColor background = selected ? FSelectionColor : cell->Color;
        if (background.isValid())
            painter.fillRect(aRect, background);
    } else if (cell->ReplaceColorWhenPrinting) {
        // On paper a diagonal cross stands in for the colour, whatever PrintColor says.
        painter.drawLine(left, top, right - 1, bottom - 1);
        painter.drawLine(right, top, left - 1, bottom - 1);
    } else if (PrintColor && cell->Color.isValid()) {
        painter.fillRect(aRect, cell->Color);
    }

    if (!FIsPrinting && cell->Indicator) {
        painter.setPen(QPen(clRed, 1));
        painter.setBrush(clRed);
        painter.drawPolygon(QPolygon({QPoint(right - 6, top), QPoint(right - 2, top), QPoint(right - 2, top + 4)}));
    }

    painter.setBrush(Qt::NoBrush);
    for (const auto& item : cell->Items())
        DrawItem(painter, *cell, *item, aRect);

    // Frames; when printing, each line is moved back by one pixel along itself.
    const QColor frameColor = FIsPrinting ? clBlack : clSilver;
    // For a cell with top 0 and bottom 20, the left frame covers the pixels 20 to 1 in the window
    // and 19 to 0 in print.
    const int shift = FIsPrinting ? -1 : 0;
    painter.setBrush(Qt::NoBrush);
    auto framePen = [&](TPenStyle style) {
        QPen pen(frameColor, 1, QtPenStyle(style));
        painter.setPen(pen);
    };
    if (cell->FrameLeft) {
        framePen(cell->LeftPenStyle);
        LineTo(painter, left, bottom + shift, left, top + shift);
    }
    if (cell->FrameRight) {
        framePen(cell->RightPenStyle);
        LineTo(painter, right - 1, bottom + shift, right - 1, top + shift);
    }
    if (cell->FrameTop) {
        framePen(cell->TopPenStyle);
        LineTo(painter, left + shift, top, right + shift, top);
    }
    if (cell->FrameBottom) {
        if (cell->BottomPenStyle == psUserStyle) {
            // A row of round dots: dashes of no length with round caps, three pen widths apart.
            QPen pen(frameColor, 1, Qt::CustomDashLine, Qt::RoundCap);
            pen.setDashPattern({0.01, 3});
            painter.setPen(pen);
        } else {
            framePen(cell->BottomPenStyle);
        }
        LineTo(painter, left + shift, bottom - 1, right + shift, bottom - 1);
    }

    if (cell->Progress > 0) {
        // The bar grows from the top: a progress of 50 in a cell 20 high covers 10 pixels. The
        // product is taken as long long so that it cannot overflow int. The fill is translucent,
        // so the content stays visible beneath it.
        const int height = RoundHalfEvenDiv(static_cast<long long>(aRect.height()) * cell->Progress, 100);
        painter.fillRect(QRect(left, top, aRect.width(), height), QColor(0, 0, 0, 66));
    }

    if (cell->HeaderStatus == hsVisible)
        painter.fillRect(QRect(left, top + 1, right - 1 - left, 3), cell->HeaderColor);
}

void TCustomOrvaneTable::DrawItem(QPainter& painter, const TOrvaneTableCell& cell, const TOrvaneTableCellItem& item,
                                  const QRect& cellRect) {
    int left = cellRect.x();
    int top = cellRect.y();
    int right = left + cellRect.width();
    int bottom = top + cellRect.height();
    // In a cell of odd height the middle line belongs to neither half: with a height of 21, each
    // half is 10 high.
    const int half = cellRect.height() / 2;
    if (item.ItemAlignment == iaTopHalf)
        bottom = top + half;
    else if (item.ItemAlignment == iaBottomHalf)
        top = bottom - half;
    const int width = right - left;
    const int height = bottom - top;

    if (FImageList && item.ImageIndex >= 0 && item.ImageIndex < FImageList->Count()) {
        const int iw = FImageList->Width;
        const int ih = FImageList->Height;
        int x = left;
        if (item.HorizontalImageAlignment == haRight)
            x = right - iw - 2;
        else if (item.HorizontalImageAlignment == haCenter)
            x = left + (width - iw) / 2;
        // The half alignments match none of the cases below, so their image stays at the top edge.
        int y = top;
        if (item.VerticalAlignment == vaTop)
            y = top + 1;
        else if (item.VerticalAlignment == vaBottom)
            y = bottom - ih - 1;
        else if (item.VerticalAlignment == vaCenter)
            y = top + (height - ih) / 2;
        StretchDrawDIB(painter, QRect(x, y, iw, ih), FImageList->Images[static_cast<std::size_t>(item.ImageIndex)],
                       QRect(0, 0, iw, ih));
    }

    // The state image sits in the top right corner whatever the item's alignment, and covers the
    // item's image where they overlap.
    if (FStateImages && item.StateIndex >= 0 && item.StateIndex < FStateImages->Count()) {
        const int iw = FStateImages->Width;
        const int ih = FStateImages->Height;
        StretchDrawDIB(painter, QRect(right - iw - 1, top + 1, iw, ih),
                       FStateImages->Images[static_cast<std::size_t>(item.StateIndex)], QRect(0, 0, iw, ih));
    }

    if (item.Picture && !item.Picture->isNull() &&
        (item.VerticalAlignment == vaTopHalf || item.VerticalAlignment == vaBottomHalf)) {
        const bool lowerHalf = item.VerticalAlignment == vaBottomHalf;
        if (!FIsPrinting) {
            // The picture stretched onto a work area a little taller than the item; one half of it shows.
            const int workWidth = width - 1;
            const int workHeight = bottom - (top - 20) - (lowerHalf ? 1 : 0);
            if (workWidth > 0 && workHeight > 0) {
                const QImage work = item.Picture->scaled(workWidth, workHeight, Qt::IgnoreAspectRatio,
                                                         Qt::SmoothTransformation);
                const QRect source = lowerHalf ? QRect(0, workHeight / 2, workWidth, workHeight - workHeight / 2)
                                               : QRect(0, 0, workWidth, workHeight / 2);
                StretchDrawDIB(painter, QRect(left, top, width, height), work, source);
            }
        } else {
            // On paper the half comes from the unscaled picture.
            const QImage& picture = *item.Picture;
            const int ph = picture.height();
            // The lower half takes the odd line: a picture 101 high is split into 50 and 51 lines.
            const QRect source = lowerHalf ? QRect(0, ph / 2, picture.width(), ph - ph / 2)
                                           : QRect(0, 0, picture.width(), ph / 2);
            const QRect dest(left, top, width - 1, height - (lowerHalf ? 1 : 0));
            StretchDrawDIB(painter, dest, picture, source);
        }
    }

    if (item.Text.isEmpty())
        return;
    QString text = item.Text;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // The family comes from the painter's font, while size, bold and italic are set afresh, so the
    // style of the item drawn before does not carry over.
    QFont font = painter.font();
    font.setPointSize(item.FontSize);
    font.setBold(item.FontBold);
    font.setItalic(item.FontItalic);
    painter.setFont(font);
    painter.setPen(FIsPrinting && !PrintColor ? clBlack : item.FontColor);

    if (item.FontRotation != 0) {
        // Rotated text keeps just the family and size of the item's font; bold and italic are
        // dropped. It is drawn as a single line and returns early, so wrapping, shrinking and
        // alignment do not apply to it.
        QFont rotated(font.family());
        rotated.setPointSizeF(font.pointSizeF());
        rotated.setWeight(QFont::Normal);
        rotated.setItalic(false);
        rotated.setUnderline(false);
        rotated.setStrikeOut(false);
        const QFontMetricsF upright(font, painter.device());
        const QFontMetricsF metrics(rotated, painter.device());
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
        painter.save();
        painter.setFont(rotated);
        painter.translate(left + upright.height(), top + 2);
        // FontRotation is in tenths of a degree, counterclockwise, while Qt turns clockwise, hence
        // the minus sign. At 2700 the text runs downwards from top + 2, and the shift by the font
        // height above keeps it to the right of the cell's left edge.
        painter.rotate(-item.FontRotation / 10.0);
        if (item.BackColor.isValid())
            painter.fillRect(QRectF(0, 0, metrics.horizontalAdvance(text), metrics.height()), item.BackColor);
        // drawText places the baseline at the given point, so the ascent moves the top of the text
        // to the origin, where the background starts.
        painter.drawText(QPointF(0, metrics.ascent()), text);
        painter.restore();
        return;
    }

    // Both corners are inclusive. With left 0, right 50 and both side frames, the box runs from 2
    // to 47 and is 46 wide.
    QRect box(QPoint(left + 1 + (cell.FrameLeft ? 1 : 0), top + (cell.FrameTop ? 1 : 0)),
              QPoint(right - 1 - (cell.FrameRight ? 1 : 0) - 1, bottom - (cell.FrameBottom ? 1 : 0) - 1));
    const int wrap = item.MultiLine ? int(Qt::TextWordWrap) : 0;
    // Captures by reference, so each call measures with the current font size. The wrap flag is
    // the one used for drawing, which keeps the measured and drawn line breaks alike.
    auto measure = [&] { return TextHeight(QFontMetricsF(font, painter.device()), QRectF(box), wrap, text); };
    int textHeight = measure();
    if (item.ShrinkToFit && item.MultiLine) {
        while (textHeight >= box.height() && font.pointSize() > MinShrinkFontSize) {
            font.setPointSize(font.pointSize() - 1);
            textHeight = measure();
        }
    }
    // The bottom edge stays and the top moves. For a box from 0 to 19 and text 12 high, vaBottom
    // gives a top of 8 and vaCenter a top of 4. Text taller than the box gets a top above it.
    if (item.VerticalAlignment == vaBottom)
        box.setTop(box.bottom() + 1 - textHeight);
    else if (item.VerticalAlignment == vaCenter)
        box.setTop(box.top() + (box.height() - textHeight) / 2);

    int align = Qt::AlignLeft;
    switch (item.HorizontalAlignment) {
    case haRight: align = Qt::AlignRight; break;
    case haCenter: align = Qt::AlignHCenter; break;
    // The half alignments centre the text in one half of the box: a box from 2 to 47 is split into
    // 2 to 24 and 25 to 47.
    case haLeftHalf:
        box.setRight(box.left() + box.width() / 2 - 1);
        align = Qt::AlignHCenter;
        break;
    case haRightHalf:
        box.setLeft(box.right() + 1 - box.width() / 2);
        align = Qt::AlignHCenter;
        break;
    case haLeft: break;
    }
    // Has to follow the switch above, since a half alignment leaves just half the width for the
    // line.
    if (item.ShrinkToFit && !item.MultiLine) {
        while (QFontMetricsF(font, painter.device()).boundingRect(QRectF(box), 0, text).width() > box.width() &&
               font.pointSize() > MinShrinkFontSize)
            font.setPointSize(font.pointSize() - 1);
    }
    painter.setFont(font);
    const int flags = align | Qt::AlignTop | wrap;
    // Fills behind the text itself, not the whole box, and never beyond the box.
    if (item.BackColor.isValid())
        painter.fillRect(painter.boundingRect(QRectF(box), flags, text).intersected(QRectF(box)), item.BackColor);
    painter.drawText(QRectF(box), flags, text);
}

void TCustomOrvaneTable::PaintForPrint(QPainter& painter) {
    // DrawCell and DrawItem choose their colours, frame positions and picture scaling by this
    // flag, so it has to cover the whole painting.
    TFlagScope printing(FIsPrinting);
    painter.setFont(FFont);
    painter.setBrush(Qt::NoBrush);
    const int width = TotalColWidth();
    const int height = TotalRowHeight();
    PaintCells(painter, FBorderWidth, FBorderWidth, width - 2 * FBorderWidth, height - 2 * FBorderWidth);
}

void TCustomOrvaneTable::PaintHeaderToCanvas(QPainter& painter, int xoffset, int yoffset, int aWidth, int aHeight) {
    // A one pixel outline reaches one pixel beyond the rectangle's size, so a width of 690 is
    // passed as 689 to stay within the area.
    painter.drawRect(QRect(xoffset, yoffset, aWidth - 1, aHeight - 1));
}

void TCustomOrvaneTable::PaintFooterToCanvas(QPainter& painter, int xoffset, int yoffset, int aWidth, int aHeight) {
    painter.drawRect(QRect(xoffset, yoffset, aWidth - 1, aHeight - 1));
}

std::unique_ptr<QPicture> TCustomOrvaneTable::RecordPicture(const QRect& bounds,
                                                             const std::function<void(QPainter&)>& paint) {
    auto picture = std::make_unique<QPicture>();
    // A hidden or empty table gives an empty picture, not a null pointer.
    if (FWidth <= 0 || FHeight <= 0 || !FVisible)
        return picture;
    {
        QPainter painter(picture.get());
        ClipToPicture(painter, bounds);
        paint(painter);
    }
    // Set once the painter has ended, replacing the bounds Qt worked out from the drawing, so the
    // picture keeps its full size even where nothing was drawn.
    picture->setBoundingRect(bounds);
    return picture;
}

std::unique_ptr<QPicture> TCustomOrvaneTable::PaintToMetaFile() {
    return RecordPicture(QRect(0, 0, TotalColWidth(), TotalRowHeight()),
                         [this](QPainter& painter) { PaintForPrint(painter); });
}

std::unique_ptr<QPicture> TCustomOrvaneTable::PaintHeaderToMetaFile() {
    return RecordPicture(QRect(0, 0, 690, 100), [this](QPainter& painter) {
        // Works on a copy, so the table's own font keeps its family.
        QFont font = FFont;
        font.setFamily(QStringLiteral("tahoma"));
        painter.setFont(font);
        painter.setPen(QPen(clBlack, 1));
        painter.setBrush(Qt::white);
        PaintHeaderToCanvas(painter, 0, 0, 690, 100);
    });
}

std::unique_ptr<QPicture> TCustomOrvaneTable::PaintFooterToMetaFile() {
    return RecordPicture(QRect(0, 0, 690, 1), [](QPainter&) {});
}

// Fits the picture into the area with its proportions kept and centres it. The longer side is
// tried first, the other one if that overflows: 200 by 100 in an area of 300 by 100 would become
// 300 by 150, so it is cut back to 200 by 100 with 50 free on either side.
void TCustomOrvaneTable::DrawPictureFit(QPainter& painter, const QImage& picture, int left, int top, int width,
                                        int height) {
    const int w = picture.width();
    const int h = picture.height();
    // Also keeps the ratio below from dividing by zero.
    if (w <= 0 || h <= 0)
        return;
    const double ratio = double(w) / h;
    int fittedWidth, fittedHeight;
    if (w > h) {
        fittedWidth = width;
        fittedHeight = static_cast<int>(std::trunc(width / ratio));
        if (fittedHeight > height) {
            fittedHeight = height;
            fittedWidth = static_cast<int>(std::trunc(height * ratio));
        }
    } else {
        fittedHeight = height;
        fittedWidth = static_cast<int>(std::trunc(height * ratio));
        if (fittedWidth > width) {
            fittedWidth = width;
            fittedHeight = static_cast<int>(std::trunc(width / ratio));
        }
    }
    StretchDrawDIB(painter,
                   QRect(left + (width - fittedWidth) / 2, top + (height - fittedHeight) / 2, fittedWidth, fittedHeight),
                   picture, picture.rect());
}

void TCustomOrvaneTable::StretchDrawDIB(QPainter& painter, const QRect& destRect, const QImage& image,
                                        const QRect& sourceRect) {
    if (destRect.width() <= 0 || destRect.height() <= 0 || image.isNull())
        return;
    painter.save();
    // Pixels are copied without smoothing; save and restore give the caller back its own render
    // hints.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRectF(destRect), image, QRectF(sourceRect));
    painter.restore();
}

}  // namespace orvane
