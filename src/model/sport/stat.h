// The standings statistics: the catalogue of standings-table columns (TStats) and the column orders of
// normal and Swiss-ladder tables (TStatList, which only refers to catalogue records).
#pragma once

#include "model/core/record.h"
#include "model/sport/catalogue.h"

#include <QString>

#include <cstdint>

namespace orvane {

class TStat {
public:
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value) { FVisible = Value; }
    int32_t StatID() const { return FStatID; }
    void SetStatID(int32_t Value) { FStatID = Value; }
    const QString& Title() const { return FTitle; }  // long name
    void SetTitle(const QString& Value) { FTitle = Value; }
    const QString& Caption() const { return FCaption; }  // column heading
    void SetCaption(const QString& Value) { FCaption = Value; }
    int32_t Columns() const { return FColumns; }
    void SetColumns(int32_t Value) { FColumns = Value; }
    int32_t Width() const { return FWidth; }
    void SetWidth(int32_t Value) { FWidth = Value; }
    // A composed column shows these two statistics side by side; 0 for a plain column.
    int32_t StatIDLeft() const { return FStatIDLeft; }
    void SetStatIDLeft(int32_t Value) { FStatIDLeft = Value; }
    int32_t StatIDRight() const { return FStatIDRight; }
    void SetStatIDRight(int32_t Value) { FStatIDRight = Value; }

private:
    bool FVisible = true;
    int32_t FStatID = 0;
    QString FTitle;
    QString FCaption;
    int32_t FColumns = 1;
    int32_t FWidth = 45;
    int32_t FStatIDLeft = 0;
    int32_t FStatIDRight = 0;
};

class TStats : public TCatalogue<TStat, &TStat::StatID> {
public:
    // Empties the catalogue and fills it with every statistic the standings know, in catalogue order.
    void InitStats();
};

class TStatList : public TTypedList<TStat> {
public:
    TStat* GetStat(int Index) const { return Get(Index); }
    void SetStat(int Index, TStat* Stat) { Set(Index, Stat); }
};

}  // namespace orvane
