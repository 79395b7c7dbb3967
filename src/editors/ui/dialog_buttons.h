// The bottom row of the property dialogs: "OK" (the default button), "Apply" and "Cancel", right-aligned.
#pragma once

class QHBoxLayout;
class QPushButton;

namespace orvane::editors {

QHBoxLayout* DialogButtonRow(QPushButton*& ok, QPushButton*& apply, QPushButton*& cancel);

}  // namespace orvane::editors
