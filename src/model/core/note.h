// Notes: dated free texts the organiser keeps with the tournament, optionally about one player.
#pragma once

#include "base/date_time.h"
#include "model/core/record_kinds.h"

#include <QString>

namespace orvane {

class TNote : public TRecord {
public:
    explicit TNote(TCollectionBase* collection) : TRecord(collection) { InitID(-1); }
    const QString& Text() const { return FText; }
    void SetText(const QString& value) { FText = value; }
    const QString& Note() const { return FText; }
    void SetNote(const QString& value) { FText = value; }
    TPlayer* Player() const { return FPlayer; }
    void SetPlayer(TPlayer* value) { FPlayer = value; }
    bool Checked = false;
    TDateTime TimeStamp, DueDate;
    void Save();
    // Persists the deletion and frees the record: the caller's pointer is invalid afterwards.
    void Delete();

private:
    QString FText;
    TPlayer* FPlayer = nullptr;
};

extern template class TCollection<TNote>;
class TNotes : public TCollection<TNote> {
public:
    using TCollection::TCollection;
};

}  // namespace orvane
