/*
 * Derives a program's display name and guards against a second running copy with a lock file. The
 * guard object must live as long as the program, since destroying it releases the lock.
 */
#include "shell/single_instance.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

namespace orvane {

const char* const kAlreadyActiveMessage = "This application is already active.";

QString InstanceName(const QString& programFile) {
    QString name = QFileInfo(programFile).fileName();
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    if (name.size() > 1)
        name = name.left(1) + name.mid(1).toLower();
    return name;
}

TSingleInstanceGuard::TSingleInstanceGuard(const QString& name, const QString& folder) {
    QString lockFolder = folder;
    if (lockFolder.isEmpty())
        lockFolder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // Some systems offer no runtime folder; the temporary folder then holds the lock.
    if (lockFolder.isEmpty())
        lockFolder = QDir::tempPath();
    FFileName = QDir(lockFolder).filePath(name + QStringLiteral(".lock"));
    FLock = std::make_unique<QLockFile>(FFileName);
    // Never stale by age: only a lock whose process is gone is taken over.
    FLock->setStaleLockTime(0);
}

// Defined here because the header only forward-declares QLockFile, and unique_ptr needs the
// complete type to delete it.
TSingleInstanceGuard::~TSingleInstanceGuard() = default;

bool TSingleInstanceGuard::TryAcquire() {
    if (FLock->isLocked())
        return true;
    // A zero timeout makes one attempt without waiting for the other copy to end.
    return FLock->tryLock(0);
}

}  // namespace orvane
