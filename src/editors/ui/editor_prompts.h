// What the property dialogs ask and tell the user, behind functions that tests replace: an error box,
// an information box and a warning with Yes and No. The program gives its message sink (Of); the
// defaults show plain message boxes.
#pragma once

#include <QIcon>
#include <QString>

#include <functional>

class QWidget;

namespace orvane {

class TMessageSink;

struct TEditorPrompts {
    std::function<void(const QString& Text, QWidget* Parent)> ShowError;
    std::function<void(const QString& Text, QWidget* Parent)> ShowInformation;
    // True for Yes.
    std::function<bool(const QString& Text, QWidget* Parent)> AskYesNo;
    // The program's picture of a number (the main window's image lists); none by default.
    std::function<QIcon(int Picture)> Picture;

    static TEditorPrompts MessageBoxes();
    // The asks through the sink, which must outlive the prompts.
    static TEditorPrompts Of(TMessageSink& Sink);
    QIcon PictureOf(int Number) const { return Picture ? Picture(Number) : QIcon(); }
    // Runs a button's work; what it throws is shown as an error under What ("Match Properties: the
    // changes could not be stored.") and false returned, so that the dialog stays open as it was.
    bool Run(const QString& What, const std::function<void()>& Work, QWidget* Parent) const;
};

}  // namespace orvane
