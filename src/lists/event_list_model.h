// The event lists of the Roster and Draws pages: one row per event in the model's event order,
// captioned with the event's name and pictured by its status.
#pragma once

#include "lists/list_column.h"

namespace orvane {

class TEvent;
class TTournament;
enum class TEventStatus;

// The picture of an event's status: numbers 2001 (no roster) to 2007 (finished).
int EventStatusPicture(TEventStatus status);

class TEventListModel : public TRecordTableModel<TEvent> {
public:
    explicit TEventListModel(TTournament& tournament, QObject* parent = nullptr);

    // Sorts the tournament's events and lists them again.
    void Load();
    void Clear();
    // The event's status changed: its picture is drawn again.
    void EventChanged(const TEvent* event);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    TTournament& FTournament;
};

}  // namespace orvane
