/*
 * Shows either teams or players from one TPlayerList, both as TPlayer records; FKind selects the
 * columns and the permitted sorts. The tag links everything: data passes it to GetStringValue for
 * the text, and SortByColumn passes it to SortPeopleListByTag, which finds the matching sort
 * method. Rows are read directly from the list, so sorting it changes the order for its other
 * users as well.
 */
#include "lists/people_list_model.h"

#include "model/core/record_kinds.h"
#include "model/people/player.h"
#include "model/reference/countries.h"

#include <QHash>

namespace orvane {

namespace {

constexpr Qt::Alignment L = Qt::AlignLeft;
constexpr Qt::Alignment R = Qt::AlignRight;

// An icon column: no caption, 20 pixels wide and not resizable.
TListColumn Fixed(int tag) { return {QString(), 20, tag, L, true}; }

using TPlayerSort = void (TPlayerList::*)();

// The orders of the column ids, shared by both lists; each list applies only its own ids.
const QHash<int, TPlayerSort>& SortsByTag() {
    // Several tags may share one order: 2, 39 and 101 all sort by name, 7 and 102 by country. The
    // table is built once, on the first call.
    static const QHash<int, TPlayerSort> sorts = {
        {2, &TPlayerList::SortName},         {39, &TPlayerList::SortName},       {101, &TPlayerList::SortName},
        {7, &TPlayerList::SortCountry},      {102, &TPlayerList::SortCountry},   {8, &TPlayerList::SortPhoneHome},
        {9, &TPlayerList::SortPhoneOffice},  {10, &TPlayerList::SortMobile},     {11, &TPlayerList::SortEmail},
        {12, &TPlayerList::SortDOB},         {13, &TPlayerList::SortGender},     {14, &TPlayerList::SortMemberID},
        {15, &TPlayerList::SortClub},        {28, &TPlayerList::SortTotalFee},   {29, &TPlayerList::SortAmountDue},
        {30, &TPlayerList::SortEntryDate},   {94, &TPlayerList::SortTeam},       {95, &TPlayerList::SortMatchCount},
        {96, &TPlayerList::SortNumPlayers},  {98, &TPlayerList::SortContact},    {99, &TPlayerList::SortEvents},
    };
    return sorts;
}

// Teams are filtered by exclusion and players by an explicit list. A new entry in SortsByTag
// therefore works for teams at once, but for players only after its tag is added here. Tag 8, for
// example, sorts teams by home phone and is refused for players.
bool ListSortsBy(TPeopleList kind, int tag) {
    if (kind == TPeopleList::Teams)
        return tag != 2 && tag != 13;
    static const int playerTags[] = {2, 7, 11, 12, 13, 14, 15, 94, 95, 101, 102};
    for (int t : playerTags)
        if (t == tag)
            return true;
    return false;
}

}  // namespace

// A tag can carry a different caption in each list: 14 is TeamID here and MemberID for players.
std::vector<TListColumn> TeamListColumns() {
    return {
        Fixed(104), Fixed(26),
        {QStringLiteral("Team"), 120, 39, L},       {QStringLiteral("TeamID"), 70, 14, L},
        {QStringLiteral("Country"), 55, 102, L},    {QStringLiteral("Event"), 80, 99, L},
        {QStringLiteral("Contact"), 100, 98, L},    {QStringLiteral("Phone"), 80, 8, L},
        {QStringLiteral("Office"), 80, 9, L},       {QStringLiteral("Mobile"), 80, 10, L},
        {QStringLiteral("E-mail"), 100, 11, L},     {QStringLiteral("Fee"), 72, 28, R},
        {QStringLiteral("Due"), 72, 29, R},         {QStringLiteral("EntryDate"), 85, 30, L},
        {QStringLiteral("Shirt Color"), 85, 48, L},
    };
}

std::vector<TListColumn> PlayerListColumns() {
    return {
        Fixed(101),
        {QStringLiteral("Name"), 140, 2, L},    {QStringLiteral("MemberID"), 80, 14, L},
        {QStringLiteral("Gender"), 50, 13, L},  {QStringLiteral("DOB"), 77, 12, L},
        {QStringLiteral("Club"), 100, 15, L},   {QStringLiteral("Country"), 55, 102, L},
        {QStringLiteral("# Matches"), 50, 95, R}, {QStringLiteral("Team"), 120, 94, L},
    };
}

bool SortPeopleListByTag(TPlayerList& list, TPeopleList kind, int tag) {
    const auto sort = SortsByTag().constFind(tag);
    // The end test has to come first, since the iterator is dereferenced below. Tag 48 passes the
    // filter for teams but has no entry, so it returns false and the list keeps its order.
    if (sort == SortsByTag().constEnd() || !ListSortsBy(kind, tag))
        return false;
    (list.*(*sort))();
    return true;
}

TPeopleListModel::TPeopleListModel(TPlayerList& list, TPeopleList kind, QObject* parent)
    : TColumnTableModel(parent), FList(list), FKind(kind) {
    ResetColumns();
}

void TPeopleListModel::ResetColumns() {
    SetColumns(FKind == TPeopleList::Teams ? TeamListColumns() : PlayerListColumns());
}

TPlayer* TPeopleListModel::Record(int row) const { return ListRecord(FList, row); }

int TPeopleListModel::RowOf(const TPlayer* record) const { return ListRowOf(FList, record); }

void TPeopleListModel::SortByColumn(int column, bool ascending) {
    beginResetModel();
    // The sort methods take no arguments, so the direction has to be stored in the list before one
    // is called. For a column that cannot be sorted, the direction is still stored while the rows
    // stay where they are.
    FList.FSortAscending = ascending;
    SortPeopleListByTag(FList, FKind, TagOfColumn(column));
    endResetModel();
}

int TPeopleListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : FList.Count(); }

QVariant TPeopleListModel::data(const QModelIndex& index, int role) const {
    TPlayer* p = index.isValid() ? Record(index.row()) : nullptr;
    if (!p)
        return QVariant();
    const int tag = TagOfColumn(index.column());
    switch (role) {
    case Qt::TextAlignmentRole: return ColumnAlignment(index.column());
    case PictureRole:
        if (tag == 104)
            return 68;
        if (tag == 26)
            return p->Memo.trimmed().isEmpty() ? QVariant() : QVariant(104);
        // Any gender value other than 2, including an unset one, gets picture 172.
        if (tag == 101)
            return p->Gender() == 2 ? 173 : 172;
        return QVariant();
    case FlagRole:
        // A record without a country gets no flag, and its text is still shown.
        if (tag == 102 && p->Country())
            return p->Country()->ImageIndex();
        return QVariant();
    case Qt::ToolTipRole:
        // The memo marker's tip is the memo.
        if (tag == 26 && !p->Memo.trimmed().isEmpty())
            return p->Memo.trimmed();
        return QVariant();
    case Qt::DisplayRole:
        // The picture columns answer before GetStringValue is asked, so no text is drawn beside
        // their icons.
        if (tag == 104 || tag == 26 || tag == 101)
            return QVariant();
        return p->GetStringValue(tag);
    default: return QVariant();
    }
}

}  // namespace orvane
