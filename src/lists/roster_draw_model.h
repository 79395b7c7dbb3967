// The draw list of the Roster page: one row per draw of the selected event, with its type, size,
// stage, play-off, consolation and position.
#pragma once

#include "lists/list_column.h"

namespace orvane {

class TDraw;
class TEvent;

std::vector<TListColumn> RosterDrawColumns();
// The cells of a draw's row, column by column (the picture column empty).
QStringList RosterDrawCells(TDraw& draw);

class TRosterDrawModel : public TRecordTableModel<TDraw> {
public:
    explicit TRosterDrawModel(QObject* parent = nullptr);

    // The draws of the event (none for none), in the event's order.
    void Load(TEvent* event);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
};

}  // namespace orvane
