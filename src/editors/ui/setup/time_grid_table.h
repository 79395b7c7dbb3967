// TTimeGridTable: the Times page's grid of days by time slots. A time cell is typed through a mask;
// the cursor may not leave a cell whose typed text is no time: each attempt is told the refusal and
// the text and the cursor stay in the cell, to be put right or given up with Escape (or Cancel).
#pragma once

#include <QPointer>
#include <QTableWidget>

class QLineEdit;

namespace orvane {
class TMessageSink;
}

namespace orvane::editors {

class TTimeCellDelegate;

class TTimeGridTable : public QTableWidget {
public:
    TTimeGridTable(TMessageSink& messages, QWidget* parent);

    // The editor of the cell being typed in, or nullptr.
    QLineEdit* TimeEditor() const;
    // Whether the cell being typed in holds a text that is no time. When it does, tells so unless the
    // focus leaving the editor for the same click told it already, and gives the editor the focus back.
    bool RefusesTypedTime();
    // A widget that gives the typed text up (the dialog's Cancel): the focus may go to it.
    void LetGiveUp(QWidget* widget);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    TTimeCellDelegate* FDelegate;
};

}  // namespace orvane::editors
