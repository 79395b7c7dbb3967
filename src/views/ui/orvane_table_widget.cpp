/*
 * Passes events both ways between Qt and a cell table. Input, resizing and visibility go down to
 * the table through FTable; the table calls back for repaints and for changes of its scroll bars
 * or style. Both constructors finish in Attach, and the destructor detaches. FTable turns null in
 * TableGone, even in the middle of an event, so code that runs after a call into the table must
 * test it again.
 */
#include "views_ui/orvane_table_widget.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

namespace orvane {

TOrvaneTableWidget::TOrvaneTableWidget(std::unique_ptr<TCustomOrvaneTable> table, QWidget* parent)
    : QAbstractScrollArea(parent), FOwned(std::move(table)), FTable(FOwned.get()) {
    Attach();
}

TOrvaneTableWidget::TOrvaneTableWidget(TCustomOrvaneTable* table, QWidget* parent)
    : QAbstractScrollArea(parent), FTable(table) {
    Attach();
}

void TOrvaneTableWidget::Attach() {
    setFocusPolicy(Qt::StrongFocus);
    // The table's picture covers the whole window: nothing is erased before a paint.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAttribute(Qt::WA_NoSystemBackground);
    viewport()->setAcceptDrops(true);
    horizontalScrollBar()->setSingleStep(16);
    verticalScrollBar()->setSingleStep(16);
    FTable->AttachHost(this, style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this));
    WindowStyleChanged();
    resize(100, 100);
    // Qt holds back the resize event of a hidden widget until it is shown, so the table gets its
    // first size here.
    if (FTable)
        FTable->SetBounds(width(), height());
}

TOrvaneTableWidget::~TOrvaneTableWidget() {
    // Runs before FOwned is destroyed, so neither an owned nor a borrowed table keeps a pointer to
    // this host.
    if (FTable)
        FTable->AttachHost(nullptr, 0);
}

void TOrvaneTableWidget::TableGone() {
    FTable = nullptr;
    viewport()->update();
}

void TOrvaneTableWidget::Invalidate() { viewport()->update(); }

void TOrvaneTableWidget::ScrollBarsChanged() {
    if (!FTable)
        return;
    // The earlier flag is put back rather than cleared: when the table calls this from inside
    // scrollContentsBy, the flag must stay set until that scroll is finished.
    const bool syncing = FSyncing;
    FSyncing = true;
    auto mirror = [](QScrollBar* bar, const TTableScrollBar& state) {
        // The range goes first because a scroll bar clamps its value: with an old maximum of 50, a
        // position of 80 would end up as 50.
        bar->setRange(state.Min, state.MaxPosition());
        bar->setPageStep(state.Page);
        bar->setValue(state.Position);
    };
    mirror(horizontalScrollBar(), FTable->HorzScrollBar());
    mirror(verticalScrollBar(), FTable->VertScrollBar());
    FSyncing = syncing;
    // The page keys move the table without repainting it; the window shows every move.
    viewport()->update();
}

void TOrvaneTableWidget::WindowStyleChanged() {
    if (!FTable)
        return;
    const TScrollStyle bars = FTable->ScrollBars();
    setHorizontalScrollBarPolicy(bars == ssHorizontal || bars == ssBoth ? Qt::ScrollBarAsNeeded
                                                                        : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(bars == ssVertical || bars == ssBoth ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    if (FTable->BorderStyle() == bsSingle)
        setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    else
        setFrameStyle(QFrame::NoFrame);
    ScrollBarsChanged();
}

void TOrvaneTableWidget::scrollContentsBy(int, int) {
    // A user's scroll; the table's own changes arrive while the bars are synced.
    if (FSyncing || !FTable)
        return;
    FSyncing = true;
    // The first argument picks the bar, false for horizontal and true for vertical; positions are
    // absolute, so the deltas are not needed.
    FTable->SetScrollPosition(false, horizontalScrollBar()->value());
    FTable->SetScrollPosition(true, verticalScrollBar()->value());
    FSyncing = false;
    viewport()->update();
}

void TOrvaneTableWidget::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    if (!FTable) {
        // Attach turned off background erasing, so the blank state has to be filled here.
        painter.fillRect(viewport()->rect(), Qt::white);
        return;
    }
    const QImage picture = FTable->PaintOffScreen();
    if (!picture.isNull())
        painter.drawImage(0, 0, picture);
}

void TOrvaneTableWidget::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // This is the whole widget's size, frame and scroll bars included, not the viewport's.
    if (FTable)
        FTable->SetBounds(width(), height());
}

void TOrvaneTableWidget::showEvent(QShowEvent* event) {
    QAbstractScrollArea::showEvent(event);
    if (FTable)
        FTable->SetShowing(true);
}

void TOrvaneTableWidget::hideEvent(QHideEvent* event) {
    QAbstractScrollArea::hideEvent(event);
    if (FTable)
        FTable->SetShowing(false);
}

void TOrvaneTableWidget::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void TOrvaneTableWidget::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

void TOrvaneTableWidget::keyPressEvent(QKeyEvent* event) {
    if (FTable)
        FTable->KeyDown(event->key(), event->modifiers());
    // Accepted even when the table has no use for the key, so it does not travel on to the parent.
    event->accept();
}

void TOrvaneTableWidget::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    const QPoint at = event->position().toPoint();
    if (FTable)
        FTable->MouseDown(event->button(), event->modifiers(), at.x(), at.y());
}

void TOrvaneTableWidget::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }

void TOrvaneTableWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!FTable)
        return;
    // Qt delivers the second press of a double click as this event instead of a press, so
    // MouseDown is passed on below as well.
    FTable->DblClick();
    // The double click may have opened a window that reloaded the draw and freed the table.
    if (!FTable)
        return;
    const QPoint at = event->position().toPoint();
    FTable->MouseDown(event->button(), event->modifiers(), at.x(), at.y());
}

void TOrvaneTableWidget::wheelEvent(QWheelEvent* event) {
    // A usual wheel notch gives 120, positive when turned away from the user; sideways movement is
    // dropped.
    if (FTable)
        FTable->MouseWheel(event->angleDelta().y());
    event->accept();
}


// Qt sends moves only after the enter is accepted, so both use the same test.
void TOrvaneTableWidget::dragEnterEvent(QDragEnterEvent* event) { dragMoveEvent(event); }

void TOrvaneTableWidget::dragMoveEvent(QDragMoveEvent* event) {
    const QPoint at = event->position().toPoint();
    if (FTable && FTable->FOnDragOver && FTable->FOnDragOver(FTable, event->mimeData(), at.x(), at.y()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TOrvaneTableWidget::dropEvent(QDropEvent* event) {
    if (!FTable || !FTable->FOnDragDrop) {
        event->ignore();
        return;
    }
    const QPoint at = event->position().toPoint();
    FTable->FOnDragDrop(FTable, event->mimeData(), at.x(), at.y());
    // Touches only the event, so it holds even if the handler freed the table.
    event->acceptProposedAction();
}

}  // namespace orvane
