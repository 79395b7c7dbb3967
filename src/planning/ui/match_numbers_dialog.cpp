/*
 * Two small planning windows. The first lists the days and locations of a tournament, recounts the
 * matches concerned when the day or location changes, and on OK numbers them from the start value
 * inside one guarded store. The second edits the match filter of a single schedule row, handed in
 * after construction; its OK and Apply share one method, whose result decides whether OK closes
 * the window.
 */
#include "planning/ui/match_numbers_dialog.h"

#include "controls/busy_cursor.h"
#include "controls/icon_registry.h"
#include "controls/item_records.h"
#include "controls/window_writes.h"
#include "model/reference/date_display.h"
#include "planning/match_numbers.h"
#include "planning/ui/plan_dialog_controls.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>


namespace orvane {

TfrmMatchNumbers::TfrmMatchNumbers(TTournament& tournament, QWidget* parent, TMessageSink& messages)
    : QDialog(parent), FTournament(tournament), FMessages(messages) {
    setObjectName(QStringLiteral("frmMatchNumbers"));
    setWindowTitle(QStringLiteral("Match Numbers"));
    lvDay = new QListWidget(this);
    lvDay->setObjectName(QStringLiteral("lvDay"));
    udStartValue = new QSpinBox(this);
    udStartValue->setRange(0, 9999);
    udStartValue->setValue(1);
    cbLocation = new QComboBox(this);
    // Carries a null record, which UpdateMatchCount and btnOKClick pass on as the location while
    // this item is chosen.
    AddObjectItem(cbLocation, QStringLiteral("<All>"), nullptr);
    for (TLocation* l : SortedLocations(tournament))
        AddObjectItem(cbLocation, l->Name(), l, 49);
    cbLocation->setCurrentIndex(0);
    lblMatches = new QLabel(QStringLiteral("0"), this);
    lblMatches->setObjectName(QStringLiteral("lblMatches"));
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Start Value:"), udStartValue);
    form->addRow(QStringLiteral("Location:"), cbLocation);
    form->addRow(QStringLiteral("Matches:"), lblMatches);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Day"), this));
    layout->addWidget(lvDay, 1);
    layout->addLayout(form);
    layout->addLayout(buttons);
    KeepOnScreen(this);

    TTournamentDay* first = FirstDayFromToday(tournament);
    for (TTournamentDay* day : tournament.TournamentDays()) {
        auto* item = new QListWidgetItem(PictureIcon(83), DayDateText(day->Date()), lvDay);
        // The item carries its day, so SelectedDay reads the record back and does not depend on
        // the order of the rows.
        SetItemRecord(item, day);
        if (day == first) {
            lvDay->setCurrentItem(item);
            lvDay->scrollToItem(item);
        }
    }
    // Without a day to preselect nothing is current, so the user has to pick one before OK does
    // anything.
    if (!first)
        lvDay->setCurrentRow(-1);
    // Connected only after the lists are filled, so that filling them does not start a count for
    // each change; the call at the end makes the first count.
    connect(lvDay, &QListWidget::currentRowChanged, this, [this] { UpdateMatchCount(); });
    connect(cbLocation, &QComboBox::currentIndexChanged, this, [this] { UpdateMatchCount(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    UpdateMatchCount();
}

TTournamentDay* TfrmMatchNumbers::SelectedDay() const {
    QListWidgetItem* item = lvDay->currentItem();
    // Qt can keep an item current after it was deselected, so both are checked and only a
    // highlighted day counts as chosen.
    return item && item->isSelected() ? ItemRecord<TTournamentDay>(item) : nullptr;
}

void TfrmMatchNumbers::UpdateMatchCount() {
    TTournamentDay* day = SelectedDay();
    // With no day selected the label keeps its text, which at opening is the 0 from the
    // constructor.
    if (!day)
        return;
    TMatchList matches;
    DayMatchesForNumbering(FTournament, day, ComboSelectedRecord<TLocation>(*cbLocation), matches);
    lblMatches->setText(QString::number(matches.Count()));
}

void TfrmMatchNumbers::btnOKClick() {
    TTournamentDay* day = SelectedDay();
    if (!day)
        return;
    // Disabled so that a second click cannot start the numbering again while it runs. A failed
    // store enables it for another try; after success the window closes anyway.
    btnOK->setEnabled(false);
    if (!StoreFromWindow(*this, FMessages, [&] {
            const TBusyCursor busy;
            ApplyMatchNumbers(FTournament, day, ComboSelectedRecord<TLocation>(*cbLocation),
                              udStartValue->value());
        })) {
        btnOK->setEnabled(true);
        return;
    }
    accept();
}

TfrmTournamentScheduleProperties::TfrmTournamentScheduleProperties(QWidget* parent, TMessageSink& messages)
    : QDialog(parent), FMessages(messages) {
    setObjectName(QStringLiteral("frmTournamentScheduleProperties"));
    setWindowTitle(QStringLiteral("Tournament Schedule Properties"));
    lblTitle = new QLabel(this);
    MakeMessageLine(lblTitle);
    cbMatchFilter = new QComboBox(this);
    for (const auto& [text, value] : MatchFilterItems())
        cbMatchFilter->addItem(text, value);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    auto* apply = new QPushButton(QStringLiteral("Apply"), this);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    auto* form = new QFormLayout;
    form->addRow(lblTitle);
    form->addRow(QStringLiteral("Filter:"), cbMatchFilter);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(apply);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    KeepOnScreen(this);
    // OK closes only when the filter was applied; otherwise the window stays open for another
    // choice.
    connect(ok, &QPushButton::clicked, this, [this] {
        if (ApplyMatchFilter())
            accept();
    });
    connect(apply, &QPushButton::clicked, this, [this] { ApplyMatchFilter(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Keeps the pointer without owning it, so the row must outlive its use here. The title needs a
// match with a draw and is empty otherwise; a null row asks for the value -1.
void TfrmTournamentScheduleProperties::SetTournamentSchedule(TTournamentSchedule* row) {
    TournamentSchedule = row;
    TMatch* m = row ? row->Match() : nullptr;
    SetMessageLine(lblTitle, m && m->Draw() ? m->Draw()->FullDrawName() + QStringLiteral(" - ") + m->RoundName() : QString());
    SelectValue(cbMatchFilter, row ? row->MatchFilter() : -1);
}

// Without a row it gives false and shows no message. Without a chosen filter it shows one, and
// moves the focus to the box only while that is visible.
bool TfrmTournamentScheduleProperties::ApplyMatchFilter() {
    if (!TournamentSchedule)
        return false;
    if (cbMatchFilter->currentIndex() < 0) {
        FMessages.ShowMessage(NoMatchFilterMessage, TMessageKind::Error, this);
        if (cbMatchFilter->isVisible())
            cbMatchFilter->setFocus();
        return false;
    }
    // The namespace is written out because the plain name would find this member, which takes no
    // arguments.
    return orvane::ApplyMatchFilter(*TournamentSchedule, SelectedValue(cbMatchFilter));
}

}  // namespace orvane
