// TImageListPicture: shows one picture of the program's icon registry, by number.
#pragma once

#include <QWidget>

namespace orvane {

class TImageListPicture : public QWidget {
    Q_OBJECT
public:
    explicit TImageListPicture(QWidget* Parent = nullptr);
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int Value);
    QSize sizeHint() const override { return QSize(FSide, FSide); }
    void SetSide(int Side);

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    int FImageIndex = -1;
    int FSide = 32;
};

}  // namespace orvane
