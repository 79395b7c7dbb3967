#include "refused_writes.h"

#include "platform/sqlite_database.h"

#include <atomic>

namespace orvane::test_support {

namespace {
// Each guard's trigger has a name of its own, so that two may refuse at once.
std::atomic<int> NextTrigger{1};
} // namespace

// The event is the test's own text, never input: the statement is built from it.
TRefusedWrites::TRefusedWrites(TSqliteDatabase& db, const QString& event)
    : FDb(db), FName(QStringLiteral("test_refuse_%1").arg(NextTrigger++)) {
    FDb.Execute(QStringLiteral("CREATE TRIGGER %1 %2 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                    .arg(FName, event)
                    .toUtf8()
                    .constData());
}

TRefusedWrites::~TRefusedWrites() {
    try {
        Lift();
    } catch (...) {
        // The file was closed under the guard: the trigger goes with the test's temporary folder.
    }
}

void TRefusedWrites::Lift() {
    if (FName.isEmpty())
        return;
    const QString name = FName;
    FName.clear();
    FDb.Execute(QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(name).toUtf8().constData());
}

} // namespace orvane::test_support
