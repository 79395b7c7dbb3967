// Schedule in the Schedule Per Day dialog as the user does it: the button, then OK in the "Generate
// Daily Schedule" dialog it opens (which then closes), after choosing there what choose chooses; any
// other window that opens is closed.
#pragma once

#include "planning/ui/generate_schedule_dialog.h"
#include "planning/ui/schedule_per_day_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace orvane {

inline void ScheduleInDialog(TfrmPlanMultiRound& d,
                             const std::function<void(TfrmGenerateTournamentSchedule&)>& choose = {}) {
    bool generated = false;
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* generate = qobject_cast<TfrmGenerateTournamentSchedule*>(modal)) {
            generated = true;
            if (choose)
                choose(*generate);
            QTest::mouseClick(generate->btnOK, Qt::LeftButton);
        } else if (modal) {
            modal->close();
        }
    });
    QTest::mouseClick(d.btnSchedule, Qt::LeftButton);
    EXPECT_TRUE(generated) << "Schedule opens the generation dialog";
}

}  // namespace orvane
