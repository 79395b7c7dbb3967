// TOrvaneComboBoxEx: a pick-only combo box with type-ahead: keys typed within a second of each
// other build a search text, and the first item whose caption begins with it (whatever the case)
// is selected.
#pragma once

#include <QComboBox>

#include <functional>

namespace orvane {

class TOrvaneComboBoxEx : public QComboBox {
    Q_OBJECT
public:
    explicit TOrvaneComboBoxEx(QWidget* parent = nullptr);

    bool Sorted() const { return FSorted; }
    void SetSorted(bool value);
    // While updating, added items are not sorted; the last end sorts them.
    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate();
    void AddItem(const QString& caption, const QIcon& icon = QIcon(), const QVariant& data = QVariant());

    const QString& SearchText() const { return FSearchText; }
    // The milliseconds clock of the type-ahead (tests set their own).
    std::function<qint64()> Clock;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SortItems();
    QString FSearchText;
    qint64 FLastKey = 0;
    bool FHasLastKey = false;
    bool FSorted = true;
    int FUpdateCount = 0;
};

}  // namespace orvane
