// The Teams and Players pages: the team list (with its search box) and the player list over the
// model's TeamsList and PlayersList. Loading keeps the selected record selected. The list is what the
// previous and next buttons of a record's dialog walk through, in the order the list shows.
#pragma once

#include "app/pages/page_print.h"
#include "editors/people/record_navigator.h"
#include "lists/people_list_model.h"

#include <QWidget>

namespace orvane {

class TFlagImages;
class TLVSearchEdit;
class TOrvaneListview;
class TPlayer;
class TTournament;

class TPeoplePage : public QWidget, public TPrintablePage, public editors::TRecordNavigator {
    Q_OBJECT
public:
    // The player list prints nothing; the team list its report.
    TPagePrint PagePrint() const override { return {}; }
    TOrvaneListview* List() const { return FList; }
    TPeopleListModel& Model() { return FModel; }
    // The selected records in row order.
    std::vector<TPlayer*> SelectedRecords() const;
    // The current record when selected, else the first selected one.
    TPlayer* SelectedRecord() const;
    // Selects only the record and scrolls it into view; none clears the selection.
    void SelectRecord(const TPlayer* record);
    // Refills the list; the team list sorts again by its sort column first.
    void Load();
    // The rows are read again without sorting (after a record was deleted).
    void Refresh();
    void Clear();
    // Selects only the row one up (step -1) or down (step 1) from the selected one and gives its
    // record; none, with the selection kept, without a selected row or at the list's end.
    TPlayer* Neighbour(int step) override;

protected:
    TPeoplePage(TTournament& tournament, TPeopleList kind, const TFlagImages* flags, QWidget* parent);
    TOrvaneListview* FList;
    TPeopleListModel FModel;
};

class TTeamsPage : public TPeoplePage {
    Q_OBJECT
public:
    TTeamsPage(TTournament& tournament, const TFlagImages* flags, QWidget* parent = nullptr);
    TLVSearchEdit* SearchBox() const { return FSearch; }
    TPagePrint PagePrint() const override { return TPagePrint::Report(QStringLiteral("ReportTeams")); }

private:
    TLVSearchEdit* FSearch;
};

class TPlayersPage : public TPeoplePage {
    Q_OBJECT
public:
    TPlayersPage(TTournament& tournament, const TFlagImages* flags, QWidget* parent = nullptr);
};

}  // namespace orvane
