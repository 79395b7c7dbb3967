// The tournament's settings rows as the report dialogs read and write them; the program gives the
// tournament file's settings, tests a map.
#pragma once

#include <QString>

namespace orvane::reports {

class TReportSettings {
public:
    virtual ~TReportSettings() = default;
    virtual int GetInt(const QString& name, int defaultValue) = 0;
    virtual bool GetBool(const QString& name, bool defaultValue) = 0;
    virtual void SetInt(const QString& name, int value) = 0;
    virtual void SetBool(const QString& name, bool value) = 0;
};

}  // namespace orvane::reports
