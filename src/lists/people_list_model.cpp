#include "lists/people_list_model.h"

#include "model/core/record_kinds.h"
#include "model/people/player.h"
#include "model/reference/countries.h"

#include <QHash>

namespace orvane {

namespace {

constexpr Qt::Alignment L = Qt::AlignLeft;
constexpr Qt::Alignment R = Qt::AlignRight;

TListColumn Fixed(int Tag) { return {QString(), 20, Tag, L, true}; }

using TPlayerSort = void (TPlayerList::*)();

// The orders of the column ids, shared by both lists; each list applies only its own ids.
const QHash<int, TPlayerSort>& SortsByTag() {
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

bool ListSortsBy(TPeopleList Kind, int Tag) {
    if (Kind == TPeopleList::Teams)
        return Tag != 2 && Tag != 13;
    static const int playerTags[] = {2, 7, 11, 12, 13, 14, 15, 94, 95, 101, 102};
    for (int t : playerTags)
        if (t == Tag)
            return true;
    return false;
}

}  // namespace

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

bool SortPeopleListByTag(TPlayerList& List, TPeopleList Kind, int Tag) {
    const auto sort = SortsByTag().constFind(Tag);
    if (sort == SortsByTag().constEnd() || !ListSortsBy(Kind, Tag))
        return false;
    (List.*(*sort))();
    return true;
}

TPeopleListModel::TPeopleListModel(TPlayerList& List, TPeopleList Kind, QObject* Parent)
    : TColumnTableModel(Parent), FList(List), FKind(Kind) {
    ResetColumns();
}

void TPeopleListModel::ResetColumns() {
    SetColumns(FKind == TPeopleList::Teams ? TeamListColumns() : PlayerListColumns());
}

TPlayer* TPeopleListModel::Record(int Row) const { return ListRecord(FList, Row); }

int TPeopleListModel::RowOf(const TPlayer* Record) const { return ListRowOf(FList, Record); }

void TPeopleListModel::SortByColumn(int Column, bool Ascending) {
    beginResetModel();
    FList.FSortAscending = Ascending;
    SortPeopleListByTag(FList, FKind, TagOfColumn(Column));
    endResetModel();
}

int TPeopleListModel::rowCount(const QModelIndex& Parent) const { return Parent.isValid() ? 0 : FList.Count(); }

QVariant TPeopleListModel::data(const QModelIndex& Index, int Role) const {
    TPlayer* p = Index.isValid() ? Record(Index.row()) : nullptr;
    if (!p)
        return QVariant();
    const int tag = TagOfColumn(Index.column());
    switch (Role) {
    case Qt::TextAlignmentRole: return ColumnAlignment(Index.column());
    case PictureRole:
        if (tag == 104)
            return 68;
        if (tag == 26)
            return p->Memo.trimmed().isEmpty() ? QVariant() : QVariant(104);
        if (tag == 101)
            return p->Gender() == 2 ? 173 : 172;
        return QVariant();
    case FlagRole:
        if (tag == 102 && p->Country())
            return p->Country()->ImageIndex();
        return QVariant();
    case Qt::ToolTipRole:
        // The memo marker's tip is the memo.
        if (tag == 26 && !p->Memo.trimmed().isEmpty())
            return p->Memo.trimmed();
        return QVariant();
    case Qt::DisplayRole:
        if (tag == 104 || tag == 26 || tag == 101)
            return QVariant();
        return p->GetStringValue(tag);
    default: return QVariant();
    }
}

}  // namespace orvane
