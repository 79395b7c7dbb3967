// The tournament's settings rows of the report dialogs kept in maps, for the tests.
#pragma once

#include "reports/report_settings.h"

#include <QMap>

namespace orvane::reports {

class TMapReportSettings : public TReportSettings {
public:
    QMap<QString, int> Ints;
    QMap<QString, bool> Bools;
    int GetInt(const QString& name, int defaultValue) override { return Ints.value(name, defaultValue); }
    bool GetBool(const QString& name, bool defaultValue) override { return Bools.value(name, defaultValue); }
    void SetInt(const QString& name, int value) override { Ints[name] = value; }
    void SetBool(const QString& name, bool value) override { Bools[name] = value; }
};

}  // namespace orvane::reports
