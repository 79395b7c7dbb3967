/*
 * Edits a copy of the Tournament TV settings on two tabs and gives the result to the caller's
 * actions. FValues is the working copy: LoadSettings puts it into the controls, Values reads the
 * controls back over it, and SaveSettings keeps that result and passes it to Save. Test and Close
 * both save before they act, while Add and Delete change just the list on screen until then.
 */
#include "online/messages_ui/tournament_tv_dialog.h"

#include "base/message_sink.h"
#include "controls/window_writes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace orvane {

namespace {

// Building the item with the list as parent appends it and gives the list ownership, so callers
// need not keep the pointer. Receivers and draws both use such rows, with the tick as their on or
// off state.
QListWidgetItem* CheckRow(QListWidget* list, const QString& caption, bool checked) {
    auto* item = new QListWidgetItem(caption, list);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    return item;
}

// Creates the three fields and hands them back through the references, so one function serves both
// the scheduled and the finished group. The group box owns them.
QGroupBox* MatchesGroup(const QString& title, QSpinBox*& max, QLineEdit*& from, QLineEdit*& to) {
    auto* box = new QGroupBox(title);
    auto* form = new QFormLayout(box);
    max = new QSpinBox;
    max->setRange(0, 999);
    from = new QLineEdit;
    to = new QLineEdit;
    for (QLineEdit* e : {from, to}) {
        // The mask takes digits around a fixed colon. A field without digits reads back as a lone
        // colon, not as an empty text, and Values passes it on like that.
        e->setInputMask(QStringLiteral("99:99"));
        e->setMaximumWidth(60);
    }
    form->addRow(QStringLiteral("Maximum #:"), max);
    form->addRow(QStringLiteral("From"), from);
    form->addRow(QStringLiteral("To"), to);
    return box;
}

}  // namespace

TfrmTournamentTV::TfrmTournamentTV(const TTournamentTVValues& values, TMessageSink& sink, TActions actions,
                                   QWidget* parent)
    : QDialog(parent), FValues(values), FSink(sink), FActions(std::move(actions)) {
    setObjectName(QStringLiteral("frmTournamentTV"));
    setWindowTitle(QStringLiteral("Tournament TV"));
    resize(560, 460);
    FPages = new QTabWidget;

    auto* general = new QWidget;
    auto* grid = new QGridLayout(general);
    grid->addWidget(new QLabel(QStringLiteral("IP Address:")), 0, 0, Qt::AlignTop);
    FReceivers = new QListWidget;
    FReceivers->setObjectName(QStringLiteral("lvIP"));
    grid->addWidget(FReceivers, 0, 1, 3, 1);
    auto* add = new QPushButton(QStringLiteral("Add"));
    auto* remove = new QPushButton(QStringLiteral("Delete"));
    grid->addWidget(add, 0, 2);
    grid->addWidget(remove, 1, 2, Qt::AlignTop);
    grid->addWidget(new QLabel(QStringLiteral("Port:")), 3, 0);
    FPort = new QLineEdit;
    FPort->setMaximumWidth(80);
    grid->addWidget(FPort, 3, 1, Qt::AlignLeft);
    grid->addWidget(new QLabel(QStringLiteral("Location:")), 4, 0);
    FLocation = new QComboBox;
    grid->addWidget(FLocation, 4, 1);
    FAutomatic = new QCheckBox(QStringLiteral("Automatic Update"));
    grid->addWidget(FAutomatic, 5, 1);
    auto* groups = new QHBoxLayout;
    groups->addWidget(MatchesGroup(QStringLiteral("Scheduled Matches"), FMaxScheduled, FTimes[0], FTimes[1]));
    groups->addWidget(MatchesGroup(QStringLiteral("Finished Matches"), FMaxFinished, FTimes[2], FTimes[3]));
    grid->addLayout(groups, 6, 0, 1, 3);
    auto* test = new QPushButton(QStringLiteral("Test"));
    grid->addWidget(test, 7, 2);
    FPages->addTab(general, QStringLiteral("General"));

    auto* draws = new QWidget;
    auto* drawsLayout = new QGridLayout(draws);
    drawsLayout->addWidget(new QLabel(QStringLiteral("Draw")), 0, 0);
    FDraws = new QListWidget;
    drawsLayout->addWidget(FDraws, 1, 0, 3, 1);
    auto* all = new QPushButton(QStringLiteral("All"));
    auto* none = new QPushButton(QStringLiteral("None"));
    drawsLayout->addWidget(all, 1, 1);
    drawsLayout->addWidget(none, 2, 1, Qt::AlignTop);
    drawsLayout->addWidget(new QLabel(QStringLiteral("Show scheduled matches:")), 4, 0);
    FDays = new QComboBox;
    drawsLayout->addWidget(FDays, 5, 0);
    FPages->addTab(draws, QStringLiteral("Draws"));

    auto* buttons = new QDialogButtonBox;
    QPushButton* close = buttons->addButton(QStringLiteral("Close"), QDialogButtonBox::AcceptRole);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FPages, 1);
    layout->addWidget(buttons);

    connect(add, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(remove, &QPushButton::clicked, this, [this] { Button2Click(); });
    // Test saves the settings before it pushes, so its handler is wrapped by Storing; Add and
    // Delete store nothing and are connected directly.
    connect(test, &QPushButton::clicked, this, Storing(this, FSink, [this] { Button3Click(); }));
    connect(all, &QPushButton::clicked, this, [this] {
        for (int i = 0; i < FDraws->count(); ++i) FDraws->item(i)->setCheckState(Qt::Checked);
    });
    connect(none, &QPushButton::clicked, this, [this] {
        for (int i = 0; i < FDraws->count(); ++i) FDraws->item(i)->setCheckState(Qt::Unchecked);
    });
    // Close is the window's only button: after a told refusal it leaves without the settings.
    connect(close, &QPushButton::clicked, this, [this] {
        // Button7Click ends with accept, which hides the window. A window still visible here never
        // got that far, for instance because saving threw, and reject closes it.
        if (FCloseStore.Store(*this, FSink, [this] { Button7Click(); }) && isVisible())
            reject();
    });

    // The locations and days must be listed before LoadSettings, because a combo box can only
    // select an entry it has. The draw rows are made here once, in the order of FValues.Draws, and
    // Values relies on that order.
    FLocation->addItems(FValues.LocationCaptions);
    for (const TTournamentTVValues::TDrawRow& d : FValues.Draws) CheckRow(FDraws, d.Caption, d.Shown);
    FDays->addItems(FValues.DayCaptions);
    LoadSettings();
}

void TfrmTournamentTV::LoadSettings() {
    FAutomatic->setChecked(FValues.AutomaticUpdate);
    // Emptied first, so that loading again does not list each receiver twice.
    FReceivers->clear();
    for (const TTournamentTVValues::TReceiver& r : FValues.Receivers) CheckRow(FReceivers, r.Address, r.Enabled);
    FPort->setText(FValues.PortText);
    FLocation->setCurrentIndex(FValues.Location);
    FMaxScheduled->setValue(FValues.MaxScheduled);
    FMaxFinished->setValue(FValues.MaxFinished);
    FTimes[0]->setText(FValues.ScheduledFrom);
    FTimes[1]->setText(FValues.ScheduledTo);
    FTimes[2]->setText(FValues.FinishedFrom);
    FTimes[3]->setText(FValues.FinishedTo);
    // An index outside the list falls back to the first entry: with 3 days, both 5 and -1 select
    // 0. With no days at all the box stays at -1.
    FDays->setCurrentIndex(FValues.DaysIndex >= 0 && FValues.DaysIndex < FDays->count() ? FValues.DaysIndex : 0);
}

// Starts from FValues so that what has no control here, such as the captions, is carried along
// unchanged. FValues itself is left alone; only SaveSettings replaces it.
TTournamentTVValues TfrmTournamentTV::Values() const {
    TTournamentTVValues v = FValues;
    // Rows may have been added or deleted, so the receivers are rebuilt from the list instead of
    // being matched with the old ones.
    v.Receivers.clear();
    for (int i = 0; i < FReceivers->count(); ++i)
        v.Receivers.push_back({FReceivers->item(i)->text(), FReceivers->item(i)->checkState() == Qt::Checked});
    v.PortText = FPort->text();
    v.AutomaticUpdate = FAutomatic->isChecked();
    v.Location = FLocation->currentIndex();
    v.MaxScheduled = FMaxScheduled->value();
    v.ScheduledFrom = FTimes[0]->text();
    v.ScheduledTo = FTimes[1]->text();
    v.MaxFinished = FMaxFinished->value();
    v.FinishedFrom = FTimes[2]->text();
    v.FinishedTo = FTimes[3]->text();
    // Row i belongs to Draws[i]; only its Shown flag is taken back. The second bound keeps the
    // index inside the vector should the two lengths differ.
    for (int i = 0; i < FDraws->count() && i < int(v.Draws.size()); ++i)
        v.Draws[std::size_t(i)].Shown = FDraws->item(i)->checkState() == Qt::Checked;
    v.DaysIndex = FDays->currentIndex();
    return v;
}

// FValues is replaced before Save runs, so the dialog keeps the edited values even if Save throws.
// Without a Save action they stay in the dialog alone.
void TfrmTournamentTV::SaveSettings() {
    FValues = Values();
    if (FActions.Save) FActions.Save(FValues);
}

// A cancelled question leaves the list as it was. A new receiver starts ticked, that is enabled,
// and its row shows the address as TVReceiverAddress returns it.
void TfrmTournamentTV::Button1Click() {
    QString address;
    if (!FSink.AskText(QStringLiteral("Tournament TV"), QStringLiteral("IP-Address:"), address, this))
        return;
    CheckRow(FReceivers, TVReceiverAddress(address), true);
}

void TfrmTournamentTV::Button2Click() {
    // Deleting an item also takes its row out of the list. With no current row the pointer is null
    // and nothing happens.
    delete FReceivers->currentItem();
}

// The Test action takes no values, so the edits are saved first for it to work from. It returns
// the failed addresses; an empty text, also used when no action is set, means there is nothing to
// report.
void TfrmTournamentTV::Button3Click() {
    SaveSettings();
    const QString failure = FActions.Test ? FActions.Test() : QString();
    if (!failure.isEmpty())
        FSink.ShowMessage(QStringLiteral("The data could not be delivered to the following IP(s):\r\n") + failure,
                          TMessageKind::Error);
}

// The order matters: Update takes no values either and so needs the save before it, and accept
// comes last so that an exception from either action leaves the window open for the Close handler
// to deal with.
void TfrmTournamentTV::Button7Click() {
    SaveSettings();
    if (FActions.Update) FActions.Update();
    accept();
}

}  // namespace orvane
