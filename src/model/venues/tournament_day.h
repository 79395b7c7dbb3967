// Tournament days and their time slots.
#pragma once

#include "base/date_time.h"
#include "base/money.h"
#include "model/core/record_kinds.h"
#include "model/draws/score.h"

#include <QString>

namespace orvane {

class TTournamentDay : public TRecord {
public:
    explicit TTournamentDay(TCollectionBase* collection);
    const TDateTime& Date() const { return FDate; }
    void SetDate(const TDateTime& value) { FDate = value; }
    TTournamentTimes& TournamentTimes() { return *FTournamentTimes; }
    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    TDateTime FDate = TDateTime();
    std::unique_ptr<TTournamentTimes> FTournamentTimes;
};

class TTournamentDays : public TCollection<TTournamentDay> {
public:
    using TCollection::TCollection;
};

class TTournamentTime : public TRecord {
public:
    explicit TTournamentTime(TCollectionBase* collection) : TRecord(collection) {}
    const TDateTime& Time() const { return FTime; }
    void SetTime(const TDateTime& value) { FTime = value; }
    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    TDateTime FTime = TDateTime();
};

class TTournamentTimes : public TCollection<TTournamentTime> {
public:
    using TCollection::TCollection;
};

}  // namespace orvane
