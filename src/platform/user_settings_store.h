// TUserSettingsStore: per-user settings kept in the desktop's configuration folder (an INI file
// under the XDG configuration location), as groups of named values. Reads report whether the
// value exists and has the asked type, so that callers can keep their own defaults.
#pragma once

#include <QString>

#include <memory>
#include <optional>

class QSettings;

namespace orvane {

class TUserSettingsStore {
public:
    // The program's own per-user file: <XDG config>/<Organization>/<Application>.ini.
    TUserSettingsStore(const QString& organization, const QString& application);
    // A given INI file (tests).
    explicit TUserSettingsStore(const QString& iniFileName);
    ~TUserSettingsStore();
    TUserSettingsStore(const TUserSettingsStore&) = delete;
    TUserSettingsStore& operator=(const TUserSettingsStore&) = delete;

    QString FileName() const;

    // A group exists when it holds at least one value; the empty group (the file's top level)
    // exists when the file holds any value at all.
    bool GroupExists(const QString& group) const;
    bool Contains(const QString& group, const QString& name) const;

    // Missing values give nullopt; so do values of another type (an integer that is no number,
    // a Boolean that is neither a number nor true/false).
    std::optional<QString> ReadString(const QString& group, const QString& name) const;
    std::optional<int> ReadInteger(const QString& group, const QString& name) const;
    std::optional<bool> ReadBool(const QString& group, const QString& name) const;

    // Booleans are stored as 1 or 0, integers as decimal numbers.
    void WriteString(const QString& group, const QString& name, const QString& value);
    void WriteInteger(const QString& group, const QString& name, int value);
    void WriteBool(const QString& group, const QString& name, bool value);
    void Remove(const QString& group, const QString& name);

    // Writes pending changes to the file; false when the file cannot be written.
    bool Flush();

private:
    QString Key(const QString& group, const QString& name) const;
    std::unique_ptr<QSettings> FSettings;
};

}  // namespace orvane
