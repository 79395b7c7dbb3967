/*
 * Paints the icon that PictureIcon returns for the current number, looked up afresh at each paint,
 * so the setters only store their value and request a repaint.
 */
#include "controls/image_list_picture.h"

#include "controls/icon_registry.h"

#include <QPainter>

namespace orvane {

TImageListPicture::TImageListPicture(QWidget* parent) : QWidget(parent) {
    setFixedSize(FSide, FSide);
    setAttribute(Qt::WA_TranslucentBackground);
}

void TImageListPicture::SetImageIndex(int value) {
    FImageIndex = value;
    update();
}

void TImageListPicture::SetSide(int side) {
    FSide = side;
    setFixedSize(side, side);
    update();
}

void TImageListPicture::paintEvent(QPaintEvent*) {
    const QIcon icon = PictureIcon(FImageIndex);
    // An unknown number, or the initial -1, leaves the widget blank.
    if (icon.isNull())
        return;
    QPainter painter(this);
    icon.paint(&painter, rect());
}

}  // namespace orvane
