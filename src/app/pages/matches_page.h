// The Matches page: the court overview, the search bar with the location filter, and the lists of the
// scheduled, not scheduled and finished matches over the model's filtered match lists.
#pragma once

#include "app/pages/page_print.h"

#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QFrame;

namespace orvane {

class TCourtOverview;
class TFlagImages;
class TMatch;
class TMatchList;
class TMatchListModel;
class TOrvaneComboBoxEx;
class TOrvaneListview;
class TTournament;

class TMatchesPage : public QWidget, public TPrintablePage {
    Q_OBJECT
public:
    TMatchesPage(TTournament& tournament, const TFlagImages* flags, QWidget* parent = nullptr);
    TPagePrint PagePrint() const override { return TPagePrint::Report(QStringLiteral("ReportMatchesPerDay")); }

    QTabWidget* Tabs() const { return FTabs; }
    QWidget* SearchBar() const { return FSearchBar; }
    QLineEdit* SearchBox() const { return FSearchBox; }
    TOrvaneComboBoxEx* LocationFilter() const { return FLocation; }
    TCourtOverview* CourtOverview() const { return FCourtOverview; }
    TOrvaneListview* List(int index) const { return FLists[index]; }
    TMatchListModel& Model(int index) const { return *FModels[index]; }

    // The columns of the sport (sport 4 has the score-sheet column).
    void BuildMatchColumns(int sport, const QString& courtWord);
    // Widens the lists' court column to the tournament's widest court name.
    void FitCourtColumn();
    // The list view of the model list is read again and its tab shows the count; other lists change
    // nothing.
    void DoUpdateMatchList(TMatchList* list);
    void UpdateAllLists();
    // Brings the match into view in the first list that has it; false when none has it.
    bool ShowMatch(TMatch* match);
    // Brings the match into view in the order of play: the scheduled list, sorted by time and playing
    // order; false when that list does not have it.
    bool ShowMatchInOrderOfPlay(TMatch* match);
    // Searches the visible list's team texts: 0 from the top, 1 onwards, -1 backwards. The row found
    // is selected while the search box keeps the keyboard; when the typed text finds nothing, the
    // box says so.
    void SearchMatch(int direction);
    // The match Enter in the search box opens: the selected row when the box's text finds it, else
    // the first row the text finds in the visible list as it is now (selected then); none when the
    // text finds none, which the box then says.
    TMatch* SearchedMatch();
    // Whether the box says that its text finds no match.
    bool SearchFindsNothing() const;
    QLabel* SearchNotFoundLabel() const { return FNotFound; }
    const QString& MatchSearchText() const { return FSearchText; }
    // Shows or hides the search bar; hiding empties the search text.
    void SetSearchBarShown(bool shown);
    // The match of the selected row of the visible list.
    TMatch* SelectedMatch() const;
    TOrvaneListview* VisibleList() const;
    void Clear();

    // Enter and double-click; F6; Ctrl+Up and Ctrl+Down.
    std::function<void(TMatch*)> OnMatchProperties, OnShowInDraw, OnMoveUp, OnMoveDown;
    // A team button of the pop-up.
    std::function<void(class TPlayer*)> OnTeamProperties;
    // The fixed items of the pop-up: "Show Draw", "ScoreSheet", "Print", "Swap Home-Away" / "Properties...".
    std::vector<class QAction*> PopupActions;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetSearchText(const QString& text);
    bool RowMatchesSearch(const TMatchListModel& model, int row) const;
    void SetSearchFound(bool found);
    void PlaceNotFound();
    TTournament& FTournament;
    TCourtOverview* FCourtOverview;
    TOrvaneComboBoxEx* FLocation;
    QWidget* FSearchBar;
    QLineEdit* FSearchBox;
    QLabel* FNotFound;
    QTabWidget* FTabs;
    TOrvaneListview* FLists[3] = {};
    TMatchListModel* FModels[3] = {};
    TMatch* FSelected[3] = {};  // compared, never read: it may be gone
    QString FSearchText;
};

}  // namespace orvane
