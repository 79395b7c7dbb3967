// TfrmPlanMultiRound ("Schedule Per Day"): builds the tournament schedule. Rounds of every draw are
// dragged from the left onto a day's schedule, grouped by location with each location's capacity;
// rows are moved by dragging, removed by dragging them back, and their filter is set by a double
// click. "Schedule" plans the day onto times, "Clear" removes the day's planning. The rules are
// TDaySchedule's; this window shows them.
#pragma once

#include "controls/widget_message_sink.h"
#include "controls/window_writes.h"
#include "model/core/tournament.h"
#include "planning/plan_settings.h"
#include "planning/schedule_rows.h"

#include <QDialog>
#include <QTreeWidget>

#include <functional>

class QComboBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace orvane {

// A list that takes drops from the lists the dialog names and tells the dialog where they fell.
// While one of its own rows is dragged over another of its rows it marks the place with a line
// across that row's top.
class TScheduleTree : public QTreeWidget {
    Q_OBJECT
public:
    using QTreeWidget::QTreeWidget;
    std::function<bool(QObject* source)> FAccepts;
    std::function<void(QObject* source, QTreeWidgetItem* target)> FOnDrop;
    // Where a drag comes from: the drag's own source. The offscreen platform runs no drag, so that
    // tests, sending the drag's events themselves, name it here.
    std::function<QObject*(const QDropEvent* event)> FDragSource;
    // The insertion line shown now (in the viewport's coordinates); empty when none.
    QRect InsertionMark() const { return FInsertionMark; }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QObject* SourceOf(const QDropEvent* event) const;
    void SetInsertionMark(const QRect& mark);
    QRect FInsertionMark;
};

class TfrmPlanMultiRound : public QDialog {
    Q_OBJECT
public:
    TfrmPlanMultiRound(TTournament& tournament, TFileSettings& settings, QWidget* parent,
                       TMessageSink& messages);
    ~TfrmPlanMultiRound() override;

    QComboBox* cbDay = nullptr;
    QListWidget* lvRoundName = nullptr;
    TScheduleTree* lvRound = nullptr;
    TScheduleTree* lvTournamentSchedule = nullptr;
    QComboBox* cbScheduleType = nullptr;
    QPushButton* btnClear = nullptr;
    QPushButton* btnSchedule = nullptr;
    QPushButton* btnClose = nullptr;

    TTournamentDay* SelectedDay() const;
    void SelectDay(TTournamentDay* day);
    void LoadRoundList();
    void UpdateRoundStates();
    void LoadDaySchedule();
    // The drops: a round onto the schedule (target the item under the drop point, none for empty
    // space), a schedule row onto another item, a row back onto the rounds.
    void DropRound(QTreeWidgetItem* round, QTreeWidgetItem* target);
    void DropRow(QTreeWidgetItem* row, QTreeWidgetItem* target);
    void DropRowOnRounds(QTreeWidgetItem* row);
    void EditRow(QTreeWidgetItem* row);
    void btnScheduleClick();
    void btnClearClick();

    // The item of the round (any match of it) in the round list, of the row in the schedule, and
    // the placeholder of a location; none when not shown.
    QTreeWidgetItem* RoundItem(TMatch* round) const;
    QTreeWidgetItem* RowItem(TTournamentSchedule* row) const;
    QTreeWidgetItem* LocationGroup(TLocation* location) const;

    // What the window opens; tests replace it.
    std::function<void(TTournamentDay* day, int scheduleType)> FGenerate;
    std::function<void(TTournamentSchedule* row)> FEditRow;

    TDaySchedule Schedule;
    TMatchList Rounds;

protected:
    void done(int result) override;

private:
    void LoadRounds();
    void SaveSettings();
    void UpdateLocationCapacities();
    TLocation* GroupLocation(QTreeWidgetItem* item) const;

    TTournament& FTournament;
    TFileSettings& FSettings;
    TMessageSink& FMessages;
    TStoreOnClose FCloseStore{QStringLiteral("the schedule type and the day chosen")};
    std::vector<TLocationInfo> FLocationInfo;
};

}  // namespace orvane
