// Replacing a file so that a crash or a failed write never leaves it half-written: the new contents go
// to a fresh name in the target's folder, are flushed and synced to the disk, renamed over the target
// in one step, and the folder is synced so that the rename itself survives a crash. Every write in the
// program that replaces a file goes through here.
#pragma once

#include <QFile>
#include <QString>

#include <functional>
#include <stdexcept>

namespace orvane {

// A durable write that failed; the message names the file for the user.
class EDurableWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Which file of the file system a path names now: its device and inode, both 0 when the path names
// nothing. A file deleted, or moved and replaced by another, while it is open no longer has the
// identity its path had when it was opened.
struct TFileIdentity {
    quint64 Device = 0;
    quint64 Inode = 0;
    bool Exists() const { return Inode != 0; }
    bool operator==(const TFileIdentity&) const = default;
};
TFileIdentity FileIdentityOf(const QString& path);

// Writes the file's buffer and the system's caches of it to the disk; false on a failure.
bool SyncToDisk(QFileDevice& file);
// The same for a file or folder by name. Throws EDurableWriteError.
void SyncPathToDisk(const QString& path);

// Renames from over to, both synced: from before the rename, to's folder after it. Throws
// EDurableWriteError, leaving to as it was.
void ReplaceFileDurably(const QString& from, const QString& to);

// A file being written beside the file it is to replace: a fresh, hidden name in the target's folder
// (so that the rename stays on one file system), removed again unless it was put in place. Writers
// that write by name (SQLite, libxlsxwriter, the archive) use Name(); the others write to File().
class TFileBeside {
public:
    // Purpose goes into the name, so that a file left by a crash tells what it was. Throws
    // EDurableWriteError when the folder cannot be written.
    TFileBeside(const QString& target, const char* purpose);
    ~TFileBeside();
    TFileBeside(const TFileBeside&) = delete;
    TFileBeside& operator=(const TFileBeside&) = delete;

    const QString& Name() const { return FName; }
    const QString& Target() const { return FTarget; }
    // The file opened for writing, emptied, on the first call.
    QFile& File();
    // Syncs the file and renames it over the target, durably. The reserved name is made for this
    // process alone (owner only): the file put in place gets the permissions of the file it replaces,
    // or those of any new file. Throws EDurableWriteError, leaving the target as it was. A caller
    // with more to do around the rename (a file that must not be held open elsewhere) passes its own
    // replace, which goes through ReplaceFileDurably in the end.
    using TReplace = std::function<void(const QString& from, const QString& to)>;
    void PutInPlace(const TReplace& replace = ReplaceFileDurably);

private:
    QString FTarget;
    QString FName;
    QFile FFile;
};

// Replaces fileName with what write puts into the file; nothing is replaced when write returns false
// or throws. False with a message when the file cannot be written.
bool WriteFileDurably(const QString& fileName, const std::function<bool(QIODevice&)>& write, QString* error);

}  // namespace orvane
