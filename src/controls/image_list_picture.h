// TImageListPicture: shows one picture of the program's icon registry, by number.
#pragma once

#include <QWidget>

namespace orvane {

class TImageListPicture : public QWidget {
    Q_OBJECT
public:
    explicit TImageListPicture(QWidget* parent = nullptr);
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int value);
    QSize sizeHint() const override { return QSize(FSide, FSide); }
    void SetSide(int side);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int FImageIndex = -1;
    int FSide = 32;
};

}  // namespace orvane
