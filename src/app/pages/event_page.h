// TEventPage: what the Roster and Draws pages share: the event list on the left of a splitter, the
// selected event, and the selection that the two pages keep in step without running their
// handlers twice.
#pragma once

#include <QWidget>

#include <functional>

class QSplitter;

namespace orvane {

class TEvent;
class TEventListModel;
class TOrvaneListview;
class TTournament;

class TEventPage : public QWidget {
    Q_OBJECT
public:
    TOrvaneListview* EventList() const { return FEventList; }
    TEventListModel& EventModel() { return *FEventModel; }
    TEvent* SelectedEvent() const;
    // Selects the event's item without running the selection handler.
    void SelectEventItem(const TEvent* event);

    // Told when the user selects another event.
    std::function<void(TEvent*)> OnEventSelected;

protected:
    // The event list goes into the page's splitter, the page's own part is added after it.
    TEventPage(TTournament& tournament, const QString& listName, QWidget* parent);
    void AddContent(QWidget* content);

    TTournament& FTournament;
    QSplitter* FSplitter;
    TOrvaneListview* FEventList;
    TEventListModel* FEventModel;
    bool FSelecting = false;  // the page changes its own selections: no handler runs
};

}  // namespace orvane
