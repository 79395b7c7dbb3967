// The Roster page: the events on the left and, for the selected event, one entry list per stage
// ("Entries") and the event's draws ("Draws"). From the entry lists entries move or are copied
// between the stages of their event.
#pragma once

#include "app/pages/event_page.h"
#include "app/pages/page_print.h"

#include <functional>
#include <vector>

class QAction;
class QTabWidget;

namespace orvane {

class TDraw;
class TEntry;
class TEntryListModel;
class TEvent;
class TEventListModel;
class TFlagImages;
class TMessageSink;
class TOrvaneListview;
class TPlayer;
class TRosterDrawModel;
class TStage;
class TTournament;

class TRosterPage : public TEventPage, public TPrintablePage {
    Q_OBJECT
public:
    TRosterPage(TTournament& tournament, TMessageSink& messages, const TFlagImages* flags, QWidget* parent = nullptr);
    ~TRosterPage() override;
    // The entries while the "Entries" tab is in view, else the draw list.
    TPagePrint PagePrint() const override;

    TOrvaneListview* DrawList() const { return FDrawList; }
    TRosterDrawModel& DrawModel() { return *FDrawModel; }
    QTabWidget* Tabs() const { return FTabs; }            // "Entries" and "Draws"
    QTabWidget* EntryTabs() const { return FEntryTabs; }  // one tab a stage

    // Refills the draw list of the selected event, keeping the selected draw.
    void ShowRoster();
    // Rebuilds the stage tabs and entry lists of the selected event.
    void ShowEntries();
    // Refills every entry list and rewrites the tab captions with the counts.
    void FillEntryLists();
    void Clear();

    // The entry list of the current tab (none out of range), its stage, and the list of a stage.
    TOrvaneListview* CurrentEntryListview() const;
    TStage* CurrentStage() const;
    TOrvaneListview* EntryListviewOfStage(const TStage* stage) const;
    TEntryListModel* EntryModelOf(const TOrvaneListview* list) const;
    std::vector<TEntry*> SelectedEntries() const;
    std::vector<TDraw*> SelectedDraws() const;
    // Selects the entry in the stage's tab and list.
    void ShowEntry(const TEntry* entry, const TStage* stage);

    // Moves or copies the selected entries of the current list to the stage; refusals are told.
    void MoveSelectedEntries(TStage* target, bool copy);

    int EntrySortColumn() const { return FEntrySortColumn; }

    // An entry list's team button: show the team's properties.
    std::function<void(TPlayer*)> OnTeamProperties;
    // An entry list's Enter, double-click and "Properties...".
    std::function<void()> OnEntryProperties;
    // The draw list's Enter and double-click, and Delete.
    std::function<void()> OnDrawProperties, OnDrawDelete;
    // The actions of the draw list's pop-up ("Add", "Delete" / "Print" / "Properties...") and of the
    // entry lists' "Print".
    std::vector<QAction*> DrawListPopup;
    QAction* PrintAction = nullptr;

private:
    TOrvaneListview* NewEntryList(TStage& stage);
    void EntryPopup(QMenu& menu, TOrvaneListview& list);
    TMessageSink& FMessages;
    const TFlagImages* FFlags;
    QTabWidget* FTabs;
    QTabWidget* FEntryTabs;
    TOrvaneListview* FDrawList;
    TRosterDrawModel* FDrawModel;
    std::vector<TOrvaneListview*> FEntryListviews;
    std::vector<TStage*> FEntryStages;
    int FEntrySortColumn = 0;
};

}  // namespace orvane
