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

TSelectDialogBase::TSelectDialogBase(const QString& Caption, QWidget* Parent, TMessageSink& Messages,
                                     TEditorPictures Pictures)
    : QDialog(Parent), FMessages(Messages), FPictures(std::move(Pictures)) {
    setWindowTitle(Caption);
    auto* Layout = new QVBoxLayout(this);
    edtSearch = new QLineEdit;
    edtSearch->setPlaceholderText("Search");
    Layout->addWidget(edtSearch);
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

QTreeWidget* TSelectDialogBase::MakeList(const QStringList& Columns, bool Sorted) {
    auto* List = new QTreeWidget;
    List->setHeaderLabels(Columns);
    List->setRootIsDecorated(false);
    List->setSelectionBehavior(QAbstractItemView::SelectRows);
    List->setSelectionMode(QAbstractItemView::SingleSelection);
    List->setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (Sorted) {
        List->setSortingEnabled(true);
        List->sortByColumn(0, Qt::AscendingOrder);
    }
    return List;
}

QTreeWidgetItem* TSelectDialogBase::AddRow(QTreeWidget* List, const QStringList& Texts, const void* Record,
                                           int Picture, const TEditorPictures& Pictures) {
    auto* Item = new QTreeWidgetItem(Texts);
    SetItemRecord(Item, Record);
    if (Picture >= 0)
        Item->setIcon(0, Pictures.Of(Picture));
    List->addTopLevelItem(Item);
    return Item;
}

QTreeWidgetItem* TSelectDialogBase::SelectedRow(QTreeWidget* List) {
    const auto Selected = List->selectedItems();
    return Selected.isEmpty() ? nullptr : Selected.first();
}

void TSelectDialogBase::Connect(QTreeWidget* List) {
    connect(List, &QTreeWidget::itemDoubleClicked, this, &TSelectDialogBase::OKClick);
}

void TSelectDialogBase::Search(const QString& Text) {
    QTreeWidget* List = SearchedList();
    if (!List || Text.isEmpty())
        return;
    for (int r = 0; r < List->topLevelItemCount(); ++r) {
        QTreeWidgetItem* Item = List->topLevelItem(r);
        if (Item->text(0).startsWith(Text, Qt::CaseInsensitive)) {
            List->setCurrentItem(Item);
            List->scrollToItem(Item, QAbstractItemView::PositionAtCenter);
            return;
        }
    }
}

void TSelectDialogBase::OKClick() {
    if (Choose())
        accept();
}

// --- One team, one official ------------------------------------------------------------------------

TfrmSelectTeam::TfrmSelectTeam(TTournament& Tournament, QWidget* Parent, TMessageSink& Messages,
                               TEditorPictures Pictures)
    : TfrmSelectTeam(Tournament, true, Parent, Messages, std::move(Pictures)) {}

TfrmSelectTeam::TfrmSelectTeam(TTournament& Tournament, bool WithEvent, QWidget* Parent,
                               TMessageSink& Messages, TEditorPictures Pictures)
    : TSelectDialogBase("Select Team", Parent, Messages, std::move(Pictures)) {
    lvTeams = MakeList({"Team"});
    for (TPlayer* p : Tournament.Teams())
        AddRow(lvTeams, {WithEvent ? SelectTeamCaption(*p) : p->Name()}, p, 68, FPictures);
    Body->addWidget(lvTeams);
    Connect(lvTeams);
}

bool TfrmSelectTeam::Choose() {
    Player = SelectedRecord<TPlayer>(lvTeams);
    return Player != nullptr;
}

TfrmSelectOfficial::TfrmSelectOfficial(TTournament& Tournament, QWidget* Parent, TMessageSink& Messages,
                                       TEditorPictures Pictures)
    : TSelectDialogBase("Select Official", Parent, Messages, std::move(Pictures)) {
    lvOfficials = MakeList({"Official"});
    for (TOfficial* o : Tournament.Officials())
        AddRow(lvOfficials, {o->Name()}, o, 51, FPictures);
    Body->addWidget(lvOfficials);
    Connect(lvOfficials);
}

bool TfrmSelectOfficial::Choose() {
    Official = SelectedRecord<TOfficial>(lvOfficials);
    return Official != nullptr;
}

// --- Draws ------------------------------------------------------------------------------------------

TfrmSelectDraw::TfrmSelectDraw(TTournament& Tournament, QWidget* Parent, TMessageSink& Messages,
                               TEditorPictures Pictures)
    : TSelectDialogBase("Select Draw", Parent, Messages, std::move(Pictures)), FTournament(Tournament) {
    lvDraws = MakeList({"Draw"});
    Body->addWidget(lvDraws);
    auto* Row = new QHBoxLayout;
    btnAll = new QPushButton("All");
    btnNone = new QPushButton("None");
    Row->addWidget(btnAll);
    Row->addWidget(btnNone);
    Row->addStretch();
    Body->addLayout(Row);
    btnAll->hide();
    btnNone->hide();
    auto CheckAll = [this](Qt::CheckState State) {
        for (int r = 0; r < lvDraws->topLevelItemCount(); ++r)
            lvDraws->topLevelItem(r)->setCheckState(0, State);
    };
    connect(btnAll, &QPushButton::clicked, this, [CheckAll] { CheckAll(Qt::Checked); });
    connect(btnNone, &QPushButton::clicked, this, [CheckAll] { CheckAll(Qt::Unchecked); });
    Connect(lvDraws);
}

void TfrmSelectDraw::showEvent(QShowEvent* Event) {
    if (!FFilled)
        Fill();
    TSelectDialogBase::showEvent(Event);
}

void TfrmSelectDraw::Fill() {
    FFilled = true;
    for (TDraw* d : SelectableDraws(FTournament, RoundRobinOnly)) {
        QTreeWidgetItem* Item = AddRow(lvDraws, {d->DrawName()}, d, 57, FPictures);
        if (MultiSelect)
            Item->setCheckState(0, Qt::Unchecked);
    }
    btnAll->setVisible(MultiSelect);
    btnNone->setVisible(MultiSelect);
}

bool TfrmSelectDraw::Choose() {
    DrawList.clear();
    for (int r = 0; r < lvDraws->topLevelItemCount(); ++r)
        if (lvDraws->topLevelItem(r)->checkState(0) == Qt::Checked)
            DrawList.push_back(ItemRecord<TDraw>(lvDraws->topLevelItem(r)));
    QTreeWidgetItem* Selected = SelectedRow(lvDraws);
    if (!Selected && DrawList.empty())
        return false;
    if (!MultiSelect)
        Draw = ItemRecord<TDraw>(Selected);
    return true;
}

TfrmFindPlayerInDraw::TfrmFindPlayerInDraw(QWidget* Parent, TMessageSink& Messages, TEditorPictures Pictures)
    : TSelectDialogBase("Select Draw", Parent, Messages, std::move(Pictures)) {
    lvDraws = MakeList({"Draw"}, false);
    Body->addWidget(lvDraws);
    Connect(lvDraws);
}

void TfrmFindPlayerInDraw::AddDraw(const QString& Caption, TMatch* Match_) {
    QTreeWidgetItem* Item = AddRow(lvDraws, {Caption}, Match_, 57, FPictures);
    if (lvDraws->topLevelItemCount() == 1)
        lvDraws->setCurrentItem(Item);
}

bool TfrmFindPlayerInDraw::Choose() {
    QTreeWidgetItem* Row = SelectedRow(lvDraws);
    Match = ItemRecord<TMatch>(Row);
    ChosenRow = Row ? lvDraws->indexOfTopLevelItem(Row) : -1;
    return Row != nullptr;
}

TfrmFindPlayerInEntryLists::TfrmFindPlayerInEntryLists(QWidget* Parent, TMessageSink& Messages,
                                                       TEditorPictures Pictures)
    : TSelectDialogBase("Select Entrylist", Parent, Messages, std::move(Pictures)) {
    lvEntryLists = MakeList({"Event", "Stage"}, false);
    Body->addWidget(lvEntryLists);
    Connect(lvEntryLists);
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

void TfrmFindPlayerInEntryLists::AddStageEntry(const QString& Event, const QString& Stage, TStageEntry* StageEntry_) {
    QTreeWidgetItem* Item = AddRow(lvEntryLists, {Event, Stage}, StageEntry_, -1, FPictures);
    if (lvEntryLists->topLevelItemCount() == 1) {
        lvEntryLists->setCurrentItem(Item);
        lvEntryLists->setFocus();
    }
}

bool TfrmFindPlayerInEntryLists::Choose() { return StageEntry != nullptr || Entry != nullptr || ChosenRow >= 0; }

// --- The entry for a draw position ------------------------------------------------------------------

TfrmSelectEntry::TfrmSelectEntry(QWidget* Parent, TMessageSink& Messages, TEditorPictures Pictures)
    : TSelectDialogBase("Select Entry", Parent, Messages, std::move(Pictures)) {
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

void TfrmSelectEntry::showEvent(QShowEvent* Event) {
    TSelectDialogBase::showEvent(Event);
    edtSearch->setFocus();
}

void TfrmSelectEntry::SetStageEntries(const TStageEntryList& StageEntries) {
    for (TStageEntry* se : StageEntries)
        if (se->Entry())
            AddRow(lvEntries, {se->Entry()->Caption(false)}, se, -1, FPictures);
}

void TfrmSelectEntry::SetAllEntries(const TStageEntryList& StageEntries) {
    for (TStageEntry* se : StageEntries)
        if (se->Entry())
            AddRow(lvAllEntries, {se->Entry()->LFCaption()}, se, -1, FPictures);
    PageControl->setTabText(1, QString("All Entries - %1").arg(StageEntries.Count()));
}

void TfrmSelectEntry::SetLinks(const TLinkList& Links) {
    for (TLink* l : Links)
        AddRow(lvLinks, {l->Name()}, l, -1, FPictures);
}

QTreeWidget* TfrmSelectEntry::SearchedList() const {
    return static_cast<QTreeWidget*>(PageControl->currentWidget());
}

bool TfrmSelectEntry::Choose() {
    QTreeWidget* List = SearchedList();
    QTreeWidgetItem* Row = SelectedRow(List);
    if (!Row) {
        FMessages.ShowMessage("Please make a selection", TMessageKind::Error, this);
        return false;
    }
    if (List == lvLinks) {
        Link = ItemRecord<TLink>(Row);
        Entry = nullptr;
        return true;
    }
    TStageEntry* Chosen = ItemRecord<TStageEntry>(Row);
    Entry = Chosen->Entry();
    Link = nullptr;
    if (List == lvAllEntries && FMatch)
        TakeIntoDrawStage(*Chosen, *FMatch);
    return true;
}

}  // namespace orvane::editors
