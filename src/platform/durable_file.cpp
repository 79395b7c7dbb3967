/*
 * Carries new contents to the disk under a temporary name and then moves them over the target.
 * WriteFileDurably drives the path: TFileBeside reserves the name, the caller's function writes,
 * and PutInPlace syncs, sets permissions and renames. Failures travel as EDurableWriteError, which
 * WriteFileDurably turns into false and a message. FName decides the clean-up: while it is set,
 * the destructor deletes that file.
 */
#include "platform/durable_file.h"

#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvane {

namespace {

[[noreturn]] void Fail(const char* what, const QString& path) {
    throw EDurableWriteError(QStringLiteral("Cannot %1 %2").arg(QLatin1String(what), path).toStdString());
}

// The process's file-creation mask. Read from the kernel's status of the process, so that the mask is
// not set to 0 for a moment (umask has no read-only form), when another thread may create a file.
mode_t ProcessUmask() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly))
        for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
            if (line.startsWith("Umask:")) {
                bool ok = false;
                // The value is octal and follows the six characters of the label: "0022" is read
                // as binary 000 010 010, which takes write permission from group and others.
                const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
                if (ok)
                    return static_cast<mode_t>(mask & 0777);
            }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// The permissions a file put in place over target gets.
mode_t PermissionsFor(const QString& target) {
    struct stat replaced {};
    if (::stat(QFile::encodeName(target).constData(), &replaced) == 0)
        return replaced.st_mode & 07777;
    // There is no file to copy from, so the usual rule for new files applies: with a mask of 0022,
    // 0666 becomes 0644.
    return 0666 & ~ProcessUmask();
}

}  // namespace

// The order matters: flush hands Qt's buffer to the system, and fsync reaches only what the system
// already has.
bool SyncToDisk(QFileDevice& file) { return file.flush() && ::fsync(file.handle()) == 0; }

void SyncPathToDisk(const QString& path) {
    const int flags = QFileInfo(path).isDir() ? O_RDONLY | O_DIRECTORY : O_RDONLY;
    const int fd = ::open(QFile::encodeName(path).constData(), flags);
    if (fd < 0)
        Fail("write", path);
    const int rc = ::fsync(fd);
    ::close(fd);
    if (rc != 0)
        Fail("write", path);
}

void ReplaceFileDurably(const QString& from, const QString& to) {
    SyncPathToDisk(from);
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        Fail("replace", to);
    SyncPathToDisk(QFileInfo(to).absolutePath());
}

TFileIdentity FileIdentityOf(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return {static_cast<quint64>(info.st_dev), static_cast<quint64>(info.st_ino)};
}

TFileBeside::TFileBeside(const QString& target, const char* purpose) : FTarget(target) {
    const QFileInfo info(target);
    QTemporaryFile reserve(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QLatin1Char('.') +
                           QLatin1String(purpose) + QStringLiteral(".XXXXXX"));
    // The reserving object ends with this constructor; its file must stay, so that the name
    // remains taken until File() or a writer by name fills it.
    reserve.setAutoRemove(false);
    if (!reserve.open())
        Fail("write beside", target);
    FName = reserve.fileName();
    FFile.setFileName(FName);
}

TFileBeside::~TFileBeside() {
    FFile.close();
    if (!FName.isEmpty())
        QFile::remove(FName);
}

QFile& TFileBeside::File() {
    if (!FFile.isOpen() && !FFile.open(QIODevice::WriteOnly | QIODevice::Truncate))
        Fail("write", FTarget);
    return FFile;
}

void TFileBeside::PutInPlace(const TReplace& replace) {
    if (FFile.isOpen()) {
        // A write that failed earlier is still recorded in error(), even if the writer ignored its
        // result. The sync needs the open handle, so it comes before close.
        const bool synced = FFile.error() == QFileDevice::NoError && SyncToDisk(FFile);
        FFile.close();
        if (!synced)
            Fail("write", FTarget);
    }
    // Permissions are set before the rename, so the target's name never shows the owner-only mode
    // of the reserved file.
    if (::chmod(QFile::encodeName(FName).constData(), PermissionsFor(FTarget)) != 0)
        Fail("replace", FTarget);
    replace(FName, FTarget);
    // Reached only when replace did not throw. The empty name tells the destructor that nothing is
    // left to remove.
    FName.clear();
}

bool WriteFileDurably(const QString& fileName, const std::function<bool(QIODevice&)>& write, QString* error) {
    try {
        TFileBeside file(fileName, "new");
        // A false from write takes the same way out as a failed write: the exception destroys the
        // TFileBeside, which deletes the unfinished file. Exceptions of other types pass on to the
        // caller after the same clean-up.
        if (!write(file.File()))
            Fail("write", fileName);
        file.PutInPlace();
        return true;
    } catch (const EDurableWriteError& e) {
        if (error)
            *error = QString::fromUtf8(e.what());
        return false;
    }
}

}  // namespace orvane
