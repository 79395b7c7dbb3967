/*
 * Edits the properties of one draw in a tabbed dialog. SetDraw copies the draw into the widgets,
 * Read gathers them into a plain value record, and ApplyChanges validates that record, asks about
 * risky changes and stores it. Which choices are offered and enabled comes from
 * DrawPropertiesControls, consulted again by UpdateControls after a choice that affects others.
 * FFilling holds UpdateControls off during a refill, and FReloadNeeded records a failed store,
 * after which the dialog closes as rejected.
 */
#include "editors/ui/draws/draw_properties_dialog.h"

#include "controls/busy_cursor.h"
#include "controls/item_records.h"
#include "controls/window_writes.h"
#include "editors/ui/column_limits.h"
#include "editors/ui/dialog_buttons.h"
#include "editors/ui/draws/wizard_frame.h"
#include "model/core/tournament.h"
#include "model/draws/draw.h"
#include "model/events/event.h"
#include "model/events/stage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace orvane::editors {

namespace {

// Falls back to 0 without a draw or tournament, so the choice lists can be built before SetDraw
// has been given a draw.
int DrawOrganization(const TDraw* d) { return d && d->Tournament() ? d->Tournament()->Settings.Organization : 0; }
int DrawSport(const TDraw* d) { return d && d->Tournament() ? d->Tournament()->Settings.Sport : 0; }

}  // namespace

TfrmDrawProperties::TfrmDrawProperties(TDrawFileService& file, QWidget* parent, TMessageSink& messages)
    : QDialog(parent), FFile(file), FMessages(messages) {
    setWindowTitle(QStringLiteral("Draw Properties"));
    setObjectName(QStringLiteral("frmDrawProperties"));
    auto* layout = new QVBoxLayout(this);
    auto* tabs = new QTabWidget;
    auto* general = new QWidget;
    auto* form = new QFormLayout(general);
    edtName = new QLineEdit;
    LimitToColumns("draw", {{edtName, "name"}});
    lblEvent = new QLabel;
    cbStage = new QComboBox;
    cbType = new QComboBox;
    cbSize = new QComboBox;
    cbPlayoff = new QComboBox;
    cbConsolation = new QComboBox;
    cbLastFeedIn = new QComboBox;
    cbConsolationPlayoff = new QComboBox;
    cbRounds = new QComboBox;
    for (int r = 1; r <= 8; ++r)
        cbRounds->addItem(QString::number(r), r);
    lblRounds = new QLabel(QStringLiteral("Rounds:"));
    edtPosition = new QSpinBox;
    edtPosition->setRange(0, 1000);
    form->addRow(QStringLiteral("Name:"), edtName);
    form->addRow(QStringLiteral("Event:"), lblEvent);
    form->addRow(QStringLiteral("Stage:"), cbStage);
    form->addRow(QStringLiteral("Type:"), cbType);
    form->addRow(QStringLiteral("Size:"), cbSize);
    form->addRow(QStringLiteral("Playoff:"), cbPlayoff);
    form->addRow(QStringLiteral("Consolation:"), cbConsolation);
    form->addRow(QStringLiteral("Last feed-in round:"), cbLastFeedIn);
    form->addRow(QStringLiteral("Consolation playoff:"), cbConsolationPlayoff);
    form->addRow(lblRounds, cbRounds);
    form->addRow(QStringLiteral("Position:"), edtPosition);
    tabs->addTab(general, QStringLiteral("General"));
    auto* layoutPage = new QWidget;
    auto* layoutForm = new QFormLayout(layoutPage);
    cbFooter = new QComboBox;
    // Has to be the first row: SetDraw falls back to index 0 when the draw's footer is not found.
    cbFooter->addItem(QStringLiteral("<None>"), 0);
    layoutForm->addRow(QStringLiteral("Footer:"), cbFooter);
    // Each box keeps its bit as a property. SetDraw ticks the boxes whose bit is set in Columns,
    // and Read joins the ticked ones with OR, so bits 1 and 4 would give 5.
    for (const TChoiceValue& c : ExtraDrawColumns(0)) {
        auto* box = new QCheckBox(c.Text);
        box->setProperty("bit", c.Value);
        chkColumns.push_back(box);
        layoutForm->addRow(box);
    }
    tabs->addTab(layoutPage, QStringLiteral("Layout"));
    layout->addWidget(tabs);
    layout->addLayout(DialogButtonRow(btnOK, btnApply, btnCancel));
    // ApplyChanges can fail in two ways. After invalid values or a declined warning the dialog
    // stays open for correction; after a failed store it closes as rejected.
    connect(btnOK, &QPushButton::clicked, this, [this] {
        if (ApplyChanges())
            accept();
        else if (FReloadNeeded)
            reject();
    });
    connect(btnApply, &QPushButton::clicked, this, [this] {
        if (!ApplyChanges() && FReloadNeeded)
            reject();
    });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // activated is emitted only when the user picks an item, so refilling the boxes from code does
    // not call these handlers. The playoff box is not connected, as picking a playoff updates no
    // other box.
    connect(cbType, &QComboBox::activated, this, [this] { TypeChanged(); });
    for (QComboBox* box : {cbSize, cbConsolation, cbLastFeedIn, cbConsolationPlayoff, cbRounds})
        connect(box, &QComboBox::activated, this, [this] { UpdateControls(); });
}

// Loads the draw's values and the lists that belong to them. The type comes before the size
// because the offered sizes depend on it.
void TfrmDrawProperties::SetDraw(TDraw* draw) {
    FDraw = draw;
    if (!draw)
        return;
    FFilling = true;
    const TDrawPropertiesValues v = DrawPropertiesFrom(*draw);
    edtName->setText(v.Name);
    lblEvent->setText(draw->Event() ? draw->Event()->FullName() : QString());
    cbStage->clear();
    if (draw->Event())
        for (TStage* s : draw->Event()->Stages())
            if (s->CanHaveDraws())
                cbStage->addItem(s->Name(), RecordData(s));
    cbStage->setCurrentIndex(ComboIndexOf(*cbStage, v.Stage));
    FillChoiceBox(cbType, DrawTypeChoices(DrawOrganization(draw), v.Type, FProgressive), v.Type);
    const std::vector<TChoiceValue> sizes = DrawSizeChoices(v.Type, DrawOrganization(draw));
    cbSize->clear();
    for (const TChoiceValue& s : sizes)
        cbSize->addItem(s.Text, s.Value);
    // The size is matched by its text. If the draw's size is not among those offered, findText
    // gives -1, and the box then shows nothing.
    cbSize->setCurrentIndex(cbSize->findText(v.Size));
    cbRounds->setCurrentIndex(cbRounds->findData(v.Rounds));
    edtPosition->setValue(v.Position);
    // findData returns -1 for a footer that is not in the list, and max turns that into row 0,
    // "<None>".
    cbFooter->setCurrentIndex(std::max(0, cbFooter->findData(v.Footer)));
    for (QCheckBox* box : chkColumns)
        box->setChecked(v.Columns & box->property("bit").toInt());
    // The lists of the draw's own values.
    TDrawPropertiesValues shown = v;
    // The call gets a copy, so v keeps the draw's own values, and those are what the four boxes
    // below select.
    const TDrawPropertiesControls c = DrawPropertiesControls(shown, DrawOrganization(draw), DrawSport(draw));
    FillChoiceBox(cbPlayoff, c.PlayOffs, v.PlayOff);
    FillChoiceBox(cbConsolation, c.Consolations, v.Consolation);
    FillChoiceBox(cbLastFeedIn, c.LastFeedIns, v.LastFeedIn);
    FillChoiceBox(cbConsolationPlayoff, c.ConsolationPlayOffs, v.ConsolationPlayOff);
    // Must be lowered before the next call, since UpdateControls returns at once while it is set.
    // That call is also what enables or disables the boxes; the fills above do not.
    FFilling = false;
    UpdateControls();
}

// Collects what would be stored, not simply what is shown: a disabled box counts as 0 even if it
// still displays a value, and rounds count only for the Swiss ladder type. Without a selected
// type, elimination is assumed.
TDrawPropertiesValues TfrmDrawProperties::Read() const {
    TDrawPropertiesValues v;
    v.Name = edtName->text();
    v.Stage = cbStage->currentIndex() < 0 ? nullptr : ComboSelectedRecord<TStage>(*cbStage);
    v.Type = cbType->currentIndex() < 0 ? dtElimination : cbType->currentData().toInt();
    v.Size = cbSize->currentText();
    v.Rounds = v.Type == dtSwissLadder ? ChoiceBoxValue(cbRounds) : 0;
    v.PlayOff = cbPlayoff->isEnabled() ? ChoiceBoxValue(cbPlayoff) : 0;
    v.Consolation = cbConsolation->isEnabled() ? ChoiceBoxValue(cbConsolation) : 0;
    v.ConsolationPlayOff = cbConsolationPlayoff->isEnabled() ? ChoiceBoxValue(cbConsolationPlayoff) : 0;
    v.LastFeedIn = cbLastFeedIn->isEnabled() ? ChoiceBoxValue(cbLastFeedIn) : 0;
    v.Position = edtPosition->value();
    v.Footer = ChoiceBoxValue(cbFooter);
    for (QCheckBox* box : chkColumns)
        if (box->isChecked())
            v.Columns |= box->property("bit").toInt();
    return v;
}

// Sizes depend on the type, so the list is rebuilt and the default size of the new type chosen;
// the earlier size is not carried over. This comes before UpdateControls, which reads the size.
void TfrmDrawProperties::TypeChanged() {
    const int type = cbType->currentIndex() < 0 ? dtElimination : cbType->currentData().toInt();
    const int org = DrawOrganization(FDraw);
    cbSize->clear();
    for (const TChoiceValue& s : DrawSizeChoices(type, org))
        cbSize->addItem(s.Text, s.Value);
    cbSize->setCurrentIndex(cbSize->findText(DefaultDrawSize(type, org)));
    UpdateControls();
}

void TfrmDrawProperties::UpdateControls() {
    if (FFilling)
        return;
    FFilling = true;
    TDrawPropertiesValues v = Read();
    // Read gives 0 for disabled boxes, so their displayed values are fetched again here. A
    // disabled playoff box showing 4 would otherwise be refilled with 0, and the choice would be
    // lost once the box is enabled again.
    v.PlayOff = ChoiceBoxValue(cbPlayoff);
    v.Consolation = ChoiceBoxValue(cbConsolation);
    v.ConsolationPlayOff = ChoiceBoxValue(cbConsolationPlayoff);
    v.LastFeedIn = ChoiceBoxValue(cbLastFeedIn);
    const TDrawPropertiesControls c = DrawPropertiesControls(v, DrawOrganization(FDraw), DrawSport(FDraw));
    FillChoiceBox(cbPlayoff, c.PlayOffs, v.PlayOff);
    cbPlayoff->setEnabled(c.PlayOffEnabled);
    FillChoiceBox(cbConsolation, c.Consolations, v.Consolation);
    cbConsolation->setEnabled(c.ConsolationEnabled);
    FillChoiceBox(cbLastFeedIn, c.LastFeedIns, v.LastFeedIn);
    cbLastFeedIn->setEnabled(c.LastFeedInEnabled);
    FillChoiceBox(cbConsolationPlayoff, c.ConsolationPlayOffs, v.ConsolationPlayOff);
    cbConsolationPlayoff->setEnabled(c.ConsolationPlayOffEnabled);
    cbRounds->setVisible(c.RoundsVisible);
    // The label is a widget of its own and has to be hidden together with its box.
    lblRounds->setVisible(c.RoundsVisible);
    FFilling = false;
}

// Returns true only after a completed store. A false result alone does not tell a correctable
// input from a failed store; callers look at FReloadNeeded for that.
bool TfrmDrawProperties::ApplyChanges() {
    if (!FDraw)
        return false;
    const TDrawPropertiesValues v = Read();
    if (const QString error = ValidateDrawProperties(v); !error.isEmpty()) {
        FMessages.ShowMessage(error, TMessageKind::Error, this);
        if (v.Name.trimmed().isEmpty())
            edtName->setFocus();
        return false;
    }
    // Compares the new values with the draw as it still is, so it has to run before
    // ApplyDrawProperties writes anything.
    const TDrawChange change = ClassifyDrawChange(*FDraw, v);
    if (!change.Warning.isEmpty() && !FMessages.ConfirmWarning(change.Warning, this))
        return false;
    // A refused change leaves the draw half changed in memory: the tournament file is read again.
    FReloadNeeded = !StoreFromWindow(
        *this, FMessages,
        [&] {
            TBusyCursor busy;
            ApplyDrawProperties(*FDraw, v, FFile);
        },
        QStringLiteral("The tournament file is read again."));
    if (FReloadNeeded)
        return false;
    // Loads the draw again so that, after Apply, the open dialog shows what the draw now holds.
    SetDraw(FDraw);
    return true;
}

// Each call raises the counter passed to DrawTypeChoices, here and in SetDraw, so the setting
// survives a reload after Apply. The type picked in the box is kept, even if it is not stored yet.
void TfrmDrawProperties::AddProgressiveKnockout() {
    ++FProgressive;
    const int chosen = cbType->currentIndex() < 0 ? 1 : cbType->currentData().toInt();
    FillChoiceBox(cbType, DrawTypeChoices(DrawOrganization(FDraw), FDraw ? FDraw->DrawType() : 0, FProgressive), chosen);
}

void TfrmDrawProperties::keyPressEvent(QKeyEvent* event) {
    // The comparison is exact: F5 with Ctrl, Alt and Shift together and no further modifier. Other
    // keys go on to QDialog, which handles Escape and Enter.
    if (event->key() == Qt::Key_F5 && event->modifiers() == (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier)) {
        AddProgressiveKnockout();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace orvane::editors
