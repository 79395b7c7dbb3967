/*
 * Edits a stage, an event with its stages, and a scoring format, each in its own properties
 * dialog. They share one pattern: a Set method keeps the record pointer and fills the controls
 * from a values struct, and Store reads the controls into such a struct, validates it and applies
 * it only when there is no error. The event dialog writes its name and fee in Store, but adding,
 * editing, deleting and moving stages act on the records at once. ShowStages rebuilds the stage
 * list after such a change, as its rows carry plain record pointers.
 */
#include "editors/ui/setup/event_dialogs.h"

#include "base/message_sink.h"
#include "controls/item_records.h"
#include "controls/window_writes.h"
#include "editors/ui/column_limits.h"
#include "editors/ui/setup/setup_widgets.h"
#include "model/core/enumerations.h"
#include "model/core/tournament.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>

namespace orvane::editors {

namespace {

// Selects the item whose data is the code; none when the list lacks it.
void SelectCode(QComboBox* box, std::optional<int> code) {
    box->setCurrentIndex(code ? box->findData(*code) : -1);
}

// The counterpart of SelectCode. An empty choice is reported as nullopt, since currentData would
// turn into 0 there and look like a code.
std::optional<int> SelectedCode(const QComboBox* box) {
    if (box->currentIndex() < 0)
        return std::nullopt;
    return box->currentData().toInt();
}

}  // namespace

// --- TfrmStageProperties

TfrmStageProperties::TfrmStageProperties(TTournament& tournament, TMessageSink& messages, QWidget* parent)
    : TPropertiesFrame(QStringLiteral("Stage Properties"), messages, false, parent), FTournament(tournament) {
    setObjectName(QStringLiteral("TfrmStageProperties"));
    QWidget* general = AddPage(QStringLiteral("General"));
    // The cast relies on AddPage giving its page a QFormLayout; the other dialogs here do the
    // same.
    auto* form = static_cast<QFormLayout*>(general->layout());
    edtName = new QLineEdit(general);
    cbType = new QComboBox(general);
    LimitToColumns("stage", {{edtName, "name"}});
    // The code goes in as the item's data, which is what SelectCode searches and SelectedCode
    // returns.
    for (int type : StageTypeChoices())
        cbType->addItem(StageTypeText(type), type);
    cbScoringFormatMain = new QComboBox(general);
    // Row 0 carries a null record, so choosing it stores no scoring format of the stage's own.
    cbScoringFormatMain->addItem(QStringLiteral("<Use tournament default>"), RecordData(nullptr));
    for (TScoringFormat* format : tournament.ScoringFormats())
        cbScoringFormatMain->addItem(format->Name(), RecordData(format));
    lblScoringFormat = new QLabel(QStringLiteral("Scoring Format:"), general);
    form->addRow(QStringLiteral("Name:"), edtName);
    form->addRow(QStringLiteral("Type:"), cbType);
    form->addRow(lblScoringFormat, cbScoringFormatMain);
}

// The stage must not be null. Store later writes to this same record, so it has to outlive the
// dialog's use.
void TfrmStageProperties::SetStage(TStage* stage) {
    FStage = stage;
    const TStagePropertiesValues v = StagePropertiesFrom(*stage);
    edtName->setText(v.Name);
    // A type of 0 means none here: it selects no row, and Store turns an empty choice back into 0.
    SelectCode(cbType, v.StageType ? std::optional<int>(v.StageType) : std::nullopt);
    const bool shown = StageShowsScoringFormat(FTournament, *stage);
    lblScoringFormat->setVisible(shown);
    cbScoringFormatMain->setVisible(shown);
    // Filled even while the box is hidden, because Store reads it either way. A format that the
    // box does not list falls back to row 0, the tournament default.
    cbScoringFormatMain->setCurrentIndex(std::max(0, ComboIndexOf(*cbScoringFormatMain, v.ScoringFormat)));
}

bool TfrmStageProperties::Store() {
    if (!FStage)
        return false;
    const TStagePropertiesValues v{edtName->text(), SelectedCode(cbType).value_or(0),
                                   ComboSelectedRecord<TScoringFormat>(*cbScoringFormatMain)};
    if (const auto error = ValidateStageProperties(v)) {
        // The cast gives both branches a common type, as a line edit and a combo box pointer do
        // not convert to each other.
        ShowFieldError(error->Text, error->Field == TStageField::Name ? static_cast<QWidget*>(edtName) : cbType);
        return false;
    }
    ApplyStageProperties(v, *FStage);
    return true;
}

// --- TfrmEventProperties

TfrmEventProperties::TfrmEventProperties(TTournament& tournament, TMessageSink& messages, QWidget* parent)
    : TPropertiesFrame(QStringLiteral("Event Properties"), messages, false, parent), FTournament(tournament) {
    setObjectName(QStringLiteral("TfrmEventProperties"));
    QWidget* general = AddPage(QStringLiteral("General"));
    auto* form = static_cast<QFormLayout*>(general->layout());
    edtName = new QLineEdit(general);
    edtFee = new QLineEdit(general);
    LimitToColumns("event", {{edtName, "name"}});
    form->addRow(QStringLiteral("Name:"), edtName);
    form->addRow(QStringLiteral("Entry Fee:"), edtFee);

    QWidget* stages = AddPage(QStringLiteral("Stages"));
    auto* stagesForm = static_cast<QFormLayout*>(stages->layout());
    lvStages = new QTreeWidget(stages);
    lvStages->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Type")});
    lvStages->setRootIsDecorated(false);
    stagesForm->addRow(lvStages);
    auto* row = new QHBoxLayout;
    connect(SetupButton(row, QStringLiteral("Add"), stages), &QPushButton::clicked, this, Storing(this, FMessages, &TfrmEventProperties::AddStage));
    connect(SetupButton(row, QStringLiteral("Edit"), stages), &QPushButton::clicked, this,
            Storing(this, FMessages, &TfrmEventProperties::EditSelectedStage));
    connect(SetupButton(row, QStringLiteral("Delete"), stages), &QPushButton::clicked, this,
            Storing(this, FMessages, &TfrmEventProperties::DeleteSelectedStage));
    connect(SetupButton(row, QStringLiteral("Move Up"), stages), &QPushButton::clicked, this,
            Storing(this, FMessages, [this] { MoveSelectedStage(-1); }));
    connect(SetupButton(row, QStringLiteral("Move Down"), stages), &QPushButton::clicked, this,
            Storing(this, FMessages, [this] { MoveSelectedStage(1); }));
    stagesForm->addRow(row);
    connect(lvStages, &QTreeWidget::itemDoubleClicked, this, Storing(this, FMessages, [this] { EditSelectedStage(); }));
    resize(440, 360);

    // AddStage and EditSelectedStage both open the stage dialog through this function and go by
    // its result: true means the stage was accepted. The dialog is modal and gone when the
    // function returns.
    EditStage = [this](TStage& stage) {
        TfrmStageProperties dialog(FTournament, FMessages, this);
        dialog.SetStage(&stage);
        return dialog.exec() == QDialog::Accepted;
    };
}

// The event must not be null, and FEvent has to be set before ShowStages, which reads the stages
// from it.
void TfrmEventProperties::SetEvent(TEvent* event) {
    FEvent = event;
    const TEventPropertiesValues v = EventPropertiesFrom(*event);
    edtName->setText(v.Name);
    // A new event comes named "Name": the name is selected, so that typing replaces it.
    edtName->selectAll();
    edtName->setFocus();
    edtFee->setText(v.Fee);
    ShowStages();
}

// The list may have no current row, so callers check the result for null before using it.
TStage* TfrmEventProperties::SelectedStage() const {
    return ItemRecord<TStage>(lvStages->currentItem());
}

// Clearing the list loses the current row, so a caller that wants to keep one passes its stage in
// select. Without it no stage is selected here.
void TfrmEventProperties::ShowStages(TStage* select, bool byDisplayOrder) {
    lvStages->clear();
    std::vector<TStage*> stages = StagesOfEvent(*FEvent);
    // Used after a move, when the rows must follow the new display orders. The stable sort leaves
    // stages with equal orders as StagesOfEvent gave them: orders 2, 1, 1 put the two 1s first in
    // their old sequence.
    if (byDisplayOrder)
        std::stable_sort(stages.begin(), stages.end(),
                         [](TStage* a, TStage* b) { return a->DisplayOrder() < b->DisplayOrder(); });
    for (TStage* stage : stages) {
        auto* item = new QTreeWidgetItem(lvStages, {stage->Name(), StageTypeText(stage->StageType())});
        SetItemRecord(item, stage);
        if (stage == select) {
            lvStages->setCurrentItem(item);
            lvStages->scrollToItem(item);
        }
    }
}

bool TfrmEventProperties::Store() {
    if (!FEvent)
        return false;
    const TEventPropertiesValues v{edtName->text(), edtFee->text()};
    if (const auto error = ValidateEventProperties(v)) {
        ShowFieldError(error->Text, error->Field == TEventField::Name ? edtName : edtFee);
        return false;
    }
    ApplyEventProperties(v, *FEvent);
    return true;
}

void TfrmEventProperties::AddStage() {
    // The qualified name is needed because this method hides the free function of the same name.
    // The stage is created before the dialog opens, so that there is a record to edit.
    TStage* stage = editors::AddStage(FTournament, *FEvent);
    if (EditStage(*stage))
        ShowStages(stage);
    else {
        // The user cancelled, so the stage made above is taken out again and the list is built
        // without it.
        stage->Delete();
        ShowStages();
    }
}

void TfrmEventProperties::EditSelectedStage() {
    TStage* stage = SelectedStage();
    if (!stage)
        return;
    // Asked before the dialog opens, so the user does not fill in changes that would be refused.
    if (const auto refusal = StageEditRefusal(*stage)) {
        FMessages.ShowMessage(*refusal, TMessageKind::Error);
        return;
    }
    // A cancelled dialog has applied nothing, so the rows are still right and keep their
    // selection.
    if (EditStage(*stage))
        ShowStages(stage);
}

void TfrmEventProperties::DeleteSelectedStage() {
    TStage* stage = SelectedStage();
    if (!stage)
        return;
    // A refusal ends the matter before the user is asked to confirm.
    if (const auto refusal = StageDeletionRefusal(*FEvent, *stage)) {
        FMessages.ShowMessage(*refusal, TMessageKind::Error);
        return;
    }
    if (!FMessages.Confirm(StageDeletionQuestion(*stage)))
        return;
    stage->Delete();
    // The old row still carries the pointer to the deleted stage, so the list must be rebuilt
    // before anything reads it.
    ShowStages();
}

// Only the sign of step chooses the direction; callers pass -1 for up and 1 for down.
void TfrmEventProperties::MoveSelectedStage(int step) {
    TStage* stage = SelectedStage();
    const int row = lvStages->indexOfTopLevelItem(lvStages->currentItem());
    // Stops a move past either end: with 3 rows, row 0 up gives -1 and row 2 down gives 3. Without
    // a current row the index is -1, and a step down would reach 0 and pass the range test, so the
    // stage is tested too.
    if (!stage || row + step < 0 || row + step >= lvStages->topLevelItemCount())
        return;
    if (step < 0)
        FEvent->Stages().MoveUp(stage);
    else
        FEvent->Stages().MoveDown(stage);
    ShowStages(stage, true);
}

// --- TfrmScoreFormatProperties

TfrmScoreFormatProperties::TfrmScoreFormatProperties(TTournament& tournament, TMessageSink& messages, QWidget* parent)
    : TPropertiesFrame(QStringLiteral("Scoringformat Properties"), messages, false, parent), FTournament(tournament) {
    setObjectName(QStringLiteral("TfrmScoreFormatProperties"));
    QWidget* general = AddPage(QStringLiteral("General"));
    auto* form = static_cast<QFormLayout*>(general->layout());
    edtName = new QLineEdit(general);
    udNumSets = new QSpinBox(general);
    LimitToColumns("scoringformat", {{edtName, "name"}});
    udNumSets->setRange(1, 7);
    udNumSets->setValue(3);
    cbSet = new QComboBox(general);
    lblScore = new QLabel(QStringLiteral("Score:"), general);
    udScore = new QSpinBox(general);
    udScore->setRange(0, 100);
    lblLastSet = new QLabel(QStringLiteral("Last Set:"), general);
    cbLastSet = new QComboBox(general);
    form->addRow(QStringLiteral("Name:"), edtName);
    form->addRow(QStringLiteral("Best of:"), udNumSets);
    form->addRow(QStringLiteral("Set Type:"), cbSet);
    form->addRow(lblScore, udScore);
    form->addRow(lblLastSet, cbLastSet);
    // Hidden for sports without a last set type; the box is still filled and read by Store.
    const bool lastSet = SportHasLastSetType(tournament.Settings.Sport);
    lblLastSet->setVisible(lastSet);
    cbLastSet->setVisible(lastSet);
    // Shows or hides the score whenever the set type changes, also while SetScoreFormat refills
    // the box.
    connect(cbSet, &QComboBox::currentIndexChanged, this, [this] { ShowScore(); });
}

void TfrmScoreFormatProperties::ShowScore() {
    // With no set type selected the empty optional differs from the code, so the score stays
    // hidden.
    const bool custom = SelectedCode(cbSet) == kCustomSetType;
    lblScore->setVisible(custom);
    udScore->setVisible(custom);
}

// Fills both type boxes anew, as their choices depend on the codes the format holds now. The
// format must not be null.
void TfrmScoreFormatProperties::SetScoreFormat(TScoringFormat* format) {
    FFormat = format;
    const TScoringFormatValues v = ScoringFormatFrom(*format);
    edtName->setText(v.Name);
    // The spin box holds the value within 1 to 7, so a 9 would show, and be stored, as 7.
    udNumSets->setValue(v.NumSets);
    udScore->setValue(v.Score);
    cbSet->clear();
    for (const TSetTypeChoice& c : SetTypeChoices(v.SetType.value_or(0)))
        cbSet->addItem(c.Caption, c.Code);
    cbLastSet->clear();
    for (const TSetTypeChoice& c : LastSetTypeChoices(v.LastSetType.value_or(0)))
        cbLastSet->addItem(c.Caption, c.Code);
    // Must follow the filling: a combo box selects its first item by itself when it was empty, and
    // a format without a type would otherwise seem to have that one.
    SelectCode(cbSet, v.SetType);
    SelectCode(cbLastSet, v.LastSetType);
    ShowScore();
}

bool TfrmScoreFormatProperties::Store() {
    if (!FFormat)
        return false;
    // Empty choices go on as nullopt, unlike the stage type, which becomes 0. The score is passed
    // even while its box is hidden.
    const TScoringFormatValues v{edtName->text(), udNumSets->value(), SelectedCode(cbSet), SelectedCode(cbLastSet),
                                 udScore->value()};
    if (const auto error = ValidateScoringFormat(v, FTournament, *FFormat)) {
        // The error is a text without a field, so it is shown at the name whatever it concerns.
        ShowFieldError(*error, edtName);
        return false;
    }
    ApplyScoringFormat(v, *FFormat, FTournament.Settings.Sport);
    return true;
}

}  // namespace orvane::editors
