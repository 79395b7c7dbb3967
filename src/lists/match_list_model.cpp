/*
 * Presents one match list as a table without copying it: each row number is looked up in FList at
 * the moment of the request, so it holds only until that list changes or is sorted again. A
 * column's tag, not its position, decides the text, the picture and the sort key, because the set
 * of columns depends on the sport. For dragging, mimeData packs the match IDs through
 * MatchDragData, and MatchDragOf unpacks them on the receiving side.
 */
#include "lists/match_list_model.h"

#include "model/core/tournament.h"
#include "model/reference/date_display.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QIODevice>
#include <QMimeData>

#include <algorithm>

namespace orvane {

int MatchTimeColumnWidth() {
    // The longest play time the user's date and time display makes: every month (abbreviations differ
    // in length, "Sept") and every weekday, late in the evening with two-digit days, at about seven
    // pixels a character of the list's font, with the cell's padding.
    int longest = 0;
    // Days 22 to 28 are seven consecutive days, so each weekday turns up once in every month and
    // 84 texts are measured.
    for (int month = 1; month <= 12; ++month)
        for (int day = 22; day <= 28; ++day)
            longest = std::max(longest, static_cast<int>(DateTimeDisplayText(TDateTime::Encode(2026, month, day, 22, 55)).size()));
    // The minimum applies up to 14 characters (7 * 14 + 16 = 114); a text of 20 characters gives
    // 156.
    return std::max(120, 7 * longest + 16);
}

int MatchScoreColumnWidth() {
    // The longest score a list shows: five sets of two-digit points ("25-20 23-25 25-18 22-25 15-13"),
    // at about seven pixels a character of the list's font, with the cell's padding.
    const int longest = static_cast<int>(QStringLiteral("25-20 23-25 25-18 22-25 15-13").size());
    // The sample has 29 characters, which makes the column 7 * 29 + 16 = 219 pixels wide.
    return 7 * longest + 16;
}

// Names up to 28 pixels wide keep the minimum of 60; a name of 50 pixels gives 24 + 50 + 8 = 82.
int MatchCourtColumnWidth(int widestNameWidth) {
    // The picture takes the cell's first 24 pixels; the text keeps 4 pixels and the grid line clear
    // at its end.
    return std::max(60, 24 + widestNameWidth + 8);
}

std::vector<TListColumn> MatchListColumns(int sport, const QString& courtWord) {
    std::vector<TListColumn> columns = {
        {QString(), 20, 101, Qt::AlignLeft, true},
        {QString(), 20, 102, Qt::AlignLeft, true},
    };
    // This column goes in before the text columns and moves them all one position to the right, so
    // code that looks for a column has to ask by tag.
    if (sport == spVolleyball)
        columns.push_back({QString(), 20, 103, Qt::AlignLeft, true});
    const std::vector<TListColumn> rest = {
        {QStringLiteral("Draw"), 140, 2},
        {QStringLiteral("Nr"), 40, 3, Qt::AlignRight},
        {QStringLiteral("Team 1"), 160, 4, Qt::AlignRight},
        {QStringLiteral("Team 2"), 160, 5},
        {QStringLiteral("Time"), MatchTimeColumnWidth(), 6},
        {courtWord, 60, 7},
        {QStringLiteral("Location"), 100, 8},
        {QStringLiteral("Score"), MatchScoreColumnWidth(), 10},
        {QStringLiteral("Officials"), 120, 23},
    };
    columns.insert(columns.end(), rest.begin(), rest.end());
    return columns;
}

// The -1 that TagOfColumn returns for a column out of range also ends in the default order, as do
// the picture columns.
TMatchSort MatchSortOfTag(int tag) {
    switch (tag) {
    case 3: return msMatchNrTime;
    case 4: return msTeam1;
    case 5: return msTeam2;
    case 6: return msTimeMatchOrder;
    case 7: return msCourt;
    case 8: return msLocation;
    default: return msEventDrawTime;
    }
}

// With winner 2 and reversed sides, first is 2 and the left text becomes bold. A winner that is
// neither 1 nor 2 leaves both sides plain.
TBoldSides WinnerBolding(int winner, bool reverseHomeAway) {
    const int first = reverseHomeAway ? 2 : 1;
    const int second = reverseHomeAway ? 1 : 2;
    return {winner == first, winner == second};
}

bool SearchTextMatches(const QString& text, const QString& searchText) {
    return !searchText.isEmpty() && text.toLower().contains(searchText.toLower());
}

QMimeData* MatchDragData(const TMatchDrag& drag) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // MatchDragOf reads these fields back in the same order and with the same widths: 64-bit
    // process id, list name, 32-bit count, then one 32-bit number per match. A change here needs
    // the same change there.
    out << QCoreApplication::applicationPid() << drag.List << static_cast<qint32>(drag.MatchIds.size());
    for (int id : drag.MatchIds)
        out << static_cast<qint32>(id);
    // The object has no parent; whoever receives it takes ownership.
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(kMatchDragFormat), bytes);
    return data;
}

std::optional<TMatchDrag> MatchDragOf(const QMimeData* data) {
    if (!data || !data->hasFormat(QString::fromLatin1(kMatchDragFormat)))
        return std::nullopt;
    QDataStream in(data->data(QString::fromLatin1(kMatchDragFormat)));
    qint64 pid = 0;
    qint32 count = 0;
    TMatchDrag drag;
    in >> pid >> drag.List >> count;
    // The header is checked before the loop, because a failed read would leave the count
    // meaningless.
    if (in.status() != QDataStream::Ok || pid != QCoreApplication::applicationPid() || count < 0)
        return std::nullopt;
    for (qint32 i = 0; i < count; ++i) {
        qint32 id = 0;
        in >> id;
        // The count is only what the data claims. Checking after each read ends the loop at the
        // first missing ID, and the whole drag is rejected rather than returned in part.
        if (in.status() != QDataStream::Ok)
            return std::nullopt;
        drag.MatchIds.push_back(id);
    }
    return drag;
}

TMatchListModel::TMatchListModel(TMatchList& list, QObject* parent) : TColumnTableModel(parent), FList(list) {
    ResetColumns(6, QStringLiteral("Field"));
}

void TMatchListModel::ResetColumns(int sport, const QString& courtWord) { SetColumns(MatchListColumns(sport, courtWord)); }

// ResetColumns builds the court column with width 60 again, so a measured width has to be set anew
// after it. An unchanged width returns early to spare the view a model reset, which would cost it
// its selection.
void TMatchListModel::SetCourtColumnWidth(int width) {
    std::vector<TListColumn> columns = Columns();
    const int court = ColumnOfTag(7);
    if (court < 0 || columns[static_cast<size_t>(court)].Width == width)
        return;
    columns[static_cast<size_t>(court)].Width = width;
    SetColumns(std::move(columns));
}

TMatch* TMatchListModel::Record(int row) const { return ListRecord(FList, row); }

int TMatchListModel::RowOf(const TMatch* match) const { return ListRowOf(FList, match); }

// The list itself is sorted, not a copy, so other users of the same list see the new order too.
// Direction and key have to be in place before Sort runs, and the reset surrounds it because any
// row may move.
void TMatchListModel::SortByColumn(int column, bool ascending) {
    beginResetModel();
    FList.SetSortAscending(ascending);
    FList.SetMatchSort(MatchSortOfTag(TagOfColumn(column)));
    FList.Sort();
    endResetModel();
}

void TMatchListModel::SetSearchText(const QString& text) {
    if (text == FSearchText)
        return;
    FSearchText = text;
    const int c1 = ColumnOfTag(4), c2 = ColumnOfTag(5);
    // Only the marks depend on the search text, so the view is told to repaint that role alone.
    // Taking the smaller and larger position keeps the range valid whichever team column comes
    // first.
    if (rowCount() > 0 && c1 >= 0 && c2 >= 0)
        emit dataChanged(index(0, std::min(c1, c2)), index(rowCount() - 1, std::max(c1, c2)), {MarkRole});
}

QString TMatchListModel::Team1Text(int row) const {
    TMatch* m = Record(row);
    return m ? m->Team1(false, false, true) : QString();
}

QString TMatchListModel::Team2Text(int row) const {
    TMatch* m = Record(row);
    return m ? m->Team2(false, false, true) : QString();
}

// Both the display text and the search marks come from here, so a mark refers to exactly what the
// cell shows. The arguments of Team1 and Team2 have to stay the same as in Team1Text and
// Team2Text.
QString TMatchListModel::CellText(TMatch* m, int tag) const {
    switch (tag) {
    case 2: return m->DrawName();
    case 3: return m->MatchNrStr();
    case 4: return m->Team1(false, false, true);
    case 5: return m->Team2(false, false, true);
    case 6: return m->PlayTimeAsString();
    case 7: return m->Court() ? m->Court()->Name() : QString();
    case 8: return m->CalcLocation() ? m->CalcLocation()->Name() : QString();
    // The flag that swaps the bold side in BoldRole also selects the reversed score.
    case 10: return m->ReverseHomeAway() ? m->ReverseScore() : m->Score();
    case 23: {
        QStringList names;
        // Assignments without an official are skipped, so no empty entry appears between the
        // separators.
        for (TMatchOfficial* mo : m->MatchOfficials())
            if (mo->Official())
                names << mo->Official()->LFName();
        return names.join(QStringLiteral("; "));
    }
    default: return QString();
    }
}

int TMatchListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : FList.Count(); }

Qt::ItemFlags TMatchListModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = TColumnTableModel::flags(index);
    if (index.isValid() && !FDragName.isEmpty())
        flags |= Qt::ItemIsDragEnabled;
    return flags;
}

QStringList TMatchListModel::mimeTypes() const { return {QString::fromLatin1(kMatchDragFormat)}; }

QMimeData* TMatchListModel::mimeData(const QModelIndexList& indexes) const {
    TMatchDrag drag{FDragName, {}};
    // The view hands over every cell of the dragged rows: each match once, in row order.
    std::vector<int> rows;
    // Cells from rows 5, 2 and 5 again become the rows 2 and 5.
    for (const QModelIndex& i : indexes)
        if (i.isValid() && std::find(rows.begin(), rows.end(), i.row()) == rows.end())
            rows.push_back(i.row());
    std::sort(rows.begin(), rows.end());
    for (int row : rows)
        if (TMatch* m = Record(row))
            drag.MatchIds.push_back(m->ID());
    // Without a name or any match the result is null, and the view then starts no drag.
    return drag.MatchIds.empty() || FDragName.isEmpty() ? nullptr : MatchDragData(drag);
}

QVariant TMatchListModel::data(const QModelIndex& index, int role) const {
    TMatch* m = index.isValid() ? Record(index.row()) : nullptr;
    if (!m)
        return QVariant();
    const int tag = TagOfColumn(index.column());
    switch (role) {
    case Qt::DisplayRole: return CellText(m, tag);
    case Qt::TextAlignmentRole: return ColumnAlignment(index.column());
    case HighlightRole: return m->Highlight();
    case PictureRole:
        switch (tag) {
        case 101: return SportGlobals().SportImageIndexes[1];
        case 102: return m->Note().trimmed().isEmpty() ? QVariant() : QVariant(104);
        case 103: return m->ScoreSheetPrinted() ? QVariant(100) : QVariant();
        // Both conditions are needed: a match that has a court but is not on it shows the court's
        // name without the picture.
        case 7: return m->Court() && m->OnCourt() ? QVariant(42) : QVariant();
        default: return QVariant();
        }
    case Qt::ToolTipRole:
        if (tag == 102 && !m->Note().trimmed().isEmpty())
            return m->Note().trimmed();
        return QVariant();
    case BoldRole: {
        const TBoldSides bold = WinnerBolding(m->Winner(), m->ReverseHomeAway());
        return (tag == 4 && bold.Team1) || (tag == 5 && bold.Team2);
    }
    case MarkRole:
        if (tag == 4 || tag == 5)
            return SearchTextMatches(CellText(m, tag), FSearchText);
        return false;
    default: return QVariant();
    }
}

}  // namespace orvane
