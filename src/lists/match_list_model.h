// The three match lists of the Matches page ("Scheduled", "Not Scheduled", "Finished"): a table over
// one of the model's filtered match lists, with the columns of the sport, the winner in bold and the
// search marks on the team cells that hold the search text.
#pragma once

#include "lists/list_column.h"
#include "model/core/record_kinds.h"

namespace orvane {

class TMatch;
class TMatchList;

// The Time column's width: 120 pixels, or wider when the user's date and time display makes longer
// texts, so that the hour is never cut off.
int MatchTimeColumnWidth();
// Sport 4 has the score-sheet column.
std::vector<TListColumn> MatchListColumns(int Sport, const QString& CourtWord);
// The model's sort of a column id: 3 match number, 4 first side, 5 second side, 6 time, 7 court,
// 8 location, any other event, draw and time.
TMatchSort MatchSortOfTag(int Tag);

// Which side's text is bold: the side that won as displayed (the winner's side swaps when home and
// away are reversed).
struct TBoldSides {
    bool Team1 = false;
    bool Team2 = false;
};
TBoldSides WinnerBolding(int Winner, bool ReverseHomeAway);

// Whether the search text (trimmed by the caller) occurs in the text, both in lower case; never for
// an empty search text.
bool SearchTextMatches(const QString& Text, const QString& SearchText);

class TMatchListModel : public TColumnTableModel {
public:
    explicit TMatchListModel(TMatchList& List, QObject* Parent = nullptr);

    TMatchList& List() { return FList; }
    TMatch* Record(int Row) const;
    int RowOf(const TMatch* Match) const;
    void ResetColumns(int Sport, const QString& CourtWord);
    // Copies the direction into the list, sets its sort from the column's id and sorts it.
    void SortByColumn(int Column, bool Ascending);
    const QString& SearchText() const { return FSearchText; }
    void SetSearchText(const QString& Text);
    // The first and the second side's texts of the row, as the cells show them.
    QString Team1Text(int Row) const;
    QString Team2Text(int Row) const;

    int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;

private:
    QString CellText(TMatch* Match, int Tag) const;
    TMatchList& FList;
    QString FSearchText;
};

}  // namespace orvane
