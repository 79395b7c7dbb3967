/*
 * Puts an event list at the left of a splitter and passes the user's choice to the callback in
 * OnEventSelected. Selections made through SelectEventItem raise the same Qt signal, so FSelecting
 * is set around them and the handler returns early.
 */
#include "app/pages/event_page.h"

#include "controls/orvane_listview.h"
#include "app/pages/page_list.h"
#include "lists/event_list_model.h"

#include <QItemSelectionModel>
#include <QSplitter>
#include <QVBoxLayout>

namespace orvane {

TEventPage::TEventPage(TTournament& tournament, const QString& listName, QWidget* parent)
    : QWidget(parent), FTournament(tournament), FSplitter(new QSplitter(this)) {
    FEventList = new TOrvaneListview(FSplitter);
    FEventList->setObjectName(listName);
    FEventModel = new TEventListModel(tournament, this);
    SetUpPageList(*FEventList, *FEventModel, nullptr, false);
    connect(FEventList->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (FSelecting)
            return;
        if (TEvent* event = SelectedEvent())
            if (OnEventSelected)
                OnEventSelected(event);
    });
    FSplitter->addWidget(FEventList);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FSplitter);
}

void TEventPage::AddContent(QWidget* content) {
    FSplitter->addWidget(content);
    // Index 1 is the added content, because the constructor put the list at index 0. Only the
    // content has a stretch factor, so it takes the extra width when the page grows.
    FSplitter->setStretchFactor(1, 1);
    FSplitter->setSizes({160, 600});
}

TEvent* TEventPage::SelectedEvent() const { return FEventModel->Record(SelectedRow(*FEventList)); }

void TEventPage::SelectEventItem(const TEvent* event) {
    FSelecting = true;
    SelectOnlyRow(*FEventList, event ? FEventModel->RowOf(event) : -1);
    FSelecting = false;
}

}  // namespace orvane
