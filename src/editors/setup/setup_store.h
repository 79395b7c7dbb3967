// What the set-up dialogs need of the open tournament file besides the model: its named settings rows
// (texts, numbers and flags in "Settings", multi-line texts in "SettingsMemo"), the writer that
// rewrites every time slot in one transaction, and one transaction around a store of many rows. The
// program reaches the file through its file service; tests give a real file.
#pragma once

#include "base/file_settings.h"

#include <QString>

#include <functional>

namespace orvane::editors {

class TSetupStore {
public:
    virtual ~TSetupStore() = default;
    virtual TFileSettings& Settings() = 0;
    // Rewrites the time slots of every day with their courts per location, in one transaction: an error
    // keeps the slots stored before and is raised.
    virtual void SaveTournamentTimes() = 0;
    // Runs work as one transaction of the file (the data module's, begun here, committed when work
    // returns and rolled back by its guard when work or the commit throws): the file keeps all of its
    // rows or none, and the error is passed on. The model is not put back; the caller does that.
    virtual void RunInTransaction(const std::function<void()>& work) = 0;
};

}  // namespace orvane::editors
