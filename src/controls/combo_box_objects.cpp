/*
 * Finds the object behind a combo box's selection; the header's typed templates cast to and from
 * these untyped functions.
 */
#include "controls/combo_box_objects.h"

#include "controls/orvane_combo_box.h"

namespace orvane {

void* ComboBoxSelectedObject(const QComboBox& box, void* defaultObject) {
    const int index = box.currentIndex();
    return index < 0 ? defaultObject : box.itemData(index).value<void*>();
}

void* ComboBoxExSelectedObject(const TOrvaneComboBoxEx& box, void* defaultObject) {
    // The upcast needs the complete class, which the header only forward-declares.
    return ComboBoxSelectedObject(static_cast<const QComboBox&>(box), defaultObject);
}

}  // namespace orvane
