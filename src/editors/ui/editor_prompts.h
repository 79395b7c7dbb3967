// What the property dialogs ask and tell the user, behind functions that tests replace: an error box,
// an information box and a warning with Yes and No. The defaults show message boxes.
#pragma once

#include <QIcon>
#include <QString>

#include <functional>

class QWidget;

namespace orvane {

struct TEditorPrompts {
    std::function<void(const QString& Text, QWidget* Parent)> ShowError;
    std::function<void(const QString& Text, QWidget* Parent)> ShowInformation;
    // True for Yes.
    std::function<bool(const QString& Text, QWidget* Parent)> AskYesNo;
    // The program's picture of a number (the main window's image lists); none by default.
    std::function<QIcon(int Picture)> Picture;

    static TEditorPrompts MessageBoxes();
    QIcon PictureOf(int Number) const { return Picture ? Picture(Number) : QIcon(); }
};

}  // namespace orvane
