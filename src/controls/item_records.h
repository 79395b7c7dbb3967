// The records that tree, list and combo box items stand for: each item keeps a pointer to its record as
// its data, and a window asks for the record behind an item rather than for its text. Every window
// stores and reads item records through these, so that the stored form is one.
#pragma once

#include <QComboBox>
#include <QListWidgetItem>
#include <QTreeWidgetItem>
#include <QVariant>

namespace orvane {

// The item data that stands for the record; none (nullptr) is a record too: "<None>" items carry it.
// The pointer is kept as a number: a dragged item's data is written into the drag's data, and a
// number can be written where a bare pointer cannot.
inline QVariant RecordData(const void* record) { return QVariant::fromValue(reinterpret_cast<quintptr>(record)); }
// The record the item data stands for; none for data that carries none.
template <class T> T* DataRecord(const QVariant& data) {
    return data.metaType() == QMetaType::fromType<quintptr>() ? reinterpret_cast<T*>(data.value<quintptr>()) : nullptr;
}

// A tree row carries its record as the data of its first column.
inline void SetItemRecord(QTreeWidgetItem* item, const void* record) { item->setData(0, Qt::UserRole, RecordData(record)); }
inline void SetItemRecord(QListWidgetItem* item, const void* record) { item->setData(Qt::UserRole, RecordData(record)); }
// The record of the row; none for no row.
template <class T> T* ItemRecord(const QTreeWidgetItem* item) {
    return item ? DataRecord<T>(item->data(0, Qt::UserRole)) : nullptr;
}
template <class T> T* ItemRecord(const QListWidgetItem* item) {
    return item ? DataRecord<T>(item->data(Qt::UserRole)) : nullptr;
}

// The record of the combo box's item; none out of range.
template <class T> T* ComboRecord(const QComboBox& box, int index) {
    return index < 0 || index >= box.count() ? nullptr : DataRecord<T>(box.itemData(index));
}
// The record of the selected item; the default when no item is selected, however many items the box has.
template <class T> T* ComboSelectedRecord(const QComboBox& box, T* defaultRecord = nullptr) {
    return box.currentIndex() < 0 ? defaultRecord : ComboRecord<T>(box, box.currentIndex());
}
// The index of the first item that carries the record; -1 when none does.
inline int ComboIndexOf(const QComboBox& box, const void* record) { return box.findData(RecordData(record)); }

}  // namespace orvane
