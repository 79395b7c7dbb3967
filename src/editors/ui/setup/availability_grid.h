// TAvailabilityGrid: one object's availability per quarter-hour, one row a tournament day and one
// column an hour, half or quarter hour from the start hour to midnight, over the headless working
// copy. A set bit is painted light red (not available), a partner's bit pale red; Space marks the
// selection not available, Delete available again; the day column selects the whole day.
#pragma once

#include "editors/setup/availability_mapping.h"

#include <QTableWidget>

#include <functional>

namespace orvane {
class TMessageSink;
class TTournament;
}  // namespace orvane

namespace orvane::editors {

class TAvailabilityGrid : public QTableWidget {
    Q_OBJECT
public:
    TAvailabilityGrid(TMessageSink& messages, QWidget* parent = nullptr);

    void SetTournament(TTournament* tournament);
    void SetStartHour(int hour);
    void SetZoomFactor(int zoom);
    const TAvailabilityLayout& Layout() const { return FLayout; }
    // Loads the working copy from the object's records; the partner's may be none.
    void SetAvailabilityList(TAvailabilityList* list);
    void SetPartnerAvailabilityList(TAvailabilityList* list);
    TAvailabilityEdit& Edit() { return FEdit; }
    const std::vector<TDayBits>& PartnerDays() const { return FPartner.Days(); }

    // The selection in the grid's own coordinates: column 0 the day column, row 1 the first day.
    TGridSelection Selection() const;
    void Availability_Off();
    void Availability_On();

    std::function<void()> OnChange;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void LayoutGrid();

    TMessageSink& FMessages;
    TTournament* FTournament = nullptr;
    TAvailabilityLayout FLayout;
    TAvailabilityEdit FEdit, FPartner;
    bool FHasList = false;
};

}  // namespace orvane::editors
