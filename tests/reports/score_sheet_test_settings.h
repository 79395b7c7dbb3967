// The score-sheet dialog's settings kept in a map, for the tests.
#pragma once

#include "reports/score_sheets/score_sheet_selection.h"

#include <QMap>

namespace orvane::reports {

// Every value, whether integer, flag or fraction, lives as a double in one map, so a key can be
// read back through a different getter: a missing key gives the caller's default, GetInt cuts the
// fraction, and GetBool takes nonzero as true.
class TMapScoreSheetSettings : public TScoreSheetSettings {
public:
    QMap<QString, double> Values;
    int GetInt(const QString& n, int d) override { return int(Values.value(n, d)); }
    bool GetBool(const QString& n, bool d) override { return Values.value(n, d) != 0; }
    double GetFloat(const QString& n, double d) override { return Values.value(n, d); }
    void SetInt(const QString& n, int v) override { Values[n] = v; }
    void SetBool(const QString& n, bool v) override { Values[n] = v; }
    void SetFloat(const QString& n, double v) override { Values[n] = v; }
};

}  // namespace orvane::reports
