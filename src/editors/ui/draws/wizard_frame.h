// The frame of the draw wizards: a header with the page's title and subtitle and the wizard's picture,
// the pages, and the bottom row "Cancel", "< Back", "Next >" and "Help".
#pragma once

#include "editors/draws/draw_choices.h"

#include <QString>

#include <vector>

class QComboBox;
class QDialog;
class QLabel;
class QPushButton;
class QStackedWidget;
class QWidget;

namespace orvane::editors {

struct TWizardFrame {
    QLabel *Title = nullptr, *Subtitle = nullptr, *Picture = nullptr;
    QStackedWidget* Pages = nullptr;
    QPushButton *Cancel = nullptr, *Back = nullptr, *Next = nullptr, *Help = nullptr;

    // Lays the frame out on the dialog; Picture names a member of the system archive, shown when found.
    void Build(QDialog& dialog, const QString& pictureName);
    void SetHeader(const QString& titleText, const QString& subtitleText);
};

// A list of valued items with the item carrying value chosen (none when no item carries it), and the
// value of the chosen item (0 when none is chosen).
void FillChoiceBox(QComboBox* box, const std::vector<TChoiceValue>& items, int value);
int ChoiceBoxValue(const QComboBox* box);

}  // namespace orvane::editors
