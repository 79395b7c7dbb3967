// The three match lists of the Matches page ("Scheduled", "Not Scheduled", "Finished"): a table over
// one of the model's filtered match lists, with the columns of the sport, the winner in bold and the
// search marks on the team cells that hold the search text.
#pragma once

#include "lists/list_column.h"
#include "model/core/record_kinds.h"

#include <optional>

class QMimeData;

namespace orvane {

class TMatch;
class TMatchList;

// The Time column's width: 120 pixels, or wider when the user's date and time display makes longer
// texts, so that the hour is never cut off.
int MatchTimeColumnWidth();
// The Score column's width: room for five sets, so that the score of a long match is read whole.
int MatchScoreColumnWidth();
// The court column's width: 60 pixels, or what the widest court name (its width in the list's font)
// needs after the on-court picture, so that the names of a location's courts ("North 1", "North 3")
// are told apart rather than cut to the same beginning.
int MatchCourtColumnWidth(int widestNameWidth);
// sport 4 has the score-sheet column.
std::vector<TListColumn> MatchListColumns(int sport, const QString& courtWord);
// The model's sort of a column id: 3 match number, 4 first side, 5 second side, 6 time, 7 court,
// 8 location, any other event, draw and time.
TMatchSort MatchSortOfTag(int tag);

// Which side's text is bold: the side that won as displayed (the winner's side swaps when home and
// away are reversed).
struct TBoldSides {
    bool Team1 = false;
    bool Team2 = false;
};
TBoldSides WinnerBolding(int winner, bool reverseHomeAway);

// Whether the search text (trimmed by the caller) occurs in the text, both in lower case; never for
// an empty search text.
bool SearchTextMatches(const QString& text, const QString& searchText);

// What a drag from a match list carries: the list it starts from (the name the page gives the list)
// and the dragged matches by ID. It is read only in the program run that made it: another running
// copy of the program has other matches under the same IDs.
inline constexpr char kMatchDragFormat[] = "application/x-orvane-matches";
struct TMatchDrag {
    QString List;
    std::vector<int> MatchIds;
};
QMimeData* MatchDragData(const TMatchDrag& drag);
// None for data of another kind or of another program run.
std::optional<TMatchDrag> MatchDragOf(const QMimeData* data);

class TMatchListModel : public TColumnTableModel {
public:
    explicit TMatchListModel(TMatchList& list, QObject* parent = nullptr);

    TMatchList& List() { return FList; }
    TMatch* Record(int row) const;
    int RowOf(const TMatch* match) const;
    void ResetColumns(int sport, const QString& courtWord);
    // Gives the court column that width (the view reads its columns again when it changes).
    void SetCourtColumnWidth(int width);
    // Copies the direction into the list, sets its sort from the column's id and sorts it.
    void SortByColumn(int column, bool ascending);
    const QString& SearchText() const { return FSearchText; }
    void SetSearchText(const QString& text);
    // The first and the second side's texts of the row, as the cells show them.
    QString Team1Text(int row) const;
    QString Team2Text(int row) const;

    // Rows can be dragged (onto a field of the court overview) once the list is named: the name
    // tells where a drag comes from.
    void SetDragName(const QString& name) { FDragName = name; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    // A drag only copies: the match stays in its list wherever it is dropped.
    Qt::DropActions supportedDragActions() const override { return Qt::CopyAction; }

private:
    QString CellText(TMatch* match, int tag) const;
    TMatchList& FList;
    QString FSearchText;
    QString FDragName;
};

}  // namespace orvane
