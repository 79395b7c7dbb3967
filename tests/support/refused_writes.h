// A writer of the tournament file made to fail where the test says: while a TRefusedWrites is alive,
// the file refuses the statements of its trigger event ("BEFORE INSERT ON entry", "BEFORE UPDATE ON
// teammatch WHEN NEW.roundnr = 3") with the error "refused", so that the program's own writer
// fails half-way through its work. The trigger is stored in the file: Lift it
// before the file is opened again when the rest of the test reads it back.
#pragma once

#include <QString>

namespace orvane {
class TSqliteDatabase;
}

namespace orvane::test_support {

class TRefusedWrites {
public:
    TRefusedWrites(TSqliteDatabase& db, const QString& event);
    ~TRefusedWrites();
    TRefusedWrites(const TRefusedWrites&) = delete;
    TRefusedWrites& operator=(const TRefusedWrites&) = delete;
    // Lets the writes through again.
    void Lift();

private:
    TSqliteDatabase& FDb;
    QString FName;
};

} // namespace orvane::test_support
