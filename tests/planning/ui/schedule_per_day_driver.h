// Schedule in the Schedule Per Day dialog as the user does it: the button, then OK in the "Generate
// Daily Schedule" dialog it opens (which then closes), after choosing there what choose chooses; any
// other window that opens fails the test with its caption.
#pragma once

#include "planning/ui/generate_schedule_dialog.h"
#include "planning/ui/schedule_per_day_dialog.h"
#include "test_support/modal_windows.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include <functional>

namespace orvane {

inline void ScheduleInDialog(TfrmPlanMultiRound& d,
                             const std::function<void(TfrmGenerateTournamentSchedule&)>& choose = {}) {
    EXPECT_TRUE(test_support::OnlyModal<TfrmGenerateTournamentSchedule>(
        [&d] { QTest::mouseClick(d.btnSchedule, Qt::LeftButton); },
        [&choose](TfrmGenerateTournamentSchedule& generate) {
            if (choose)
                choose(generate);
            QTest::mouseClick(generate.btnOK, Qt::LeftButton);
        }))
        << "Schedule opens the generation dialog";
}

}  // namespace orvane
