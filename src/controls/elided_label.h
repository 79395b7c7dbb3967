// TElidedLabel: a one-line label for texts of any length (a message's subject, its recipients): it
// shows as much of the text as its width holds, with an ellipsis where it is cut, and the whole
// text in its tool tip. Its size hints never grow with the text, so a long text cannot widen the
// window it stands in.
#pragma once

#include <QFrame>

namespace orvane {

class TElidedLabel : public QFrame {
    Q_OBJECT
public:
    explicit TElidedLabel(QWidget* parent = nullptr);

    const QString& text() const { return FText; }
    // The tool tip follows: the whole text.
    void setText(const QString& text);
    void clear() { setText(QString()); }
    // The text as it is drawn at the present width.
    QString ShownText() const;
    bool IsElided() const { return ShownText() != FText; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString FText;
};

}  // namespace orvane
