// The file choosers of the windows beside the program's one message sink, behind one interface so
// that tests answer them without a window. Message boxes carry the application title.
#pragma once

#include "controls/widget_message_sink.h"

#include <QString>

class QWidget;

namespace orvane {

class TUserDialogs : public TMessageSink {
public:
    // The chosen file, empty on Cancel.
    virtual QString ChooseOpenFile(const QString& Folder, const QString& Filter) = 0;
    virtual QString ChooseSaveFile(const QString& Folder, const QString& Filter, const QString& DefaultSuffix) = 0;
    virtual QString ChooseFolder(const QString& Start) = 0;
};

// The message boxes (the controls' sink) and file dialogs of the desktop.
class TWidgetUserDialogs : public TUserDialogs {
public:
    explicit TWidgetUserDialogs(QWidget* Parent = nullptr);
    void SetParent(QWidget* Parent);
    // The message boxes; tests script them here.
    TWidgetMessageSink& Sink() { return FSink; }
    void ShowMessage(const QString& Text, TMessageKind Kind = TMessageKind::Information,
                     QWidget* Parent = nullptr) override {
        FSink.ShowMessage(Text, Kind, Parent);
    }
    bool Confirm(const QString& Text, QWidget* Parent = nullptr) override { return FSink.Confirm(Text, Parent); }
    bool ConfirmWarning(const QString& Text, QWidget* Parent = nullptr) override {
        return FSink.ConfirmWarning(Text, Parent);
    }
    bool ConfirmOkCancel(const QString& Text, QWidget* Parent = nullptr) override {
        return FSink.ConfirmOkCancel(Text, Parent);
    }
    bool ConfirmWithCheck(const QString& Text, const QString& Check, bool& Checked,
                          QWidget* Parent = nullptr) override {
        return FSink.ConfirmWithCheck(Text, Check, Checked, Parent);
    }
    QString ChooseOpenFile(const QString& Folder, const QString& Filter) override;
    QString ChooseSaveFile(const QString& Folder, const QString& Filter, const QString& DefaultSuffix) override;
    QString ChooseFolder(const QString& Start) override;

private:
    QWidget* FParent;
    TWidgetMessageSink FSink;
};

// The one title of every message box and of the main window.
QString ApplicationTitle();

// "Tournaments (*.bkw)|*.bkw" in the file dialogs' own form.
QString DialogFilter(const QString& PipeFilter);

}  // namespace orvane
