// What the set-up dialogs need of the open tournament file besides the model: its named settings rows
// (texts, numbers and flags in "Settings", multi-line texts in "SettingsMemo"), the writer that
// rewrites every time slot in one transaction, and one transaction around a store of many rows. The
// program reaches the file through its file service; tests give a real file.
#pragma once

#include <QString>

#include <functional>

namespace orvane::editors {

class TSetupStore {
public:
    virtual ~TSetupStore() = default;
    virtual QString GetString(const QString& name, const QString& defaultValue) = 0;
    virtual int GetInt(const QString& name, int defaultValue) = 0;
    virtual bool GetBool(const QString& name, bool defaultValue) = 0;
    virtual QString GetMemoFirstLine(const QString& name) = 0;
    virtual void SetString(const QString& name, const QString& value) = 0;
    virtual void SetInt(const QString& name, int value) = 0;
    virtual void SetBool(const QString& name, bool value) = 0;
    virtual void SetMemoText(const QString& name, const QString& text) = 0;
    // Rewrites the time slots of every day with their courts per location, in one transaction: an error
    // keeps the slots stored before and is raised.
    virtual void SaveTournamentTimes() = 0;
    // Runs work as one transaction of the file (the data module's, begun here, committed when work
    // returns and rolled back by its guard when work or the commit throws): the file keeps all of its
    // rows or none, and the error is passed on. The model is not put back; the caller does that.
    virtual void RunInTransaction(const std::function<void()>& work) = 0;
};

}  // namespace orvane::editors
