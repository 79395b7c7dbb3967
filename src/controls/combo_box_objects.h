// The objects that combo box items stand for: each item keeps a pointer to its object as its data, and
// a dialog asks for the object behind the selection instead of the selected text.
#pragma once

#include <QComboBox>
#include <QVariant>

namespace orvane {

class TOrvaneComboBoxEx;

// The item data that stands for the object.
template <class T> QVariant ComboBoxObjectData(T* object) {
    return QVariant::fromValue<void*>(const_cast<void*>(static_cast<const void*>(object)));
}

// The object stored with the selected item (none when the item holds none); the default when no item is
// selected, however many items the box has.
void* ComboBoxSelectedObject(const QComboBox& box, void* defaultObject);
void* ComboBoxExSelectedObject(const TOrvaneComboBoxEx& box, void* defaultObject);

template <class T> T* ComboBoxSelectedObject(const QComboBox& box, T* defaultObject) {
    return static_cast<T*>(ComboBoxSelectedObject(box, static_cast<void*>(defaultObject)));
}
template <class T> T* ComboBoxExSelectedObject(const TOrvaneComboBoxEx& box, T* defaultObject) {
    return static_cast<T*>(ComboBoxExSelectedObject(box, static_cast<void*>(defaultObject)));
}

}  // namespace orvane
