// The tournament file's named settings rows, read and written by name: flags, whole numbers and texts
// (one table, all kept as text), floats, dates and times (another), multi-line memos (a third). Each
// reader takes the default for a missing row. The file's own store implements it, the program hands
// it to the engines and windows, tests keep the rows in memory; each engine keeps its keys and
// defaults in its own table.
#pragma once

#include "base/date_time.h"

#include <QString>
#include <QStringList>

namespace orvane {

class TFileSettings {
public:
    virtual ~TFileSettings() = default;

    // A flag reads "true", "false" or a number (not 0 is set); a text that is no whole number reads
    // as the default of GetInt.
    virtual bool GetBool(const QString& name, bool defaultValue) = 0;
    virtual int GetInt(const QString& name, int defaultValue) = 0;
    virtual QString GetString(const QString& name, const QString& defaultValue) = 0;
    // Float names are matched without regard to case.
    virtual double GetFloat(const QString& name, double defaultValue) = 0;
    virtual QStringList GetMemo(const QString& name) = 0;
    virtual QString GetMemoFirstLine(const QString& name) = 0;

    // A flag is written as "-1" or "0".
    virtual void SetBool(const QString& name, bool value) = 0;
    virtual void SetInt(const QString& name, int value) = 0;
    virtual void SetString(const QString& name, const QString& value) = 0;
    virtual void SetFloat(const QString& name, double value) = 0;
    virtual void SetMemo(const QString& name, const QStringList& lines) = 0;
    // The text's lines as a memo (CR LF, a lone CR and a lone LF each end a line).
    virtual void SetMemoText(const QString& name, const QString& text) = 0;

    // A date or time kept as a float row.
    TDateTime GetDate(const QString& name, TDateTime defaultValue) { return TDateTime(GetFloat(name, defaultValue.Value)); }
};

}  // namespace orvane
