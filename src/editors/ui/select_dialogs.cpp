/*
 * Dialogs in which the user picks a team, an official, a draw or an entry from a list with a
 * search line above it. The base class builds the frame, and each dialog puts its own list into
 * Body and fills it with rows that carry their record. OK and a double click both end in OKClick,
 * which asks the dialog's Choose to store the pick in its fields. The caller reads those fields
 * after the dialog has been accepted.
 */
#include "editors/ui/select_dialogs.h"

#include "controls/item_records.h"
#include "editors/selection/selection_filters.h"
#include "model/core/tournament.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace orvane::editors {

// --- The frame --------------------------------------------------------------------------------------

TSelectDialogBase::TSelectDialogBase(const QString& caption, QWidget* parent, TMessageSink& messages,
                                     TEditorPictures pictures)
    : QDialog(parent), FMessages(messages), FPictures(std::move(pictures)) {
    setWindowTitle(caption);
    auto* Layout = new QVBoxLayout(this);
    edtSearch = new QLineEdit;
    edtSearch->setPlaceholderText("Search");
    Layout->addWidget(edtSearch);
    // Stays empty here; the constructors of the derived dialogs add their lists to it, so these
    // end up between the search line and the buttons.
    Body = new QVBoxLayout;
    Layout->addLayout(Body);
    auto* Buttons = new QHBoxLayout;
    Buttons->addStretch();
    btnOK = new QPushButton("OK");
    btnOK->setDefault(true);
    btnCancel = new QPushButton("Cancel");
    Buttons->addWidget(btnOK);
    Buttons->addWidget(btnCancel);
    Layout->addLayout(Buttons);
    connect(edtSearch, &QLineEdit::textEdited, this, &TSelectDialogBase::Search);
    connect(btnOK, &QPushButton::clicked, this, &TSelectDialogBase::OKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(360, 420);
}

QTreeWidget* TSelectDialogBase::MakeList(const QStringList& columns, bool sorted) {
    auto* List = new QTreeWidget;
    List->setHeaderLabels(columns);
    List->setRootIsDecorated(false);
    List->setSelectionBehavior(QAbstractItemView::SelectRows);
    List->setSelectionMode(QAbstractItemView::SingleSelection);
    List->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A sorted list places new rows by the text of column 0, so a row's index says nothing about
    // when it was added. The two dialogs that report ChosenRow pass false, which keeps the rows in
    // the order of adding.
    if (sorted) {
        List->setSortingEnabled(true);
        List->sortByColumn(0, Qt::AscendingOrder);
    }
    return List;
}

QTreeWidgetItem* TSelectDialogBase::AddRow(QTreeWidget* list, const QStringList& texts, const void* record,
                                           int picture, const TEditorPictures& pictures) {
    // The item gets its texts, record and icon before it joins the list, so a sorted list can
    // place it at once. A negative picture means no icon.
    auto* Item = new QTreeWidgetItem(texts);
    SetItemRecord(Item, record);
    if (picture >= 0)
        Item->setIcon(0, pictures.Of(picture));
    list->addTopLevelItem(Item);
    return Item;
}

QTreeWidgetItem* TSelectDialogBase::SelectedRow(QTreeWidget* list) {
    const auto Selected = list->selectedItems();
    return Selected.isEmpty() ? nullptr : Selected.first();
}

void TSelectDialogBase::Connect(QTreeWidget* list) {
    connect(list, &QTreeWidget::itemDoubleClicked, this, &TSelectDialogBase::OKClick);
}

// Selects the first row from the top whose first column begins with the text, ignoring case: "ber"
// finds "Berlin" but not "Amber". Without a match the earlier selection stays. The focus remains
// in the search line, so typing can go on.
void TSelectDialogBase::Search(const QString& text) {
    QTreeWidget* List = SearchedList();
    if (!List || text.isEmpty())
        return;
    for (int r = 0; r < List->topLevelItemCount(); ++r) {
        QTreeWidgetItem* Item = List->topLevelItem(r);
        if (Item->text(0).startsWith(text, Qt::CaseInsensitive)) {
            List->setCurrentItem(Item);
            List->scrollToItem(Item, QAbstractItemView::PositionAtCenter);
            return;
        }
    }
}

// A false from Choose keeps the dialog open with its selection as it is.
void TSelectDialogBase::OKClick() {
    if (Choose())
        accept();
}

// --- One team, one official ------------------------------------------------------------------------

TfrmSelectTeam::TfrmSelectTeam(TTournament& tournament, QWidget* parent, TMessageSink& messages,
                               TEditorPictures pictures)
    : TfrmSelectTeam(tournament, true, parent, messages, std::move(pictures)) {}

TfrmSelectTeam::TfrmSelectTeam(TTournament& tournament, bool withEvent, QWidget* parent,
                               TMessageSink& messages, TEditorPictures pictures)
    : TSelectDialogBase("Select Team", parent, messages, std::move(pictures)) {
    lvTeams = MakeList({"Team"});
    for (TPlayer* p : tournament.Teams())
        AddRow(lvTeams, {withEvent ? SelectTeamCaption(*p) : p->Name()}, p, 68, FPictures);
    Body->addWidget(lvTeams);
    Connect(lvTeams);
}

// Player is overwritten on each OK, also with null, and a null keeps the dialog open.
bool TfrmSelectTeam::Choose() {
    Player = SelectedRecord<TPlayer>(lvTeams);
    return Player != nullptr;
}

TfrmSelectOfficial::TfrmSelectOfficial(TTournament& tournament, QWidget* parent, TMessageSink& messages,
                                       TEditorPictures pictures)
    : TSelectDialogBase("Select Official", parent, messages, std::move(pictures)) {
    lvOfficials = MakeList({"Official"});
    for (TOfficial* o : tournament.Officials())
        AddRow(lvOfficials, {o->Name()}, o, 51, FPictures);
    Body->addWidget(lvOfficials);
    Connect(lvOfficials);
}

bool TfrmSelectOfficial::Choose() {
    Official = SelectedRecord<TOfficial>(lvOfficials);
    return Official != nullptr;
}

// --- Draws ------------------------------------------------------------------------------------------

TfrmSelectDraw::TfrmSelectDraw(TTournament& tournament, QWidget* parent, TMessageSink& messages,
                               TEditorPictures pictures)
    : TSelectDialogBase("Select Draw", parent, messages, std::move(pictures)), FTournament(tournament) {
    lvDraws = MakeList({"Draw"});
    Body->addWidget(lvDraws);
    auto* Row = new QHBoxLayout;
    btnAll = new QPushButton("All");
    btnNone = new QPushButton("None");
    Row->addWidget(btnAll);
    Row->addWidget(btnNone);
    Row->addStretch();
    Body->addLayout(Row);
    // Hidden until Fill knows whether several draws may be picked.
    btnAll->hide();
    btnNone->hide();
    auto CheckAll = [this](Qt::CheckState state) {
        for (int r = 0; r < lvDraws->topLevelItemCount(); ++r)
            lvDraws->topLevelItem(r)->setCheckState(0, state);
    };
    connect(btnAll, &QPushButton::clicked, this, [CheckAll] { CheckAll(Qt::Checked); });
    connect(btnNone, &QPushButton::clicked, this, [CheckAll] { CheckAll(Qt::Unchecked); });
    Connect(lvDraws);
}

void TfrmSelectDraw::showEvent(QShowEvent* event) {
    // The list is filled at the first showing and not in the constructor, because Fill depends on
    // RoundRobinOnly and MultiSelect, which are not constructor arguments. Changing them after
    // that showing has no effect on the rows, and FFilled stops a second showing from adding the
    // draws again.
    if (!FFilled)
        Fill();
    TSelectDialogBase::showEvent(event);
}

void TfrmSelectDraw::Fill() {
    FFilled = true;
    for (TDraw* d : SelectableDraws(FTournament, RoundRobinOnly)) {
        QTreeWidgetItem* Item = AddRow(lvDraws, {d->DrawName()}, d, 57, FPictures);
        // A row shows a checkbox only once a check state has been set, so in single choice the
        // rows have none and count as unchecked in Choose.
        if (MultiSelect)
            Item->setCheckState(0, Qt::Unchecked);
    }
    btnAll->setVisible(MultiSelect);
    btnNone->setVisible(MultiSelect);
}

bool TfrmSelectDraw::Choose() {
    // Cleared first because Choose may run again when the dialog is reused. The checked draws then
    // follow in the order the list shows them.
    DrawList.clear();
    for (int r = 0; r < lvDraws->topLevelItemCount(); ++r)
        if (lvDraws->topLevelItem(r)->checkState(0) == Qt::Checked)
            DrawList.push_back(ItemRecord<TDraw>(lvDraws->topLevelItem(r)));
    QTreeWidgetItem* Selected = SelectedRow(lvDraws);
    if (!Selected && DrawList.empty())
        return false;
    // In single choice DrawList is empty, so the test above has already made sure that Selected is
    // a row.
    if (!MultiSelect)
        Draw = ItemRecord<TDraw>(Selected);
    return true;
}

TfrmFindPlayerInDraw::TfrmFindPlayerInDraw(QWidget* parent, TMessageSink& messages, TEditorPictures pictures)
    : TSelectDialogBase("Select Draw", parent, messages, std::move(pictures)) {
    lvDraws = MakeList({"Draw"}, false);
    Body->addWidget(lvDraws);
    Connect(lvDraws);
}

// The row stands for a draw in its caption but carries the match. The first row is selected at
// once, so that OK works without a click. As the list is unsorted, the third call gives the row
// that Choose reports as ChosenRow 2.
void TfrmFindPlayerInDraw::AddDraw(const QString& caption, TMatch* match) {
    QTreeWidgetItem* Item = AddRow(lvDraws, {caption}, match, 57, FPictures);
    if (lvDraws->topLevelItemCount() == 1)
        lvDraws->setCurrentItem(Item);
}

bool TfrmFindPlayerInDraw::Choose() {
    QTreeWidgetItem* Row = SelectedRow(lvDraws);
    Match = ItemRecord<TMatch>(Row);
    ChosenRow = Row ? lvDraws->indexOfTopLevelItem(Row) : -1;
    return Row != nullptr;
}

TfrmFindPlayerInEntryLists::TfrmFindPlayerInEntryLists(QWidget* parent, TMessageSink& messages,
                                                       TEditorPictures pictures)
    : TSelectDialogBase("Select Entrylist", parent, messages, std::move(pictures)) {
    lvEntryLists = MakeList({"Event", "Stage"}, false);
    Body->addWidget(lvEntryLists);
    Connect(lvEntryLists);
    // Here the result follows the selection instead of waiting for OK, so Choose has nothing left
    // to fetch. With no row selected, the fields go back to null and -1.
    connect(lvEntryLists, &QTreeWidget::itemSelectionChanged, this, [this] {
        QTreeWidgetItem* Row = SelectedRow(lvEntryLists);
        StageEntry = ItemRecord<TStageEntry>(Row);
        ChosenRow = Row ? lvEntryLists->indexOfTopLevelItem(Row) : -1;
        if (!Row) {
            StageEntry = nullptr;
            Entry = nullptr;
        }
    });
}

void TfrmFindPlayerInEntryLists::AddStageEntry(const QString& event, const QString& stage, TStageEntry* stageEntry) {
    QTreeWidgetItem* Item = AddRow(lvEntryLists, {event, stage}, stageEntry, -1, FPictures);
    // Selecting the first row also runs the handler above, which fills StageEntry and ChosenRow.
    // The focus goes to the list so that the arrow keys work in it straight away.
    if (lvEntryLists->topLevelItemCount() == 1) {
        lvEntryLists->setCurrentItem(Item);
        lvEntryLists->setFocus();
    }
}

// The test of ChosenRow lets a row count even if it was added with a null stage entry.
bool TfrmFindPlayerInEntryLists::Choose() { return StageEntry != nullptr || Entry != nullptr || ChosenRow >= 0; }

// --- The entry for a draw position ------------------------------------------------------------------

TfrmSelectEntry::TfrmSelectEntry(QWidget* parent, TMessageSink& messages, TEditorPictures pictures)
    : TSelectDialogBase("Select Entry", parent, messages, std::move(pictures)) {
    setObjectName(QStringLiteral("TfrmSelectEntry"));
    PageControl = new QTabWidget;
    lvEntries = MakeList({"Name"});
    lvAllEntries = MakeList({"Name"});
    lvLinks = MakeList({"Name"});
    PageControl->addTab(lvEntries, "Entries");
    PageControl->addTab(lvAllEntries, "All Entries");
    PageControl->addTab(lvLinks, "Links");
    PageControl->setCurrentIndex(0);
    Body->addWidget(PageControl);
    for (QTreeWidget* List : {lvEntries, lvAllEntries, lvLinks})
        Connect(List);
}

void TfrmSelectEntry::showEvent(QShowEvent* event) {
    TSelectDialogBase::showEvent(event);
    edtSearch->setFocus();
}

// Stage entries without an entry are left out, which lets Choose rely on an entry behind each row.
// The row carries the stage entry, not the entry. Rows are appended, so a second call adds to
// those already there.
void TfrmSelectEntry::SetStageEntries(const TStageEntryList& stageEntries) {
    for (TStageEntry* se : stageEntries)
        if (se->Entry())
            AddRow(lvEntries, {se->Entry()->Caption(false)}, se, -1, FPictures);
}

void TfrmSelectEntry::SetAllEntries(const TStageEntryList& stageEntries) {
    for (TStageEntry* se : stageEntries)
        if (se->Entry())
            AddRow(lvAllEntries, {se->Entry()->LFCaption()}, se, -1, FPictures);
    PageControl->setTabText(1, QString("All Entries - %1").arg(stageEntries.Count()));
}

void TfrmSelectEntry::SetLinks(const TLinkList& links) {
    for (TLink* l : links)
        AddRow(lvLinks, {l->Name()}, l, -1, FPictures);
}

QTreeWidget* TfrmSelectEntry::SearchedList() const {
    // The cast holds because each page added in the constructor is a QTreeWidget; a page of
    // another kind would break it. Search and Choose both use this list, so a selection left on a
    // hidden page is ignored.
    return static_cast<QTreeWidget*>(PageControl->currentWidget());
}

bool TfrmSelectEntry::Choose() {
    QTreeWidget* List = SearchedList();
    QTreeWidgetItem* Row = SelectedRow(List);
    if (!Row) {
        FMessages.ShowMessage("Please make a selection", TMessageKind::Error, this);
        return false;
    }
    // The rows of this page carry a TLink and those of the other two a TStageEntry, so the page
    // decides how the record is read. Link and Entry are set as a pair, with one of them null.
    if (List == lvLinks) {
        Link = ItemRecord<TLink>(Row);
        Entry = nullptr;
        return true;
    }
    TStageEntry* Chosen = ItemRecord<TStageEntry>(Row);
    Entry = Chosen->Entry();
    Link = nullptr;
    // A pick from "All Entries" also hands the stage entry and the match to TakeIntoDrawStage
    // before the dialog closes. Picks from "Entries", or without a match, skip this step.
    if (List == lvAllEntries && FMatch)
        TakeIntoDrawStage(*Chosen, *FMatch);
    return true;
}

}  // namespace orvane::editors
