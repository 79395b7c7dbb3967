#include "controls/image_list_picture.h"

#include "controls/icon_registry.h"

#include <QPainter>

namespace orvane {

TImageListPicture::TImageListPicture(QWidget* Parent) : QWidget(Parent) {
    setFixedSize(FSide, FSide);
    setAttribute(Qt::WA_TranslucentBackground);
}

void TImageListPicture::SetImageIndex(int Value) {
    FImageIndex = Value;
    update();
}

void TImageListPicture::SetSide(int Side) {
    FSide = Side;
    setFixedSize(Side, Side);
    update();
}

void TImageListPicture::paintEvent(QPaintEvent*) {
    const QIcon icon = PictureIcon(FImageIndex);
    if (icon.isNull())
        return;
    QPainter painter(this);
    icon.paint(&painter, rect());
}

}  // namespace orvane
