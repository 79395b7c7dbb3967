#include "editors/ui/dialog_buttons.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace orvane::editors {

QHBoxLayout* DialogButtonRow(QPushButton*& OK, QPushButton*& Apply, QPushButton*& Cancel) {
    auto* Row = new QHBoxLayout;
    Row->addStretch();
    OK = new QPushButton("OK");
    OK->setDefault(true);
    Apply = new QPushButton("Apply");
    Cancel = new QPushButton("Cancel");
    for (QPushButton* b : {OK, Apply, Cancel})
        Row->addWidget(b);
    return Row;
}

}  // namespace orvane::editors
