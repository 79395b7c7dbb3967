// TfrmEntryProperties ("Entry Properties") shows who entered which event and lists the entry's stage
// entries; a double-click opens TfrmStageEntryProperties ("Stage Entry Properties"), which edits the
// two seeds and the status of one stage entry.
#pragma once

#include "controls/widget_message_sink.h"
#include "editors/entries/entry_properties.h"
#include "editors/ui/editor_pictures.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace orvane::editors {

class TfrmStageEntryProperties : public QDialog {
public:
    explicit TfrmStageEntryProperties(QWidget* parent,
                                      TMessageSink& messages);

    void SetStageEntry(TStageEntry* stageEntry);
    TStageEntry* StageEntry() const { return FStageEntry; }
    // Stores the seeds and the status; "OK" and "Apply" call it.
    void Apply();

    QLineEdit* edtName = nullptr;
    QLabel *lblEvent = nullptr, *lblStage = nullptr;
    QLineEdit *FSeed1 = nullptr, *FSeed2 = nullptr;
    QComboBox* cbStatus = nullptr;
    QPushButton *btnOK = nullptr, *btnApply = nullptr, *btnCancel = nullptr;

private:
    TMessageSink& FMessages;
    TStageEntry* FStageEntry = nullptr;
    TStageEntryPropertiesValues FValues;
};

class TfrmEntryProperties : public QDialog {
public:
    explicit TfrmEntryProperties(QWidget* parent, TMessageSink& messages,
                                 TEditorPictures pictures = {});

    void SetEntry(TEntry* entry);
    void SetStageEntry(TStageEntry* stageEntry);
    TEntry* Entry() const { return FEntry; }
    TStageEntry* StageEntry() const { return FStageEntry; }
    // Opens the stage-entry dialog for a row; the list is rebuilt when it ends with OK. Tests replace
    // the showing of the dialog.
    void OpenStageEntry(int row);
    std::function<int(TfrmStageEntryProperties&)> ExecStageEntry = [](TfrmStageEntryProperties& d) { return d.exec(); };

    TMessageSink& FMessages;
    TEditorPictures FPictures;
    QLabel* imgEntry = nullptr;
    QLineEdit* edtName = nullptr;
    QLabel *lblEvent = nullptr, *lblEntryDate = nullptr;
    QTreeWidget* lvStageEntries = nullptr;
    QPushButton *btnOK = nullptr, *btnApply = nullptr, *btnCancel = nullptr;

private:
    void Fill();
    TEntry* FEntry = nullptr;
    TStageEntry* FStageEntry = nullptr;
};

}  // namespace orvane::editors
