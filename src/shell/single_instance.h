// One running copy per user and program name: a lock file in the user's runtime folder, held for
// the whole run. A lock left by a copy that ended without releasing it (a crash) is taken over.
#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace orvane {

// The run time's default title of a program file: its name without folder, cut at its first dot,
// every character after the first in lower case ("/opt/BKW.Test.exe" gives "Bkw").
QString InstanceName(const QString& programFile);

// Shown when another copy holds the lock.
extern const char* const kAlreadyActiveMessage;

class TSingleInstanceGuard {
public:
    // folder: where the lock lies (the user's runtime folder when empty).
    explicit TSingleInstanceGuard(const QString& name, const QString& folder = QString());
    ~TSingleInstanceGuard();
    TSingleInstanceGuard(const TSingleInstanceGuard&) = delete;
    TSingleInstanceGuard& operator=(const TSingleInstanceGuard&) = delete;

    // True when this copy now holds the lock; false when another running copy holds it.
    bool TryAcquire();
    QString LockFileName() const { return FFileName; }

private:
    QString FFileName;
    std::unique_ptr<QLockFile> FLock;
};

}  // namespace orvane
