/*
 * Lets the user tick teams or players by hand or through filters and hands back the ticked ones.
 * One class serves both kinds: FPlayers picks the source list, the captions and which filter
 * controls exist. The constructor builds the check list and the filter pages; SelectClick gathers
 * the ticks on the pages into one filter, passes it on with the set of records ticked so far, and
 * ticks the rows of the resulting set. The check boxes of lvTeams hold the selection until Choose
 * copies it to PlayerList.
 */
#include "editors/ui/select_people_dialog.h"

#include "controls/busy_cursor.h"
#include "controls/item_records.h"
#include "editors/selection/selection_filters.h"
#include "model/core/tournament.h"
#include "model/reference/date_display.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace orvane::editors {

namespace {

// Makes the buttons for one check list. The handlers use owner as their context, so they are
// disconnected when the dialog goes. The main list takes the two buttons back through all and
// none; the filter pages leave these out.
QHBoxLayout* AllNoneRow(QDialog* owner, QTreeWidget* list, QPushButton** all = nullptr, QPushButton** none = nullptr) {
    auto* Row = new QHBoxLayout;
    auto* a = new QPushButton("All");
    auto* n = new QPushButton("None");
    Row->addWidget(a);
    Row->addWidget(n);
    Row->addStretch();
    auto Check = [list](Qt::CheckState state) {
        for (int r = 0; r < list->topLevelItemCount(); ++r)
            list->topLevelItem(r)->setCheckState(0, state);
    };
    QObject::connect(a, &QPushButton::clicked, owner, [Check] { Check(Qt::Checked); });
    QObject::connect(n, &QPushButton::clicked, owner, [Check] { Check(Qt::Unchecked); });
    if (all)
        *all = a;
    if (none)
        *none = n;
    return Row;
}

// Reads the ticks from the top row down, so the result follows the present order of the list. A
// null list gives an empty result, which SelectClick relies on for lvEvents and lvDays: they stay
// null when players are chosen.
template <class T> std::vector<T*> CheckedRecords(QTreeWidget* list) {
    std::vector<T*> Records;
    if (!list)
        return Records;
    for (int r = 0; r < list->topLevelItemCount(); ++r)
        if (list->topLevelItem(r)->checkState(0) == Qt::Checked)
            Records.push_back(ItemRecord<T>(list->topLevelItem(r)));
    return Records;
}

// A gender's picture: female for gender 2, else male.
int GenderPicture(const TPlayer& p) { return p.Gender() == 2 ? 173 : 172; }

}  // namespace

TfrmSelectTeams::TfrmSelectTeams(TTournament& tournament, QWidget* parent, TMessageSink& messages,
                                 TEditorPictures pictures)
    : TfrmSelectTeams(tournament, false, parent, messages, std::move(pictures)) {}

TfrmSelectTeams::TfrmSelectTeams(TTournament& tournament, bool players, QWidget* parent,
                                 TMessageSink& messages, TEditorPictures pictures)
    : TSelectDialogBase(players ? "Select Players" : "Select Teams", parent, messages, std::move(pictures)),
      FTournament(tournament), FPlayers(players) {
    setObjectName(players ? QStringLiteral("TfrmSelectPlayers") : QStringLiteral("TfrmSelectTeams"));
    auto* Columns = new QHBoxLayout;
    auto* Left = new QVBoxLayout;
    lvTeams = MakeList({players ? "Player" : "Team"});
    for (TPlayer* p : players ? tournament.Players() : tournament.Teams()) {
        QTreeWidgetItem* Item = AddRow(lvTeams, {players ? p->LFName() : SelectTeamsCaption(*p)}, p,
                                       GenderPicture(*p), FPictures);
        // A tree row shows a check box only once it has a check state, so each row is given
        // Unchecked explicitly.
        Item->setCheckState(0, Qt::Unchecked);
    }
    Left->addWidget(lvTeams);
    auto* Buttons = AllNoneRow(this, lvTeams, &btnAll, &btnNone);
    btnSelect = new QPushButton("Select");
    Buttons->insertWidget(0, btnSelect);
    Left->addLayout(Buttons);
    lblCount = new QLabel;
    Left->addWidget(lblCount);
    Columns->addLayout(Left, 3);

    // Must exist before the first AddFilterPage, which adds its page to it.
    PageControl = new QTabWidget;
    PageControl->addTab(MakePropertiesPage(), "Properties");
    lvClubs = AddFilterPage("Clubs", "Club");
    for (TClub* c : ClubsWith(tournament, !players))
        AddRow(lvClubs, {c->Name()}, c, -1, FPictures)->setCheckState(0, Qt::Unchecked);
    lvCountries = AddFilterPage("Countries", "Country");
    for (TCountry* c : CountriesOf(tournament, !players))
        AddRow(lvCountries, {c->Name()}, c, -1, FPictures)->setCheckState(0, Qt::Unchecked);
    if (!players) {
        lvEvents = AddFilterPage("Events", "Event");
        // Keeps the events in the order EventsWithEntries gives them, where MakeList would sort
        // them by the first column. The days below stay in the tournament's order for the same
        // reason.
        lvEvents->setSortingEnabled(false);
        for (TEvent* e : EventsWithEntries(tournament))
            AddRow(lvEvents, {e->FullName()}, e, -1, FPictures)->setCheckState(0, Qt::Unchecked);
        lvDays = AddFilterPage("Days", "Day");
        lvDays->setSortingEnabled(false);
        for (TTournamentDay* d : tournament.TournamentDays())
            AddRow(lvDays, {DayDateText(d->Date())}, d, 83, FPictures)->setCheckState(0, Qt::Unchecked);
        auto* Warned = new QHBoxLayout;
        chkWarned = new QCheckBox("Warned");
        chkNotWarned = new QCheckBox("Not Warned");
        Warned->addWidget(chkWarned);
        Warned->addWidget(chkNotWarned);
        // Page 4 is Days, counted from 0 after Properties, Clubs, Countries and Events. A page
        // added ahead of it shifts this number. The cast holds because AddFilterPage gives its
        // page a QVBoxLayout.
        static_cast<QVBoxLayout*>(PageControl->widget(4)->layout())->addLayout(Warned);
    }
    PageControl->setCurrentIndex(0);
    Columns->addWidget(PageControl, 2);
    Body->addLayout(Columns);

    Connect(lvTeams);
    connect(btnSelect, &QPushButton::clicked, this, &TfrmSelectTeams::SelectClick);
    // Connected after the rows are added, so that filling the list does not recount for each row.
    // From here on a tick by hand or by All and None updates the label at once.
    connect(lvTeams, &QTreeWidget::itemChanged, this, [this] {
        if (!FHoldCount)
            UpdateCount();
    });
    UpdateCount();
    resize(640, 460);
}

// For teams the gender boxes and age fields stay null, so they may be read only behind FPlayers.
// The e-mail and mobile boxes exist for both kinds.
QWidget* TfrmSelectTeams::MakePropertiesPage() {
    auto* Page = new QWidget;
    auto* Layout = new QVBoxLayout(Page);
    const QString Who = FPlayers ? "Players" : "Teams";
    chkWithEmail = new QCheckBox(Who + " with e-mail");
    chkWithoutEmail = new QCheckBox(Who + " without e-mail");
    chkWithMobile = new QCheckBox(Who + " with mobile");
    chkWithoutMobile = new QCheckBox(Who + " without mobile");
    if (FPlayers) {
        chkMen = new QCheckBox("Men");
        chkWomen = new QCheckBox("Women");
        Layout->addWidget(chkMen);
        Layout->addWidget(chkWomen);
    }
    for (QCheckBox* b : {chkWithEmail, chkWithoutEmail, chkWithMobile, chkWithoutMobile})
        Layout->addWidget(b);
    if (FPlayers) {
        auto* Ages = new QFormLayout;
        edtAgeFrom = new QLineEdit;
        edtAgeTo = new QLineEdit;
        Ages->addRow("Age From:", edtAgeFrom);
        Ages->addRow("Age To:", edtAgeTo);
        Layout->addLayout(Ages);
    }
    Layout->addStretch();
    return Page;
}

// Ticks on a filter page change nothing in lvTeams by themselves; they count only when SelectClick
// reads the returned list.
QTreeWidget* TfrmSelectTeams::AddFilterPage(const QString& caption, const QString& column) {
    auto* Page = new QWidget;
    auto* Layout = new QVBoxLayout(Page);
    QTreeWidget* List = MakeList({column});
    Layout->addWidget(List);
    Layout->addLayout(AllNoneRow(this, List));
    PageControl->addTab(Page, caption);
    return List;
}

void TfrmSelectTeams::UpdateCount() {
    int Checked = 0;
    for (int r = 0; r < lvTeams->topLevelItemCount(); ++r)
        Checked += lvTeams->topLevelItem(r)->checkState(0) == Qt::Checked ? 1 : 0;
    lblCount->setText(QString(FPlayers ? "%1 players selected" : "%1 teams selected").arg(Checked));
}

// Adds ticks and takes none away, so several filters can be applied in turn. With 2 rows ticked
// and a filter that lets in 5, one of them ticked already, 6 rows end up ticked.
void TfrmSelectTeams::SelectClick() {
    const TBusyCursor Busy;
    // Each row ticked below fires itemChanged. Without the hold the whole list would be counted
    // again for every such row; UpdateCount at the end counts once.
    FHoldCount = true;
    TPeopleSelectionFilter f;
    f.Clubs = CheckedRecords<TClub>(lvClubs);
    f.Countries = CheckedRecords<TCountry>(lvCountries);
    f.Events = CheckedRecords<TEvent>(lvEvents);
    f.Days = CheckedRecords<TTournamentDay>(lvDays);
    // The two warning boxes exist for teams only; a null box counts as not ticked.
    f.Warned = chkWarned && chkWarned->isChecked();
    f.NotWarned = chkNotWarned && chkNotWarned->isChecked();
    f.WithEmail = chkWithEmail->isChecked();
    f.WithoutEmail = chkWithoutEmail->isChecked();
    f.WithMobile = chkWithMobile->isChecked();
    f.WithoutMobile = chkWithoutMobile->isChecked();
    if (FPlayers) {
        f.Men = chkMen->isChecked();
        f.Women = chkWomen->isChecked();
        f.AgeFrom = edtAgeFrom->text();
        f.AgeTo = edtAgeTo->text();
    }
    std::set<TPlayer*> Checked;
    for (TPlayer* p : CheckedRecords<TPlayer>(lvTeams))
        Checked.insert(p);
    if (FPlayers)
        SelectPlayers(FTournament, f, Checked);
    else
        SelectTeams(FTournament, f, Checked);
    // Only sets Checked and never Unchecked, so a row the user ticked stays ticked whatever the
    // filter says.
    for (int r = 0; r < lvTeams->topLevelItemCount(); ++r) {
        QTreeWidgetItem* Item = lvTeams->topLevelItem(r);
        if (Checked.count(ItemRecord<TPlayer>(Item)))
            Item->setCheckState(0, Qt::Checked);
    }
    FHoldCount = false;
    UpdateCount();
}

// Takes the ticked rows, also after a double-click, where the clicked row itself does not count.
// With nothing ticked it tells the user and returns false, which keeps the dialog open.
bool TfrmSelectTeams::Choose() {
    PlayerList = CheckedRecords<TPlayer>(lvTeams);
    if (PlayerList.empty()) {
        FMessages.ShowMessage(FPlayers ? "You have not selected any players"
                                       : "You have not selected any teams",
                              TMessageKind::Information, this);
        return false;
    }
    return true;
}

// Empties the result, so that a caller reading PlayerList after a cancelled dialog does not find
// the choice of an earlier OK.
void TfrmSelectTeams::reject() {
    PlayerList.clear();
    TSelectDialogBase::reject();
}

}  // namespace orvane::editors
