/*
 * Shows an entry with its stage entries and lets the user edit the seeds and status of one of
 * them. Both dialogs read their records into plain value structs and fill the widgets from those.
 * TfrmEntryProperties only displays; a double click on a row opens TfrmStageEntryProperties, which
 * does the writing. When that dialog is accepted, the list is read again from the entry. Records
 * are held as bare pointers and must outlive the dialogs.
 */
#include "editors/ui/entry_properties_dialog.h"

#include "controls/item_records.h"
#include "controls/window_writes.h"
#include "editors/ui/dialog_buttons.h"
#include "model/core/tournament.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace orvane::editors {

TfrmStageEntryProperties::TfrmStageEntryProperties(QWidget* parent, TMessageSink& messages)
    : QDialog(parent), FMessages(messages) {
    setWindowTitle("Stage Entry Properties");
    auto* Layout = new QVBoxLayout(this);
    auto* Pages = new QTabWidget;
    auto* Page = new QWidget;
    auto* Form = new QFormLayout(Page);
    edtName = new QLineEdit;
    edtName->setReadOnly(true);
    lblEvent = new QLabel;
    lblStage = new QLabel;
    // Names are data: as plain text, a name containing something like <b> is shown literally
    // instead of being read as markup.
    lblEvent->setTextFormat(Qt::PlainText);
    lblStage->setTextFormat(Qt::PlainText);
    FSeed1 = new QLineEdit;
    FSeed2 = new QLineEdit;
    auto* Seeds = new QHBoxLayout;
    Seeds->addWidget(FSeed1);
    Seeds->addWidget(FSeed2);
    cbStatus = new QComboBox;
    Form->addRow(edtName);
    Form->addRow("Event:", lblEvent);
    Form->addRow("Stage:", lblStage);
    Form->addRow("Seed:", Seeds);
    Form->addRow("Status:", cbStatus);
    Pages->addTab(Page, "General");
    Layout->addWidget(Pages);
    // Creates the three buttons and sets the pointers, so it has to come before the connects
    // below.
    Layout->addLayout(DialogButtonRow(btnOK, btnApply, btnCancel));
    // A store the file refuses is told and the dialog stays open with what was typed.
    connect(btnOK, &QPushButton::clicked, this, [this] {
        if (StoreFromWindow(*this, FMessages, [this] { Apply(); }))
            accept();
    });
    // Stores through the same Apply as OK but leaves the dialog open, so the user can go on
    // editing.
    connect(btnApply, &QPushButton::clicked, this,
            Storing(this, FMessages, &TfrmStageEntryProperties::Apply));
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmStageEntryProperties::SetStageEntry(TStageEntry* stageEntry) {
    FStageEntry = stageEntry;
    // The whole set of values is kept, because Apply changes only the seeds and the status in it
    // and hands the rest back as it was read.
    FValues = StageEntryPropertiesFrom(*stageEntry);
    edtName->setText(FValues.Name);
    lblEvent->setText(FValues.Event);
    lblStage->setText(FValues.Stage);
    FSeed1->setText(FValues.Seed1);
    FSeed2->setText(FValues.Seed2);
    // Emptied first so that setting another stage entry does not add its statuses to the old ones.
    // The choices are asked for per stage entry, and each item carries its status number as data.
    cbStatus->clear();
    for (const TStageEntryStatusItem& i : StageEntryStatusItems(*stageEntry))
        cbStatus->addItem(i.Text, i.Status);
    const int Current = cbStatus->findData(FValues.Status);
    // findData gives -1 when the list has no item for the stored status; the first item is then
    // shown instead of a blank box.
    cbStatus->setCurrentIndex(Current >= 0 ? Current : 0);
}

// Collects the typed values and writes them to the record. It has no error handling of its own:
// both buttons call it through the storing helpers, which deal with a refused store. Before
// SetStageEntry there is no record, and it does nothing.
void TfrmStageEntryProperties::Apply() {
    if (!FStageEntry)
        return;
    FValues.Seed1 = FSeed1->text();
    FValues.Seed2 = FSeed2->text();
    // An empty box has no current item, and the status is then stored as 0.
    FValues.Status = cbStatus->currentIndex() >= 0 ? cbStatus->currentData().toInt() : 0;
    ApplyStageEntryProperties(*FStageEntry, FValues);
}

TfrmEntryProperties::TfrmEntryProperties(QWidget* parent, TMessageSink& messages, TEditorPictures pictures)
    : QDialog(parent), FMessages(messages), FPictures(std::move(pictures)) {
    setWindowTitle("Entry Properties");
    setObjectName(QStringLiteral("TfrmEntryProperties"));
    auto* Layout = new QVBoxLayout(this);
    auto* Pages = new QTabWidget;
    auto* Page = new QWidget;
    auto* Form = new QFormLayout(Page);
    imgEntry = new QLabel;
    // Uses the member because the pictures parameter has already been moved from. With no provider
    // the icon is empty and so is the label.
    imgEntry->setPixmap(FPictures.Of(68).pixmap(32, 32));
    edtName = new QLineEdit;
    edtName->setReadOnly(true);
    auto* Top = new QHBoxLayout;
    Top->addWidget(imgEntry);
    Top->addWidget(edtName);
    lblEvent = new QLabel;
    lblEvent->setTextFormat(Qt::PlainText);
    lblEntryDate = new QLabel;
    lvStageEntries = new QTreeWidget;
    lvStageEntries->setHeaderLabels({"Stage", "Seed", "Status"});
    lvStageEntries->setRootIsDecorated(false);
    lvStageEntries->setSelectionBehavior(QAbstractItemView::SelectRows);
    // In-place editing is off, so a double click is free to open the stage entry.
    lvStageEntries->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvStageEntries->headerItem()->setTextAlignment(1, Qt::AlignRight);
    lvStageEntries->headerItem()->setTextAlignment(2, Qt::AlignRight);
    Form->addRow(Top);
    Form->addRow("Event:", lblEvent);
    Form->addRow("Entry Date:", lblEntryDate);
    Form->addRow(lvStageEntries);
    Pages->addTab(Page, "General");
    Layout->addWidget(Pages);
    Layout->addLayout(DialogButtonRow(btnOK, btnApply, btnCancel));
    // The dialog edits nothing itself: "Apply" has nothing to store.
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(lvStageEntries, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { OpenStageEntry(lvStageEntries->indexOfTopLevelItem(item)); });
}

void TfrmEntryProperties::SetEntry(TEntry* entry) {
    FEntry = entry;
    Fill();
}

// Goes through SetEntry, so the dialog lists all the stage entries that the entry's values hold,
// not just the one given.
void TfrmEntryProperties::SetStageEntry(TStageEntry* stageEntry) {
    FStageEntry = stageEntry;
    SetEntry(stageEntry->Entry());
}

// Can be run repeatedly: clear deletes the old rows before new ones are built. FEntry must be set,
// as it is dereferenced without a test.
void TfrmEntryProperties::Fill() {
    const TEntryPropertiesValues v = EntryPropertiesFrom(*FEntry);
    edtName->setText(v.Name);
    lblEvent->setText(v.Event);
    lblEntryDate->setText(v.EntryDate);
    lvStageEntries->clear();
    for (const TEntryStageEntryRow& r : v.StageEntries) {
        auto* Item = new QTreeWidgetItem(lvStageEntries, {r.Stage, r.Seed, r.Status});
        Item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        Item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        // Ties the row to its record, which OpenStageEntry reads back from the item; the row texts
        // are only copies.
        SetItemRecord(Item, r.StageEntry);
    }
}

void TfrmEntryProperties::OpenStageEntry(int row) {
    // topLevelItem returns null for a row out of range, including the -1 that indexOfTopLevelItem
    // gives for an unknown item.
    QTreeWidgetItem* Item = lvStageEntries->topLevelItem(row);
    if (!Item)
        return;
    TfrmStageEntryProperties Dialog(this, FMessages);
    Dialog.SetStageEntry(ItemRecord<TStageEntry>(Item));
    // Fill deletes every row, Item included, so Item must not be used after it.
    if (ExecStageEntry(Dialog) == QDialog::Accepted)
        Fill();
}

}  // namespace orvane::editors
