/*
 * Shows the match counts of the events under editable settings per class, and makes the draws of
 * the ticked events. The settings list has one row per class, so a row's position is its class
 * number; the event list has the total in row 0 and the events from row 1. EditClass lends the
 * calculation's own settings to the properties dialog, which writes them in place, and then
 * rereads the counts. FFilling is set while code changes ticks, so that the itemChanged handler
 * answers only the user.
 */
#include "editors/ui/draws/calculation_dialog.h"

#include "controls/item_records.h"
#include "controls/window_writes.h"
#include "editors/ui/dialog_buttons.h"
#include "model/core/enumerations.h"
#include "model/core/tournament.h"
#include "model/events/event.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace orvane::editors {

namespace {

// Replaces the whole list, each value going in as item data. Qt selects the first item added to an
// empty box, so callers that want another choice, or none, set the index afterwards.
void SetChoices(QComboBox* box, const std::vector<std::pair<QString, int>>& items) {
    box->clear();
    for (const auto& [text, value] : items)
        box->addItem(text, value);
}

// With powers set the value doubles, so from must be above 0 or the loop would not end: 8 to 64
// gives 8, 16, 32, 64. Otherwise it counts by one, both ends included.
std::vector<std::pair<QString, int>> NumberItems(int from, int to, bool powers) {
    std::vector<std::pair<QString, int>> items;
    for (int v = from; v <= to; v = powers ? v * 2 : v + 1)
        items.emplace_back(QString::number(v), v);
    return items;
}

}  // namespace

// The two size boxes start empty, because their choices depend on the type; SetEventSettings or a
// pick by the user fills them.
TfrmEventCalculationProperties::TfrmEventCalculationProperties(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Calculation Properties"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    cbMainDrawType = new QComboBox;
    SetChoices(cbMainDrawType, {{QStringLiteral("Elimination"), dtElimination},
                                {QStringLiteral("Round Robin"), dtRoundRobin},
                                {QStringLiteral("Monrad"), dtMonrad},
                                {QStringLiteral("Round Robin - Home and Away"), dtRoundRobinHomeAndAway},
                                {QStringLiteral("Compass"), dtCompass}});
    cbMainDrawSize = new QComboBox;
    cbConsolation = new QComboBox;
    // The values here equal the positions, and UpdateControls, SetEventSettings and ApplySettings
    // work with the position. Inserting or reordering an entry would change the meaning of stored
    // settings.
    SetChoices(cbConsolation, {{QStringLiteral("<None>"), 0}, {QStringLiteral("First Round"), 1}, {QStringLiteral("First Match"), 2},
                               {QStringLiteral("Full Feed-In"), 3}, {QStringLiteral("Custom"), 4}, {QStringLiteral("Triple Plate"), 5}});
    cbPlayoff = new QComboBox;
    cbConsolationPlayoff = new QComboBox;
    // Here the value differs from the position ("Top 4" is item 1 with value 4), so these boxes
    // are read and set through their data.
    for (QComboBox* b : {cbPlayoff, cbConsolationPlayoff})
        SetChoices(b, {{QStringLiteral("<None>"), 0}, {QStringLiteral("Top 4"), 4}});
    cbQualificationType = new QComboBox;
    SetChoices(cbQualificationType, {{QStringLiteral("<None>"), dtNone},
                                     {QStringLiteral("Elimination"), dtElimination},
                                     {QStringLiteral("Round Robin"), dtRoundRobin}});
    edtNumQualifications = new QSpinBox;
    edtNumQualifications->setRange(0, 16);
    cbQualificationSize = new QComboBox;
    form->addRow(QStringLiteral("Main Draw"), new QLabel);
    form->addRow(QStringLiteral("Type:"), cbMainDrawType);
    form->addRow(QStringLiteral("Size:"), cbMainDrawSize);
    form->addRow(QStringLiteral("Consolation:"), cbConsolation);
    form->addRow(QStringLiteral("Playoff:"), cbPlayoff);
    form->addRow(QStringLiteral("Consolation playoff:"), cbConsolationPlayoff);
    form->addRow(QStringLiteral("Qualification"), new QLabel);
    form->addRow(QStringLiteral("Type:"), cbQualificationType);
    form->addRow(QStringLiteral("Number:"), edtNumQualifications);
    form->addRow(QStringLiteral("Size:"), cbQualificationSize);
    layout->addLayout(form);
    QPushButton *ok = nullptr, *apply = nullptr, *cancel = nullptr;
    layout->addLayout(DialogButtonRow(ok, apply, cancel));
    connect(ok, &QPushButton::clicked, this, [this] {
        ApplySettings();
        accept();
    });
    // Apply writes straight into the caller's settings, so a later Cancel drops only what was
    // changed since.
    connect(apply, &QPushButton::clicked, this, [this] { ApplySettings(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The activated signal comes only from a pick by the user, not from setCurrentIndex.
    // SetEventSettings therefore calls the change methods itself, and refilling a box does not
    // call them again.
    connect(cbMainDrawType, &QComboBox::activated, this, [this] { MainTypeChanged(); });
    connect(cbQualificationType, &QComboBox::activated, this, [this] { QualificationTypeChanged(); });
    connect(cbConsolation, &QComboBox::activated, this, [this] { UpdateControls(); });
}

// Consolation and playoffs exist only for an elimination main draw; a box without a selected type
// counts as one. The consolation playoff also needs a consolation at positions 1 to 4, as "<None>"
// (0) and "Triple Plate" (5) rule it out.
void TfrmEventCalculationProperties::UpdateControls() {
    const bool elimination =
        cbMainDrawType->currentData().toInt() == dtElimination || cbMainDrawType->currentIndex() < 0;
    cbConsolation->setEnabled(elimination);
    cbPlayoff->setEnabled(elimination);
    const int consolation = cbConsolation->currentIndex();
    cbConsolationPlayoff->setEnabled(elimination && consolation > 0 && consolation != 5);
    // A disabled box falls back to "<None>", so that ApplySettings stores 0 for it. Going from
    // Elimination with a "Top 4" playoff to Monrad thus stores a playoff size of 0.
    for (QComboBox* b : {cbConsolation, cbPlayoff, cbConsolationPlayoff})
        if (!b->isEnabled())
            b->setCurrentIndex(0);
}

// Refills the sizes for the chosen type and preselects one, which discards the size picked before.
// Types without a case of their own, Elimination among them, get the powers of two from 2 to 128.
void TfrmEventCalculationProperties::MainTypeChanged() {
    UpdateControls();
    switch (cbMainDrawType->currentData().toInt()) {
    case dtRoundRobin: case dtRoundRobinHomeAndAway:
        SetChoices(cbMainDrawSize, NumberItems(2, 20, false));
        cbMainDrawSize->setCurrentIndex(cbMainDrawSize->findText("4"));
        break;
    case dtMonrad:
        SetChoices(cbMainDrawSize, NumberItems(8, 64, true));
        // No size is preselected for Monrad; while the box stays empty, ApplySettings stores 32.
        cbMainDrawSize->setCurrentIndex(-1);
        break;
    case dtCompass:
        SetChoices(cbMainDrawSize, {{QStringLiteral("16"), 16}});
        cbMainDrawSize->setCurrentIndex(0);
        break;
    default:
        SetChoices(cbMainDrawSize, NumberItems(2, 128, true));
        cbMainDrawSize->setCurrentIndex(cbMainDrawSize->findText("32"));
        break;
    }
}

void TfrmEventCalculationProperties::QualificationTypeChanged() {
    UpdateControls();
    // Takes back the disabling done by the default case when an earlier choice was "<None>".
    cbQualificationSize->setEnabled(true);
    edtNumQualifications->setEnabled(true);
    switch (cbQualificationType->currentData().toInt()) {
    case dtElimination:
        SetChoices(cbQualificationSize, NumberItems(2, 128, true));
        cbQualificationSize->setCurrentIndex(cbQualificationSize->findText("8"));
        edtNumQualifications->setMinimum(1);
        edtNumQualifications->setValue(4);
        break;
    case dtRoundRobin:
        SetChoices(cbQualificationSize, NumberItems(2, 20, false));
        cbQualificationSize->setCurrentIndex(cbQualificationSize->findText("4"));
        edtNumQualifications->setMinimum(1);
        edtNumQualifications->setValue(4);
        break;
    default:
        SetChoices(cbQualificationSize, {{QStringLiteral("0"), 0}});
        cbQualificationSize->setCurrentIndex(0);
        // The minimum must drop before the value is set: with the minimum of 1 left by the other
        // cases, the spin box would turn 0 into 1.
        edtNumQualifications->setMinimum(0);
        edtNumQualifications->setValue(0);
        cbQualificationSize->setEnabled(false);
        edtNumQualifications->setEnabled(false);
        break;
    }
}

// Keeps the pointer, not a copy, so the settings must outlive their use here. The order matters:
// each type is set first, its change method then fills the sizes and puts in defaults, and only
// then can the stored size and number replace those. With null the boxes stay as they are and
// ApplySettings does nothing.
void TfrmEventCalculationProperties::SetEventSettings(TEventSettings* settings) {
    FSettings = settings;
    if (!settings)
        return;
    cbMainDrawType->setCurrentIndex(cbMainDrawType->findData(settings->MainDrawType));
    MainTypeChanged();
    cbMainDrawSize->setCurrentIndex(cbMainDrawSize->findText(QString::number(settings->MainDrawSize)));
    // findData gives -1 for a size not on the list, which becomes position 0, "<None>".
    cbPlayoff->setCurrentIndex(std::max(0, cbPlayoff->findData(settings->PlayOffSize)));
    // Out-of-range values go to the nearest entry: -1 becomes 0, "<None>", and 7 becomes 5,
    // "Triple Plate".
    cbConsolation->setCurrentIndex(std::clamp(settings->Consolation, 0, 5));
    cbConsolationPlayoff->setCurrentIndex(std::max(0, cbConsolationPlayoff->findData(settings->ConsolationPlayOffSize)));
    cbQualificationType->setCurrentIndex(std::max(0, cbQualificationType->findData(settings->QualificationType)));
    QualificationTypeChanged();
    edtNumQualifications->setValue(settings->NumQualifications);
    cbQualificationSize->setCurrentIndex(cbQualificationSize->findText(QString::number(settings->QualificationSize)));
    // Needed again at the end: the consolation was set after the last update, and it decides
    // whether the consolation playoff is enabled. Consolation and playoffs stored with a type that
    // does not allow them are reset here too.
    UpdateControls();
}

// Writes all the boxes into the settings lent by SetEventSettings. Sizes are read from the shown
// text, so an empty box fails the conversion and gives 32 for the main draw and 0 for the
// qualification.
void TfrmEventCalculationProperties::ApplySettings() {
    if (!FSettings)
        return;
    TEventSettings& s = *FSettings;
    s.MainDrawType = cbMainDrawType->currentData().toInt();
    bool ok = false;
    const int size = cbMainDrawSize->currentText().toInt(&ok);
    s.MainDrawSize = ok ? size : 32;
    s.PlayOffSize = cbPlayoff->currentData().toInt();
    s.Consolation = std::max(0, cbConsolation->currentIndex());
    s.ConsolationPlayOffSize = cbConsolationPlayoff->currentData().toInt();
    s.QualificationType = cbQualificationType->currentData().toInt();
    s.NumQualifications = edtNumQualifications->value();
    const int qualificationSize = cbQualificationSize->currentText().toInt(&ok);
    s.QualificationSize = ok ? qualificationSize : 0;
}

TfrmCalculation::TfrmCalculation(TTournament& tournament, TDrawFileService& file,
                                 const std::array<QString, kCalculationClasses>& commaTexts, int capacity,
                                 QWidget* parent, TMessageSink& messages)
    : QDialog(parent), FFile(file), FMessages(messages), FCalculation(tournament, commaTexts),
      FCapacity(capacity) {
    setWindowTitle(QStringLiteral("Calculation"));
    setObjectName(QStringLiteral("frmCalculation"));
    // Build comes first, as the pages, buttons and layout used below belong to the frame. The
    // pages are then added in the order ShowPage counts them: settings 0, events 1, progress 2.
    Frame.Build(*this, QStringLiteral("wizard\\makedrawwizard.bmp"));
    lvSettings = new QTreeWidget;
    lvSettings->setRootIsDecorated(false);
    lvSettings->setHeaderLabels({QStringLiteral("Entries"), QStringLiteral("Type"), QStringLiteral("Size"), QStringLiteral("Consolation"),
                                 QStringLiteral("Playoff"), QStringLiteral("Qualification"), QStringLiteral("Num."), QStringLiteral("Size")});
    Frame.Pages->addWidget(lvSettings);
    lvEvent = new QTreeWidget;
    lvEvent->setRootIsDecorated(false);
    lvEvent->setHeaderLabels({QStringLiteral("Event"), QStringLiteral("Incomplete"), QStringLiteral("Teams"), QStringLiteral("Qualification"),
                              QStringLiteral("Main Draw"), QStringLiteral("Consolation"), QStringLiteral("Total")});
    Frame.Pages->addWidget(lvEvent);
    lvProgress = new QTreeWidget;
    lvProgress->setHeaderLabels({QStringLiteral("Event")});
    Frame.Pages->addWidget(lvProgress);
    // The bottom row: "Settings", "Calculation", "Create" and "Close"; "All", "None", "Properties" beside.
    Frame.Back->setText(QStringLiteral("Settings"));
    Frame.Next->setText(QStringLiteral("Calculation"));
    Frame.Help->setText(QStringLiteral("Create"));
    Frame.Cancel->setText(QStringLiteral("Close"));
    auto* extra = new QHBoxLayout;
    auto* all = new QPushButton(QStringLiteral("All"));
    auto* none = new QPushButton(QStringLiteral("None"));
    auto* properties = new QPushButton(QStringLiteral("Properties"));
    extra->addWidget(all);
    extra->addWidget(none);
    extra->addStretch();
    extra->addWidget(properties);
    // The cast relies on Build having given the dialog a vertical box layout, and the position
    // counts the items already in it.
    static_cast<QVBoxLayout*>(layout())->insertLayout(3, extra);
    connect(Frame.Back, &QPushButton::clicked, this, [this] { ShowPage(0); });
    connect(Frame.Next, &QPushButton::clicked, this, [this] { ShowPage(1); });
    connect(Frame.Help, &QPushButton::clicked, this, [this] { Create(); });
    connect(all, &QPushButton::clicked, this, [this] { CheckAll(); });
    connect(none, &QPushButton::clicked, this, [this] { CheckNone(); });
    connect(properties, &QPushButton::clicked, this, Storing(this, FMessages, [this] { EditClass(); }));
    connect(lvSettings, &QTreeWidget::itemDoubleClicked, this, Storing(this, FMessages, [this] { EditClass(); }));
    // Runs for text changes as well as for ticks, so a ticked row is asked again when EditClass
    // rewrites its counts. A refused row, or one without an event, loses its tick, and a message
    // appears only when there is a refusal text.
    connect(lvEvent, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) {
        if (FFilling || item->checkState(0) != Qt::Checked)
            return;
        TEvent* e = ItemRecord<TEvent>(item);
        const QString refusal = TEventCalculation::CheckRefusal(e);
        if (!e || !refusal.isEmpty()) {
            FFilling = true;
            item->setCheckState(0, Qt::Unchecked);
            FFilling = false;
            if (!refusal.isEmpty())
                FMessages.ShowMessage(refusal, TMessageKind::Information, this);
        }
    });
    // Filling comes after the connections, so FillEvents relies on FFilling to keep its own ticks
    // from reaching the handler above.
    FillSettings();
    FillEvents();
    ShowPage(1);
    resize(680, 420);
}

void TfrmCalculation::ShowPage(int page) {
    Frame.Pages->setCurrentIndex(page);
    switch (page) {
    case 0:
        Frame.SetHeader(QStringLiteral("Settings"),
                        QStringLiteral("Please select the appropriate settings for your events. Double-click an item to change the settings."));
        break;
    case 1:
        Frame.SetHeader(QStringLiteral("Matches"),
                        QStringLiteral("With your settings, the following number of matches have been calculated. Your tournament capacity is %1.")
                            .arg(FCapacity));
        break;
    default: Frame.SetHeader(QStringLiteral("Creating..."), QStringLiteral("Please wait while your draws are created")); break;
    }
}

// Rows are added in class order, and EditClass takes the row's position as the class number, so
// this list must not be sorted.
void TfrmCalculation::FillSettings() {
    lvSettings->clear();
    for (int c = 0; c < kCalculationClasses; ++c) {
        QStringList texts;
        for (const QString& t : FCalculation.SettingsRow(c))
            texts << t;
        new QTreeWidgetItem(lvSettings, texts);
    }
}

// The total row goes in first because UpdateTotal, EditClass, CheckAll, CheckNone and Create
// expect it at position 0. Every event that may be ticked starts ticked.
void TfrmCalculation::FillEvents() {
    FFilling = true;
    lvEvent->clear();
    // The total row carries no event and cannot be checked.
    new QTreeWidgetItem(lvEvent, {QStringLiteral("Total")});
    for (TEvent* e : FCalculation.Events()) {
        const TEventMatchCounts c = FCalculation.Counts(e);
        auto* item = new QTreeWidgetItem(lvEvent, {e->Name(), QString::number(c.Incomplete), QString::number(c.Teams),
                                                   QString::number(c.Qualification), QString::number(c.MainDraw),
                                                   QString::number(c.Consolation), QString::number(c.Total)});
        SetItemRecord(item, e);
        item->setCheckState(0, TEventCalculation::CanCheck(e) ? Qt::Checked : Qt::Unchecked);
    }
    FFilling = false;
    UpdateTotal();
}

// The values stand in the order of the headers, shifted by one for the name in column 0. Ticks are
// not passed to the calculation, so changing them leaves this row alone.
void TfrmCalculation::UpdateTotal() {
    const TEventMatchCounts t = FCalculation.Total();
    QTreeWidgetItem* total = lvEvent->topLevelItem(0);
    const int values[] = {t.Incomplete, t.Teams, t.Qualification, t.MainDraw, t.Consolation, t.Total};
    for (int i = 0; i < 6; ++i)
        total->setText(i + 1, QString::number(values[i]));
}

void TfrmCalculation::EditClass() {
    QTreeWidgetItem* item = lvSettings->currentItem();
    // The "Properties" button stays in view on the other pages, where the selected class cannot be
    // seen, so it works only on page 0.
    if (!item || Frame.Pages->currentIndex() != 0) {
        FMessages.ShowMessage(QStringLiteral("Please select an item"), TMessageKind::Information, this);
        return;
    }
    const int c = lvSettings->indexOfTopLevelItem(item);
    TfrmEventCalculationProperties properties(this);
    properties.setWindowTitle(QStringLiteral("Calculation Properties - %1").arg(CalculationClassCaption(c)));
    properties.SetEventSettings(&FCalculation.ClassSettings(c));
    // The result is ignored on purpose of the flow below: after Apply and then Cancel the settings
    // have changed all the same, so the row, the stored text and the counts are refreshed either
    // way.
    ExecProperties(properties);
    const std::vector<QString> row = FCalculation.SettingsRow(c);
    for (int i = 0; i < static_cast<int>(row.size()); ++i)
        item->setText(i, row[static_cast<std::size_t>(i)]);
    if (StoreClass)
        StoreClass(c, FCalculation.ClassCommaText(c));
    // Counts are reread for all events, whatever their class, and only the texts are replaced, so
    // the user's ticks are not reset as FillEvents would do.
    for (int i = 1; i < lvEvent->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row2 = lvEvent->topLevelItem(i);
        TEvent* e = ItemRecord<TEvent>(row2);
        const TEventMatchCounts counts = FCalculation.Counts(e);
        const int values[] = {counts.Incomplete, counts.Teams, counts.Qualification, counts.MainDraw, counts.Consolation, counts.Total};
        for (int k = 0; k < 6; ++k)
            row2->setText(k + 1, QString::number(values[k]));
    }
    UpdateTotal();
}

// Events that may not be ticked are passed over silently, where a click by the user would bring up
// the refusal.
void TfrmCalculation::CheckAll() {
    FFilling = true;
    for (int i = 1; i < lvEvent->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = lvEvent->topLevelItem(i);
        if (TEventCalculation::CanCheck(ItemRecord<TEvent>(item)))
            item->setCheckState(0, Qt::Checked);
    }
    FFilling = false;
}

void TfrmCalculation::CheckNone() {
    FFilling = true;
    for (int i = 1; i < lvEvent->topLevelItemCount(); ++i)
        lvEvent->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
    FFilling = false;
}

// Collects the ticked events before processEvents runs, so a click handled there no longer changes
// which draws are made. With nothing ticked, the calculation gets an empty list.
void TfrmCalculation::Create() {
    if (!FMessages.ConfirmWarning(QStringLiteral("You will now create all the draws for the selected events with your settings.\r\nAre you sure you want to continue?"), this))
        return;
    std::vector<TEvent*> checked;
    for (int i = 1; i < lvEvent->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = lvEvent->topLevelItem(i);
        if (item->checkState(0) == Qt::Checked)
            checked.push_back(ItemRecord<TEvent>(item));
    }
    ShowPage(2);
    // Lets the progress page appear before the work starts, since the window's events are not
    // handled here while the draws are being made.
    QApplication::processEvents();
    StoreFromWindow(*this, FMessages, [&] {
        FCalculation.CreateDraws(checked, FFile, [this](const QString& text) {
            QTreeWidgetItem* item = new QTreeWidgetItem(lvProgress, {text});
            lvProgress->scrollToItem(item);
            // Paints the new line at once instead of waiting for the event loop, which this method
            // holds up until it returns.
            lvProgress->repaint();
        });
    });
    accept();
}

}  // namespace orvane::editors
