#include "editors/ui/setup/time_grid_table.h"

#include "base/message_sink.h"
#include "editors/setup/day_time_grid.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyledItemDelegate>

#include <algorithm>

namespace orvane::editors {

// Edits a time cell through the mask and holds the editor while its text is refused: the keys and the
// focus change that would end the edit are taken here instead of ending it.
class TTimeCellDelegate : public QStyledItemDelegate {
public:
    TTimeCellDelegate(TMessageSink& messages, QObject* parent) : QStyledItemDelegate(parent), FMessages(messages) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override {
        auto* edit = new QLineEdit(parent);
        edit->setInputMask(QStringLiteral("99:99;_"));
        FEditor = edit;
        FToldOnLeaving = false;
        return edit;
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        const QString text = static_cast<QLineEdit*>(editor)->text();
        if (TimeCellRefusal(text))
            return;
        model->setData(index, IsEmptyTimeCell(text) ? QString() : text);
    }

    QLineEdit* Editor() const { return FEditor; }
    void LetGiveUp(QWidget* widget) { FGivingUp.append(widget); }
    bool Refused() const { return FEditor && TimeCellRefusal(FEditor->text()).has_value(); }

    // The check of a click that took the focus from the editor first (on the grid, on OK or Apply):
    // the focus leaving told the refusal for this click already. Any other check tells it.
    void RefuseChecked() {
        const bool told = FToldOnLeaving;
        FToldOnLeaving = false;
        Refuse(!told);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (object == FEditor && event->type() == QEvent::FocusIn)
            FToldOnLeaving = false;
        if (object == FEditor && Refused()) {
            if (event->type() == QEvent::KeyPress && LeavesCell(*static_cast<QKeyEvent*>(event))) {
                FToldOnLeaving = false;
                Refuse(true);
                return true;
            }
            if (event->type() == QEvent::FocusOut) {
                // Another window taking the focus (the message itself, another program) ends nothing;
                // Cancel gives the typed text up with the rest of the dialog.
                const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
                if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
                    return true;
                if (GivesUp(QApplication::focusWidget()))
                    return QStyledItemDelegate::eventFilter(object, event);
                Refuse(true);
                FToldOnLeaving = true;
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    bool GivesUp(const QWidget* focus) const {
        return focus && std::any_of(FGivingUp.begin(), FGivingUp.end(),
                                    [focus](const QPointer<QWidget>& w) { return w.data() == focus; });
    }

    // Tells the refusal of the editor's text when asked and gives the editor the focus back once the
    // event that took it has been handled.
    void Refuse(bool tell) {
        const std::optional<QString> refusal = TimeCellRefusal(FEditor->text());
        if (!refusal)
            return;
        if (tell && !FTelling) {
            FTelling = true;
            FMessages.ShowMessage(*refusal, TMessageKind::Error, FEditor->window());
            FTelling = false;
        }
        QMetaObject::invokeMethod(FEditor.data(), [editor = FEditor] {
            if (editor)
                editor->setFocus(Qt::OtherFocusReason);
        }, Qt::QueuedConnection);
    }

    static bool LeavesCell(const QKeyEvent& key) {
        switch (key.key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown: return true;
        default: return false;
        }
    }

    TMessageSink& FMessages;
    mutable QPointer<QLineEdit> FEditor;
    // The widgets that take the focus to give the typed text up.
    QList<QPointer<QWidget>> FGivingUp;
    // The focus leaving the editor told the refusal, and the click that took it has not been checked.
    mutable bool FToldOnLeaving = false;
    bool FTelling = false;
};

TTimeGridTable::TTimeGridTable(TMessageSink& messages, QWidget* parent)
    : QTableWidget(parent), FDelegate(new TTimeCellDelegate(messages, this)) {
    setItemDelegate(FDelegate);
}

QLineEdit* TTimeGridTable::TimeEditor() const {
    return state() == QAbstractItemView::EditingState ? FDelegate->Editor() : nullptr;
}

bool TTimeGridTable::RefusesTypedTime() {
    if (!TimeEditor() || !FDelegate->Refused())
        return false;
    FDelegate->RefuseChecked();
    return true;
}

void TTimeGridTable::LetGiveUp(QWidget* widget) { FDelegate->LetGiveUp(widget); }

// A click elsewhere in the grid took the focus from the editor first, which told the refusal; the
// click itself moves nothing.
void TTimeGridTable::mousePressEvent(QMouseEvent* event) {
    if (RefusesTypedTime()) {
        event->accept();
        return;
    }
    QTableWidget::mousePressEvent(event);
}

void TTimeGridTable::mouseDoubleClickEvent(QMouseEvent* event) {
    if (RefusesTypedTime()) {
        event->accept();
        return;
    }
    QTableWidget::mouseDoubleClickEvent(event);
}

}  // namespace orvane::editors
