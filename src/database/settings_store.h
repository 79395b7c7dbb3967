// The per-tournament settings: named rows of the tables "Settings" (flags, integers and texts, all
// stored as text), "SettingsMemo" (multi-line texts) and "SettingsFloat" (doubles, dates and times).
// Readers take a default for a missing name; writers edit the first row of the name or append one.
// It is the file's side of the settings interface that the engines and windows are handed.
#pragma once

#include "base/file_settings.h"

#include <QString>
#include <QStringList>

#include <stdexcept>

namespace orvane {

class TSqliteDatabase;

class EConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TSettingsStore : public TFileSettings {
public:
    explicit TSettingsStore(TSqliteDatabase& db) : FDb(db) {}

    // A flag that is neither a number nor "true" or "false" raises EConversionError.
    bool GetBool(const QString& name, bool defaultValue) override;
    int GetInt(const QString& name, int defaultValue) override;
    QString GetString(const QString& name, const QString& defaultValue) override;
    QStringList GetMemo(const QString& name) override;
    QString GetMemoFirstLine(const QString& name) override;
    // A float row that holds no number is deleted and reads as the default.
    double GetFloat(const QString& name, double defaultValue) override;

    void SetBool(const QString& name, bool value) override;
    void SetInt(const QString& name, int value) override;
    void SetString(const QString& name, const QString& value) override;
    void SetMemo(const QString& name, const QStringList& lines) override;
    void SetMemoText(const QString& name, const QString& text) override;
    void SetFloat(const QString& name, double value) override;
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
