// The tournament's settings rows as the web-service commands read and write them: texts, integers and
// flags in one table (flags as "-1" and "0"), numbers and dates in another, multi-line memos in a
// third. The program maps them onto the tournament file; tests and a tournament without a file use
// the rows kept in memory.
#pragma once

#include "base/date_time.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace orvane {

class TSettingValues {
public:
    virtual ~TSettingValues() = default;

    virtual QString GetString(const QString& name, const QString& defaultValue) = 0;
    // A text that is no whole number gives the default; a flag reads as -1 or 0.
    virtual int GetInt(const QString& name, int defaultValue) = 0;
    virtual bool GetBool(const QString& name, bool defaultValue) = 0;
    virtual double GetFloat(const QString& name, double defaultValue) = 0;
    virtual QStringList GetMemo(const QString& name) = 0;

    virtual void SetString(const QString& name, const QString& value) = 0;
    virtual void SetInt(const QString& name, int value) = 0;
    virtual void SetBool(const QString& name, bool value) = 0;
    virtual void SetFloat(const QString& name, double value) = 0;
    virtual void SetMemo(const QString& name, const QStringList& lines) = 0;

    TDateTime GetDate(const QString& name, TDateTime defaultValue) {
        return TDateTime(GetFloat(name, defaultValue.Value));
    }
};

// The rows kept in memory, with the text table's conversions of the file.
class TMemorySettingValues : public TSettingValues {
public:
    QString GetString(const QString& name, const QString& defaultValue) override {
        return FTexts.value(name.toLower(), defaultValue);
    }
    int GetInt(const QString& name, int defaultValue) override {
        bool ok = false;
        const int value = FTexts.value(name.toLower()).trimmed().toInt(&ok);
        return ok ? value : defaultValue;
    }
    bool GetBool(const QString& name, bool defaultValue) override {
        const auto it = FTexts.constFind(name.toLower());
        if (it == FTexts.constEnd()) return defaultValue;
        const QString text = it->trimmed();
        if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
        if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
        bool ok = false;
        const int value = text.toInt(&ok);
        return ok ? value != 0 : defaultValue;
    }
    double GetFloat(const QString& name, double defaultValue) override {
        return FFloats.value(name.toLower(), defaultValue);
    }
    QStringList GetMemo(const QString& name) override { return FMemos.value(name.toLower()); }

    void SetString(const QString& name, const QString& value) override { FTexts[name.toLower()] = value; }
    void SetInt(const QString& name, int value) override { FTexts[name.toLower()] = QString::number(value); }
    void SetBool(const QString& name, bool value) override {
        FTexts[name.toLower()] = value ? QStringLiteral("-1") : QStringLiteral("0");
    }
    void SetFloat(const QString& name, double value) override { FFloats[name.toLower()] = value; }
    void SetMemo(const QString& name, const QStringList& lines) override { FMemos[name.toLower()] = lines; }

    bool HasFloat(const QString& name) const { return FFloats.contains(name.toLower()); }

private:
    QHash<QString, QString> FTexts;
    QHash<QString, double> FFloats;
    QHash<QString, QStringList> FMemos;
};

}  // namespace orvane
