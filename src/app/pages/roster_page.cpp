/*
 * Shows, for the event selected on the left, one entry list per stage and a list of the event's
 * draws. ShowEntries throws the stage tabs away and builds them anew, then FillEntryLists sorts
 * and loads each list; after entries move between stages, FillEntryLists alone is enough.
 * FEntryListviews and FEntryStages run parallel to the stage tabs, so one tab index finds both the
 * list and its stage. The choices to restore live in the model: the event keeps its last visible
 * tab, each stage its selected entry.
 */
#include "app/pages/roster_page.h"

#include "base/caption_text.h"
#include "controls/busy_cursor.h"
#include "controls/icon_registry.h"
#include "controls/orvane_listview.h"
#include "app/pages/page_list.h"
#include "lists/entry_list_model.h"
#include "lists/entry_moves.h"
#include "lists/event_list_model.h"
#include "lists/roster_draw_model.h"
#include "model/core/tournament.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace orvane {

TRosterPage::TRosterPage(TTournament& tournament, TMessageSink& messages, const TFlagImages* flags, QWidget* parent)
    : TEventPage(tournament, QStringLiteral("lvRosterEvent"), parent), FMessages(messages), FFlags(flags) {
    FTabs = new QTabWidget;
    FTabs->setObjectName(QStringLiteral("pgRoster"));
    FEntryTabs = new QTabWidget;
    FEntryTabs->setObjectName(QStringLiteral("pgEntries"));
    FEntryTabs->setDocumentMode(true);
    // FSelecting is true while ShowEntries takes tabs out and puts them in; without this test
    // those index changes would overwrite the tab remembered for the event.
    connect(FEntryTabs, &QTabWidget::currentChanged, this, [this](int index) {
        if (FSelecting)
            return;
        if (TEvent* event = SelectedEvent())
            event->LastVisibleRoster = index;
    });
    FTabs->addTab(FEntryTabs, QStringLiteral("Entries"));
    FDrawList = new TOrvaneListview;
    FDrawList->setObjectName(QStringLiteral("lvRosterDraw"));
    FDrawModel = new TRosterDrawModel(this);
    SetUpPageList(*FDrawList, *FDrawModel, nullptr, true);
    FTabs->addTab(FDrawList, QStringLiteral("Draws"));
    // The callbacks are tested when a command arrives, not here, so they may be set after the page
    // is built.
    ConnectListCommands(*FDrawList, {[this] { if (OnDrawProperties) OnDrawProperties(); },
                                     [this] { if (OnDrawDelete) OnDrawDelete(); },
                                     {},
                                     [this](QMenu& menu, const QModelIndex&) {
                                         for (QAction* a : DrawListPopup)
                                             AddPopupAction(menu, a, QStringLiteral("DrawList"));
                                     }});

    AddContent(FTabs);
}

TRosterPage::~TRosterPage() = default;

TPagePrint TRosterPage::PagePrint() const {
    // The constructor adds "Entries" first, so index 0 is that tab and any other index means the
    // draw list.
    return TPagePrint::Report(FTabs->currentIndex() == 0 ? QStringLiteral("ReportEntries") : QStringLiteral("ReportDrawList"));
}

void TRosterPage::ShowRoster() {
    TEvent* event = SelectedEvent();
    if (!event)
        return;
    // The selection is read before Load replaces the rows; of several selected draws the first one
    // is selected again.
    const std::vector<TDraw*> selected = SelectedDraws();
    FDrawModel->Load(event);
    if (!selected.empty())
        SelectOnlyRow(*FDrawList, FDrawModel->RowOf(selected.front()));
}

TOrvaneListview* TRosterPage::NewEntryList(TStage& stage) {
    auto* list = new TOrvaneListview;
    list->setProperty("stageId", stage.ID());
    // The list is the model's parent, so the model goes when the list is deleted.
    auto* model = new TEntryListModel(stage, FTournament.Settings.Organization, list);
    // FEntrySortColumn is shared by the page: a column clicked in one stage's list is the starting
    // column of the lists built later, in ascending order.
    list->SetSort(FEntrySortColumn, true);
    SetUpPageList(*list, *model, FFlags, true, [this, list, model](int column, bool ascending) {
        model->Stage().LastSortColumn = column;
        FEntrySortColumn = column;
        const std::vector<TEntry*> selected = SelectedEntries();
        model->SortByColumn(column, ascending);
        if (!selected.empty())
            SelectOnlyRow(*list, model->RowOf(selected.front()));
    });
    // Each change of selection is written to the stage, where FillEntryLists finds it after the
    // rows, or the whole list, have been replaced.
    connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this, [list, model] {
        const int row = SelectedRow(*list);
        model->Stage().SelectedEntry = model->Record(row);
    });
    ConnectListCommands(*list, {[this] { if (OnEntryProperties) OnEntryProperties(); },
                                {},
                                {},
                                [this, list](QMenu& menu, const QModelIndex& row) {
                                    if (row.isValid())
                                        EntryPopup(menu, *list);
                                }});
    return list;
}

void TRosterPage::ShowEntries() {
    TEvent* event = SelectedEvent();
    // The flag must come down on both ways out; left up, it would stop the tab the user picks from
    // being remembered.
    FSelecting = true;
    while (FEntryTabs->count() > 0) {
        QWidget* sheet = FEntryTabs->widget(0);
        FEntryTabs->removeTab(0);
        // The list asks its stage's entries nothing more (a closed tournament has freed them) while it
        // waits for its deletion.
        if (auto* list = qobject_cast<QAbstractItemView*>(sheet))
            list->setModel(nullptr);
        sheet->setParent(nullptr);
        // deleteLater waits for the event loop, so a handler of this list that led here can still
        // return into it.
        sheet->deleteLater();
    }
    FEntryListviews.clear();
    FEntryStages.clear();
    if (!event) {
        FSelecting = false;
        return;
    }
    // Sorting comes first because the order of the stages becomes the order of the tabs and of
    // both vectors.
    event->Stages().Sort();
    for (TStage* stage : event->Stages()) {
        TOrvaneListview* list = NewEntryList(*stage);
        FEntryListviews.push_back(list);
        FEntryStages.push_back(stage);
        FEntryTabs->addTab(list, QStringLiteral("%1 - %2").arg(LiteralCaption(stage->Name())).arg(stage->StageEntries().Count()));
    }
    // The remembered tab counts only while it exists: 2 is taken with three stages, but with two
    // the first main draw stage is looked up instead, and tab 0 is shown if there is none.
    int tab = -1;
    if (event->LastVisibleRoster >= 0 && event->LastVisibleRoster < FEntryTabs->count())
        tab = event->LastVisibleRoster;
    else
        for (size_t i = 0; i < FEntryStages.size() && tab < 0; ++i)
            if (FEntryStages[i]->StageType() == stMainDraw)
                tab = static_cast<int>(i);
    FEntryTabs->setCurrentIndex(tab < 0 ? 0 : tab);
    FSelecting = false;
    FillEntryLists();
}

void TRosterPage::FillEntryLists() {
    for (size_t i = 0; i < FEntryListviews.size(); ++i) {
        TOrvaneListview* list = FEntryListviews[i];
        TEntryListModel* model = EntryModelOf(list);
        list->BeginUpdate();
        // The entry is read before sorting and loading, since a selection change on the way would
        // write a different one to the stage.
        TEntry* remembered = FEntryStages[i]->SelectedEntry;
        model->SortByColumn(list->SortColumn(), list->SortAscending());
        model->Load();
        if (remembered && model->RowOf(remembered) >= 0)
            SelectOnlyRow(*list, model->RowOf(remembered));
        list->EndUpdate();
        FEntryTabs->setTabText(static_cast<int>(i), QStringLiteral("%1 - %2")
                                                        .arg(LiteralCaption(FEntryStages[i]->Name()))
                                                        .arg(FEntryStages[i]->StageEntries().Count()));
    }
}

void TRosterPage::Clear() {
    FSelecting = true;
    // The event model is emptied before ShowEntries asks for the selected event; with none left,
    // that call removes the stage tabs and stops.
    FEventModel->Clear();
    FDrawModel->Load(nullptr);
    FSelecting = false;
    ShowEntries();
}

TOrvaneListview* TRosterPage::CurrentEntryListview() const {
    // An empty tab widget gives index -1, which becomes a null list here and a null stage in
    // CurrentStage.
    const int tab = FEntryTabs->currentIndex();
    return tab >= 0 && tab < static_cast<int>(FEntryListviews.size()) ? FEntryListviews[static_cast<size_t>(tab)]
                                                                       : nullptr;
}

TStage* TRosterPage::CurrentStage() const {
    const int tab = FEntryTabs->currentIndex();
    return tab >= 0 && tab < static_cast<int>(FEntryStages.size()) ? FEntryStages[static_cast<size_t>(tab)] : nullptr;
}

TOrvaneListview* TRosterPage::EntryListviewOfStage(const TStage* stage) const {
    for (size_t i = 0; i < FEntryStages.size(); ++i)
        if (stage && FEntryStages[i] == stage)
            return FEntryListviews[i];
    return nullptr;
}

TEntryListModel* TRosterPage::EntryModelOf(const TOrvaneListview* list) const {
    return list ? dynamic_cast<TEntryListModel*>(list->model()) : nullptr;
}

std::vector<TEntry*> TRosterPage::SelectedEntries() const {
    std::vector<TEntry*> entries;
    TOrvaneListview* list = CurrentEntryListview();
    if (TEntryListModel* model = EntryModelOf(list))
        for (int row : SelectedRows(*list))
            entries.push_back(model->Record(row));
    return entries;
}

std::vector<TDraw*> TRosterPage::SelectedDraws() const {
    std::vector<TDraw*> draws;
    for (int row : SelectedRows(*FDrawList))
        draws.push_back(FDrawModel->Record(row));
    return draws;
}

void TRosterPage::ShowEntry(const TEntry* entry, const TStage* stage) {
    TOrvaneListview* list = EntryListviewOfStage(stage);
    if (!list)
        return;
    FTabs->setCurrentIndex(0);
    FEntryTabs->setCurrentWidget(list);
    list->setFocus();
    SelectOnlyRow(*list, EntryModelOf(list)->RowOf(entry));
}

void TRosterPage::EntryPopup(QMenu& menu, TOrvaneListview& list) {
    TStage* current = CurrentStage();
    const std::vector<TEntry*> entries = SelectedEntries();
    if (!current || entries.empty())
        return;
    if (PrintAction)
        menu.addAction(PrintAction);
    menu.addSeparator();
    QMenu* moveTo = menu.addMenu(QStringLiteral("Move To"));
    QMenu* copyTo = menu.addMenu(QStringLiteral("Copy To"));
    for (const TStageTarget& target : StageTargets(*current)) {
        const QIcon icon = PictureIcon(StagePicture(target.Stage->StageType()));
        // The pointer is copied out of target, as the reference ends with the loop while the menu
        // action runs later.
        TStage* stage = target.Stage;
        moveTo->addAction(icon, LiteralCaption(target.Stage->Name()), this, [this, stage] { MoveSelectedEntries(stage, false); });
        // A stage may accept a move without accepting a copy, so the Copy To menu can hold fewer
        // stages.
        if (target.Copy)
            copyTo->addAction(icon, LiteralCaption(target.Stage->Name()), this, [this, stage] { MoveSelectedEntries(stage, true); });
    }
    moveTo->setEnabled(!moveTo->isEmpty());
    copyTo->setEnabled(!copyTo->isEmpty());
    menu.addSeparator();
    menu.addAction(QStringLiteral("Properties..."), this, [this] { if (OnEntryProperties) OnEntryProperties(); });
    // The team command follows the first selected entry alone, and appears when that entry's
    // Player1 is a team.
    TEntry* entry = entries.front();
    if (TPlayer* team = entry->Player1(); team && team->IsTeam()) {
        menu.addSeparator();
        menu.addAction(PictureIcon(68), LiteralCaption(team->FormatName()), this, [this, team] {
            if (OnTeamProperties)
                OnTeamProperties(team);
        });
    }
    (void)list;
}

void TRosterPage::MoveSelectedEntries(TStage* target, bool copy) {
    TStage* current = CurrentStage();
    if (!current || !CurrentEntryListview())
        return;
    QStringList refusals;
    {
        // The inner block ends the busy cursor before the messages are shown.
        const TBusyCursor busy;
        refusals = MoveEntriesToStage(FTournament, SelectedEntries(), *current, target, copy);
    }
    for (const QString& text : refusals)
        FMessages.ShowMessage(text);
    // All lists are filled again, since a move changes the rows and the count of two tabs.
    FillEntryLists();
}

}  // namespace orvane
