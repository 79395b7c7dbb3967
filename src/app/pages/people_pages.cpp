/*
 * Shows the tournament's teams or players as a list whose rows come from one record model. The
 * base page holds list and model and turns row numbers into records and back; each derived page
 * adds its own layout, the teams page with a search box on top. Rows shift when the model is
 * sorted, so a selection that must outlive a sort is remembered as a record and looked up again.
 */
#include "app/pages/people_pages.h"

#include "controls/lv_search_edit.h"
#include "controls/orvane_listview.h"
#include "app/pages/page_list.h"
#include "model/core/tournament.h"

#include <QVBoxLayout>

namespace orvane {

TPeoplePage::TPeoplePage(TTournament& tournament, TPeopleList kind, const TFlagImages* flags, QWidget* parent)
    : QWidget(parent), FList(new TOrvaneListview(this)),
      FModel(kind == TPeopleList::Teams ? tournament.TeamsList : tournament.PlayersList, kind, this) {
    FList->setObjectName(kind == TPeopleList::Teams ? QStringLiteral("lvTeam") : QStringLiteral("lvPlayer"));
    SetUpPageList(*FList, FModel, flags, true, [this](int column, bool ascending) {
        TPlayer* selected = SelectedRecord();
        FModel.SortByColumn(column, ascending);
        SelectRecord(selected);
    });
    // The team list starts sorted by name.
    FList->SetSort(FModel.ColumnOfTag(kind == TPeopleList::Teams ? 39 : 2), true);
}

std::vector<TPlayer*> TPeoplePage::SelectedRecords() const {
    std::vector<TPlayer*> records;
    for (int row : SelectedRows(*FList))
        records.push_back(FModel.Record(row));
    return records;
}

TPlayer* TPeoplePage::SelectedRecord() const { return FModel.Record(SelectedRow(*FList)); }

void TPeoplePage::SelectRecord(const TPlayer* record) { SelectOnlyRow(*FList, record ? FModel.RowOf(record) : -1); }

void TPeoplePage::Load() {
    TPlayer* selected = SelectedRecord();
    if (FModel.Kind() == TPeopleList::Teams)
        FModel.SortByColumn(FList->SortColumn(), FList->SortAscending());
    else
        FModel.Refresh();
    // With no earlier selection SelectRecord is skipped, because a null record would turn into row
    // -1.
    if (selected)
        SelectRecord(selected);
}

void TPeoplePage::Refresh() { FModel.Refresh(); }

TPlayer* TPeoplePage::Neighbour(int step) {
    const int row = SelectedRow(*FList);
    const int next = row + step;
    // A missing selection needs its own test: from row -1, step 1 would give next 0 and pick the
    // first row. In a list of 5, step 1 from row 4 gives 5 and ends here too.
    if (row < 0 || next < 0 || next >= FModel.rowCount())
        return nullptr;
    SelectOnlyRow(*FList, next);
    return FModel.Record(next);
}

void TPeoplePage::Clear() { FModel.Refresh(); }

TTeamsPage::TTeamsPage(TTournament& tournament, const TFlagImages* flags, QWidget* parent)
    : TPeoplePage(tournament, TPeopleList::Teams, flags, parent), FSearch(new TLVSearchEdit(this)) {
    FSearch->setPlaceholderText(QStringLiteral("Search"));
    FSearch->setObjectName(QStringLiteral("edtTeamSearch"));
    FSearch->SetListView(FList);
    // The first column holds pictures: the search goes by the team's name.
    FSearch->OnSearchItem = [this](QModelIndex& found) {
        const QString wanted = FSearch->text().trimmed();
        found = QModelIndex();
        const int column = FModel.ColumnOfTag(39);
        // A blank search text never enters the loop and leaves the found index invalid; otherwise
        // the first row whose name begins with the text wins.
        for (int row = 0; !wanted.isEmpty() && row < FModel.rowCount(); ++row)
            if (FModel.index(row, column).data().toString().startsWith(wanted, Qt::CaseInsensitive)) {
                // The name column was compared, but the index handed back is the row's column 0.
                found = FModel.index(row, 0);
                break;
            }
    };
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(FSearch);
    layout->addWidget(FList, 1);
}

TPlayersPage::TPlayersPage(TTournament& tournament, const TFlagImages* flags, QWidget* parent)
    : TPeoplePage(tournament, TPeopleList::Players, flags, parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(FList, 1);
}

}  // namespace orvane
