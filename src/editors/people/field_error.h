// What a dialog's check refuses: the message the user sees and the control that gets the focus.
#pragma once

#include <QString>

namespace orvane::editors {

template <class TField> struct TFieldError {
    QString Text;
    TField Field{};
};

}  // namespace orvane::editors
