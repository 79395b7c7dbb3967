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
    virtual QString ChooseOpenFile(const QString& folder, const QString& filter) = 0;
    virtual QString ChooseSaveFile(const QString& folder, const QString& filter, const QString& defaultSuffix) = 0;
    virtual QString ChooseFolder(const QString& start) = 0;
};

// The message boxes (the controls' sink) and file dialogs of the desktop.
class TWidgetUserDialogs : public TUserDialogs {
public:
    explicit TWidgetUserDialogs(QWidget* parent = nullptr);
    void SetParent(QWidget* parent);
    // The message boxes; tests script them here.
    TWidgetMessageSink& Sink() { return FSink; }
    void ShowMessage(const QString& text, TMessageKind kind = TMessageKind::Information,
                     QWidget* parent = nullptr) override {
        FSink.ShowMessage(text, kind, parent);
    }
    bool Confirm(const QString& text, QWidget* parent = nullptr) override { return FSink.Confirm(text, parent); }
    bool ConfirmWarning(const QString& text, QWidget* parent = nullptr) override {
        return FSink.ConfirmWarning(text, parent);
    }
    bool ConfirmOkCancel(const QString& text, QWidget* parent = nullptr) override {
        return FSink.ConfirmOkCancel(text, parent);
    }
    bool ConfirmWithCheck(const QString& text, const QString& check, bool& checked,
                          QWidget* parent = nullptr) override {
        return FSink.ConfirmWithCheck(text, check, checked, parent);
    }
    QString ChooseOpenFile(const QString& folder, const QString& filter) override;
    QString ChooseSaveFile(const QString& folder, const QString& filter, const QString& defaultSuffix) override;
    QString ChooseFolder(const QString& start) override;

private:
    QWidget* FParent;
    TWidgetMessageSink FSink;
};

// The one title of every message box and of the main window.
QString ApplicationTitle();

// "Tournaments (*.bkw)|*.bkw" in the file dialogs' own form.
QString DialogFilter(const QString& pipeFilter);

}  // namespace orvane
