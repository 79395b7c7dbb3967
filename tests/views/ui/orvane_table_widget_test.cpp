/*
 * Drives a table window with simulated scroll bar moves, keys, clicks, wheel turns and drags, then
 * checks what the table behind it did. Input enters through the widget or its viewport, the widget
 * passes it to its table, and the results are read back from the table's row, column, zoom and
 * callbacks. The scroll bar checks also run the other way, from a change in the table to the
 * widget. The fixture builds a fresh window and a zeroed change counter for every test that uses
 * it; the closing picture test builds its own window over a demo bracket.
 */
#include "views_ui/orvane_table_widget.h"

#include "table_fixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

namespace orvane {
namespace {

using testing::BuildGrid;

// Selects by row alone, so selecting one cell highlights its whole line. The picture test relies
// on this when it looks for the selection colour away from the selected column.
class TLineTable : public TCustomOrvaneTable {
public:
    bool IsCellSelected(const TOrvaneTableCell* cell) const override { return cell->Row() == Row(); }
};

// A shown window over a grid of 20 rows of 20 pixels and 10 cells of 30.
class OrvaneTableWidget : public ::testing::Test {
protected:
    void SetUp() override {
        auto table = std::make_unique<TCustomOrvaneTable>();
        BuildGrid(*table, 20, 10);
        // The widget takes ownership of the table here, so the local pointer is empty afterwards
        // and the table must be reached through the widget.
        widget = std::make_unique<TOrvaneTableWidget>(std::move(table));
        widget->resize(200, 150);
        widget->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(widget.get()));
        table_ = widget->Table();
        // Hooked up after the window is shown, so changes counts only what the test body causes.
        table_->FOnChange = [this](TCustomOrvaneTable*) { ++changes; };
    }
    // Takes column then row, while CellRect takes row then column. The rectangle is unzoomed, so
    // the centre is scaled to the current zoom before it serves as a mouse position.
    QPoint CellCentre(int col, int row) const {
        const QRect r = table_->CellRect(row, col);
        return QPoint(table_->Zoomed(r.center().x()), table_->Zoomed(r.center().y()));
    }
    std::unique_ptr<TOrvaneTableWidget> widget;
    TCustomOrvaneTable* table_ = nullptr;
    int changes = 0;
};

TEST_F(OrvaneTableWidget, ScrollBarsMirrorTheTableAndMoveIt) {
    EXPECT_TRUE(table_->Showing());
    EXPECT_EQ(table_->Width(), 200);
    QScrollBar* vertical = widget->verticalScrollBar();
    QScrollBar* horizontal = widget->horizontalScrollBar();
    EXPECT_EQ(vertical->pageStep(), table_->VertScrollBar().Page);
    // A Qt scroll bar's maximum is the last position its thumb can reach, so the page is taken off
    // the table's Max.
    EXPECT_EQ(vertical->maximum(), table_->VertScrollBar().Max - table_->VertScrollBar().Page);
    EXPECT_EQ(horizontal->maximum(), table_->HorzScrollBar().MaxPosition());
    EXPECT_TRUE(vertical->isVisible());

    vertical->setValue(40);  // the user drags the thumb
    EXPECT_EQ(table_->VertScrollBar().Position, 40);
    EXPECT_EQ(table_->VerticalOffset(), 40);
    // One single step is 16 pixels, from 40 to 56.
    vertical->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(table_->VertScrollBar().Position, 56);

    table_->SetRow(1);  // the table scrolls its current row into view; the bar follows
    EXPECT_EQ(vertical->value(), 0);
    table_->SetScrollBars(ssNone);
    EXPECT_EQ(widget->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    table_->SetBorderStyle(bsNone);
    EXPECT_EQ(widget->frameShape(), QFrame::NoFrame);
}

TEST_F(OrvaneTableWidget, KeysReachTheTable) {
    widget->setFocus();
    QTest::keyClick(widget.get(), Qt::Key_Down);
    QTest::keyClick(widget.get(), Qt::Key_Right);
    EXPECT_EQ(table_->Row(), 2);
    EXPECT_EQ(table_->Col(), 2);
    EXPECT_EQ(changes, 2);
    QTest::keyClick(widget.get(), Qt::Key_3);
    EXPECT_EQ(table_->Zoom(), 30);
    QTest::keyClick(widget.get(), Qt::Key_Plus);
    EXPECT_EQ(table_->Zoom(), 40);
    QTest::keyClick(widget.get(), Qt::Key_0);
    EXPECT_EQ(table_->Zoom(), 100);
    // The zoom has to be back at 100 here: at 40 percent the 20 rows are only 160 pixels high,
    // which leaves no room for a full page step.
    const int before = widget->verticalScrollBar()->value();
    QTest::keyClick(widget.get(), Qt::Key_PageDown);
    EXPECT_EQ(widget->verticalScrollBar()->value(), before + table_->VertScrollBar().Page);
}

TEST_F(OrvaneTableWidget, MouseSelectsTheCellUnderThePointerAndTakesTheFocus) {
    QWidget other;
    other.show();
    other.setFocus();
    int downs = 0;
    table_->FOnMouseDown = [&](TCustomOrvaneTable*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) { ++downs; };
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(3, 4));
    EXPECT_EQ(table_->Col(), 3);
    EXPECT_EQ(table_->Row(), 4);
    EXPECT_EQ(downs, 1);
    // Column and row both moved, yet one click reports one change; the two arrow keys in the key
    // test report two.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(QApplication::focusWidget(), widget.get());

    table_->SetZoom(50);
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(5, 6));
    EXPECT_EQ(table_->Col(), 5);
    EXPECT_EQ(table_->Row(), 6);
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(190, 140));  // beside the table
    // At zoom 50 the grid is 150 pixels wide, so the click at x 190 misses it and the count stays
    // at the two clicks on cells.
    EXPECT_EQ(downs, 2);

    int doubles = 0;
    table_->FOnDblClick = [&](TCustomOrvaneTable*) { ++doubles; };
    QTest::mouseDClick(widget->viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(2, 2));
    EXPECT_EQ(doubles, 1);
}

TEST_F(OrvaneTableWidget, WheelMovesTheCurrentRow) {
    table_->SelectCell(1, 5);
    // A delta of 120 is one wheel notch. Positive moves up a row, so the calls below go from row 5
    // to 4, then through 5 to 6.
    auto wheel = [&](int delta) {
        QWheelEvent event(QPointF(50, 50), widget->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(widget->viewport(), &event);
    };
    wheel(120);
    EXPECT_EQ(table_->Row(), 4);
    wheel(-120);
    wheel(-120);
    EXPECT_EQ(table_->Row(), 6);
}

TEST_F(OrvaneTableWidget, DragsAskTheTableWhereTheyMayDrop) {
    QMimeData data;
    data.setText(QStringLiteral("entry 17"));
    auto enter = [&](QPoint at) {
        QDragEnterEvent event(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget->viewport(), &event);
        return event.isAccepted();
    };
    auto move = [&](QPoint at) {
        QDragMoveEvent event(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget->viewport(), &event);
        return event.isAccepted();
    };
    EXPECT_FALSE(enter(CellCentre(2, 2)));  // nobody listens: nothing may be dropped
    table_->FOnDragOver = [](TCustomOrvaneTable* table, const QMimeData* mime, int x, int y) {
        const TOrvaneTableCell* cell = table->ItemAt(x, y);
        return mime->hasText() && cell && cell->Col() == 2;
    };
    EXPECT_FALSE(enter(CellCentre(3, 2)));
    EXPECT_TRUE(enter(CellCentre(2, 2)));
    // Acceptance is decided anew at each position: the enter over column 2 was accepted, but
    // moving on to column 3 is refused.
    EXPECT_FALSE(move(CellCentre(3, 3)));
    EXPECT_TRUE(move(CellCentre(2, 4)));

    QString dropped;
    table_->FOnDragDrop = [&](TCustomOrvaneTable* table, const QMimeData* mime, int x, int y) {
        dropped = mime->text() + QStringLiteral(" on ") + QString::number(table->ItemAt(x, y)->Row());
    };
    QDropEvent drop(QPointF(CellCentre(2, 4)), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget->viewport(), &drop);
    EXPECT_EQ(dropped, QStringLiteral("entry 17 on 4"));
}

TEST(OrvaneTableWidgetPicture, DemoBracketWindow) {
    auto table = std::make_unique<TLineTable>();
    testing::BuildDemoBracket(*table);
    TOrvaneTableWidget widget(std::move(table));
    widget.resize(320, 160);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    widget.Table()->SelectCell(1, 3);
    const QImage picture = widget.grab().toImage();
    ASSERT_TRUE(picture.save(testing::PictureDir() + QStringLiteral("demo_bracket_window.png")));
    // The selected line shows inside the frame.
    const QPoint inside = widget.viewport()->mapTo(&widget, QPoint(100, 70));
    EXPECT_EQ(picture.pixelColor(inside), DefaultSelectionColor);
    EXPECT_TRUE(widget.horizontalScrollBar()->isVisible());  // the bracket is wider than the window
}

}  // namespace
}  // namespace orvane
