// TOrvaneTableWidget: the window that shows a cell table. It owns the table (or only shows one owned
// elsewhere, such as a draw view, and goes blank when that table is freed), keeps the table's size,
// showing state and scroll positions in step with its own, paints the table's off-screen picture and
// forwards keys, wheel and mouse to it; everything the table decides stays in the table.
#pragma once

#include "views/table/orvane_table.h"

#include <QAbstractScrollArea>

#include <memory>

namespace orvane {

class TOrvaneTableWidget : public QAbstractScrollArea, private TOrvaneTableHost {
    Q_OBJECT
public:
    explicit TOrvaneTableWidget(std::unique_ptr<TCustomOrvaneTable> table, QWidget* parent = nullptr);
    // Shows a table owned elsewhere; the table must not be shown by another window at the same time.
    explicit TOrvaneTableWidget(TCustomOrvaneTable* table, QWidget* parent = nullptr);
    ~TOrvaneTableWidget() override;

    // The table shown; nullptr once a table owned elsewhere is freed.
    TCustomOrvaneTable* Table() const { return FTable; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void Invalidate() override;
    void ScrollBarsChanged() override;
    void WindowStyleChanged() override;
    void TableGone() override;
    void Attach();

    std::unique_ptr<TCustomOrvaneTable> FOwned;
    TCustomOrvaneTable* FTable = nullptr;
    bool FSyncing = false;
};

}  // namespace orvane
