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
    void SetVisible(bool value) { FVisible = value; }
    int32_t StatID() const { return FStatID; }
    void SetStatID(int32_t value) { FStatID = value; }
    const QString& Title() const { return FTitle; }  // long name
    void SetTitle(const QString& value) { FTitle = value; }
    const QString& Caption() const { return FCaption; }  // column heading
    void SetCaption(const QString& value) { FCaption = value; }
    int32_t Columns() const { return FColumns; }
    void SetColumns(int32_t value) { FColumns = value; }
    int32_t Width() const { return FWidth; }
    void SetWidth(int32_t value) { FWidth = value; }
    // A composed column shows these two statistics side by side; 0 for a plain column.
    int32_t StatIDLeft() const { return FStatIDLeft; }
    void SetStatIDLeft(int32_t value) { FStatIDLeft = value; }
    int32_t StatIDRight() const { return FStatIDRight; }
    void SetStatIDRight(int32_t value) { FStatIDRight = value; }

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
    TStat* GetStat(int index) const { return Get(index); }
    void SetStat(int index, TStat* stat) { Set(index, stat); }
};

}  // namespace orvane
