// The questions, messages and file choosers the windows show, behind one interface so that tests
// answer them without a window. Message boxes carry the application title.
#pragma once

#include "base/message_sink.h"

#include <QString>

class QWidget;

namespace orvane {

class TUserDialogs : public TMessageSink {
public:
    // A Yes/No warning; true for Yes.
    virtual bool ConfirmWarning(const QString& Text) = 0;
    // An OK/Cancel confirmation; true for OK.
    virtual bool ConfirmOkCancel(const QString& Text) = 0;
    // The chosen file, empty on Cancel.
    virtual QString ChooseOpenFile(const QString& Folder, const QString& Filter) = 0;
    virtual QString ChooseSaveFile(const QString& Folder, const QString& Filter, const QString& DefaultSuffix) = 0;
    virtual QString ChooseFolder(const QString& Start) = 0;
};

// Message boxes and file dialogs of the desktop.
class TWidgetUserDialogs : public TUserDialogs {
public:
    explicit TWidgetUserDialogs(QWidget* Parent = nullptr) : FParent(Parent) {}
    void SetParent(QWidget* Parent) { FParent = Parent; }
    void ShowMessage(const QString& Text, TMessageKind Kind = TMessageKind::Information) override;
    bool Confirm(const QString& Text) override;
    bool ConfirmWarning(const QString& Text) override;
    bool ConfirmOkCancel(const QString& Text) override;
    QString ChooseOpenFile(const QString& Folder, const QString& Filter) override;
    QString ChooseSaveFile(const QString& Folder, const QString& Filter, const QString& DefaultSuffix) override;
    QString ChooseFolder(const QString& Start) override;

private:
    QWidget* FParent;
};

// The one title of every message box and of the main window.
QString ApplicationTitle();

// "Tournaments (*.bkw)|*.bkw" in the file dialogs' own form.
QString DialogFilter(const QString& PipeFilter);

}  // namespace orvane
