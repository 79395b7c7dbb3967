// The per-tournament settings: named rows of the tables "Settings" (flags, integers and texts, all
// stored as text), "SettingsMemo" (multi-line texts) and "SettingsFloat" (doubles, dates and times).
// Readers take a default for a missing name; writers edit the first row of the name or append one.
#pragma once

#include <QString>
#include <QStringList>

#include <stdexcept>

namespace orvane {

class TSqliteDatabase;

class EConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TSettingsStore {
public:
    explicit TSettingsStore(TSqliteDatabase& db) : FDb(db) {}

    bool GetSettingBool(const QString& name, bool defaultValue);
    int GetSettingInt(const QString& name, int defaultValue);
    QString GetSettingString(const QString& name, const QString& defaultValue);
    void GetSettingMemo(const QString& name, QStringList& lines);
    QString GetSettingMemoFirstLine(const QString& name);
    double GetSettingFloat(const QString& name, double defaultValue);

    void SetSettingBool(const QString& name, bool value);
    void SetSettingInt(const QString& name, int value);
    void SetSettingString(const QString& name, const QString& value);
    void SetSettingMemo(const QString& name, const QStringList& lines);
    void SetSettingMemoText(const QString& name, const QString& text);
    void SetSettingFloat(const QString& name, double value);
    // Deletes the text row of that name; memo and float rows stay.
    void DeleteSetting(const QString& name);

    // The string list's text: every line ended by CR LF. And back: CR LF, a lone CR and a lone LF each
    // end a line; a trailing break adds no empty line.
    static QString JoinLines(const QStringList& lines);
    static QStringList SplitLines(const QString& text);

private:
    TSqliteDatabase& FDb;
};

}  // namespace orvane
