/*
 * Holds the selection by official, not by row: sorting and reloading move the rows, so both take
 * the selected record first and look its row up again afterwards.
 */
#include "app/pages/officials_page.h"

#include "controls/orvane_listview.h"
#include "app/pages/page_list.h"

#include <QVBoxLayout>

namespace orvane {

TOfficialsPage::TOfficialsPage(TTournament& tournament, QWidget* parent)
    : QWidget(parent), FList(new TOrvaneListview(this)), FModel(tournament, this) {
    FList->setObjectName(QStringLiteral("lvOfficials"));
    SetUpPageList(*FList, FModel, nullptr, false, [this](int column, bool ascending) {
        // Read before the sort, while the row still leads to this official; SelectRecord(nullptr)
        // afterwards clears the selection.
        TOfficial* selected = SelectedRecord();
        FModel.SortByColumn(column, ascending);
        SelectRecord(selected);
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(FList, 1);
}

TOfficial* TOfficialsPage::SelectedRecord() const { return FModel.Record(SelectedRow(*FList)); }

void TOfficialsPage::SelectRecord(const TOfficial* record) { SelectOnlyRow(*FList, record ? FModel.RowOf(record) : -1); }

void TOfficialsPage::Load() {
    TOfficial* selected = SelectedRecord();
    FModel.Load();
    // With nothing selected before, the selection stays as the reload leaves it.
    if (selected)
        SelectRecord(selected);
}

}  // namespace orvane
