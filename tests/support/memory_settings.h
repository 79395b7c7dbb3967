// The tournament file's settings rows kept in memory, read and written as the file's own store reads
// and writes them (flags as "-1" and "0" in the text table, floats and memos in tables of their own,
// names matched without regard to case), for tests of the engines and windows without a file.
#pragma once

#include "base/file_settings.h"

#include <QHash>

namespace orvane::test_support {

class TMemorySettings : public TFileSettings {
public:
    bool GetBool(const QString& name, bool defaultValue) override;
    int GetInt(const QString& name, int defaultValue) override;
    QString GetString(const QString& name, const QString& defaultValue) override;
    double GetFloat(const QString& name, double defaultValue) override;
    QStringList GetMemo(const QString& name) override;
    QString GetMemoFirstLine(const QString& name) override;

    void SetBool(const QString& name, bool value) override;
    void SetInt(const QString& name, int value) override;
    void SetString(const QString& name, const QString& value) override;
    void SetFloat(const QString& name, double value) override;
    void SetMemo(const QString& name, const QStringList& lines) override;
    void SetMemoText(const QString& name, const QString& text) override;

    // Whether a row of the name was written: in the text table (flags, whole numbers, texts), in the
    // float table.
    bool Has(const QString& name) const { return FTexts.contains(name.toLower()); }
    bool HasFloat(const QString& name) const { return FFloats.contains(name.toLower()); }

private:
    QHash<QString, QString> FTexts;
    QHash<QString, double> FFloats;
    QHash<QString, QStringList> FMemos;
};

}  // namespace orvane::test_support
