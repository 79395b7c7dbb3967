/*
 * Keeps a combo box's items in order and picks one by typed text. AddItem, SetSorted and EndUpdate
 * all sort through SortItems, which does nothing while FUpdateCount is above zero. keyPressEvent
 * collects printable keys in FSearchText and leaves the others to QComboBox.
 */
#include "controls/orvane_combo_box.h"

#include <QDateTime>
#include <QKeyEvent>

namespace orvane {

TOrvaneComboBoxEx::TOrvaneComboBoxEx(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    Clock = [] { return QDateTime::currentMSecsSinceEpoch(); };
}

void TOrvaneComboBoxEx::SetSorted(bool value) {
    FSorted = value;
    SortItems();
}

void TOrvaneComboBoxEx::EndUpdate() {
    if (FUpdateCount > 0 && --FUpdateCount == 0)
        SortItems();
}

void TOrvaneComboBoxEx::AddItem(const QString& caption, const QIcon& icon, const QVariant& data) {
    addItem(icon, caption, data);
    SortItems();
}

void TOrvaneComboBoxEx::SortItems() {
    if (FSorted && FUpdateCount == 0 && model())
        model()->sort(0);
}

void TOrvaneComboBoxEx::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    const bool backspace = event->key() == Qt::Key_Backspace;
    if (!backspace && (text.isEmpty() || !text.at(0).isPrint())) {
        QComboBox::keyPressEvent(event);
        return;
    }
    const qint64 now = Clock();
    // The pause is measured from the previous key, not the first: keys at 0, 900 and 1800 ms build
    // one text, while a gap of 1001 ms starts afresh.
    if (!FHasLastKey || now - FLastKey > 1000)
        FSearchText.clear();
    FLastKey = now;
    FHasLastKey = true;
    if (backspace)
        FSearchText.chop(1);
    else
        FSearchText += text;
    event->accept();
    for (int i = 0; i < count(); ++i) {
        if (!FSearchText.isEmpty() && itemText(i).startsWith(FSearchText, Qt::CaseInsensitive)) {
            if (i != currentIndex())
                setCurrentIndex(i);
            // setCurrentIndex does not emit activated, so it is sent here, also when the match was
            // already current.
            emit activated(i);
            return;
        }
    }
}

}  // namespace orvane
