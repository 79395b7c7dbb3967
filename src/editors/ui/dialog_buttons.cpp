/*
 * Creates the three buttons and hands them back through the reference parameters, with no click
 * connected, so the caller wires them and adds the returned row to its layout.
 */
#include "editors/ui/dialog_buttons.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace orvane::editors {

QHBoxLayout* DialogButtonRow(QPushButton*& ok, QPushButton*& apply, QPushButton*& cancel) {
    auto* Row = new QHBoxLayout;
    Row->addStretch();
    ok = new QPushButton("OK");
    ok->setDefault(true);
    apply = new QPushButton("Apply");
    cancel = new QPushButton("Cancel");
    for (QPushButton* b : {ok, apply, cancel})
        Row->addWidget(b);
    return Row;
}

}  // namespace orvane::editors
