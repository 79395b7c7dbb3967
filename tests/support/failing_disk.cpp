/*
 * Puts a layer over SQLite's default VFS that fails writes past a set offset with EIO and hands
 * other file work to the system's layer. InstallLayer registers it once as the process's default,
 * and from then on a file opened through it is a TLayerFile whose methods forward to the system's
 * file behind it. TFailingDisk sets and clears gRoom, which Write tests at every call, so files
 * already open feel the change at once. A connection opened before the layer was installed does
 * not pass through it.
 */
#include "failing_disk.h"

#include <sqlite3.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstring>

namespace orvane::test_support {

namespace {

// How far into a file writes go while a TFailingDisk is alive; -1 while none is.
std::atomic<std::int64_t> gRoom{-1};

// Null until the layer is installed, which is also how InstallLayer knows whether it has work to
// do.
sqlite3_vfs* gSystem = nullptr;
// Static, because SQLite keeps the pointer it is given at registration and does not copy the
// structure.
sqlite3_vfs gLayer;
sqlite3_io_methods gMethods;

// A file of the layer: its own header, the errno of its last failure when the layer failed it (0 when
// the system's layer did, or none did), then the system's file.
struct TLayerFile {
    // Must stay the first member: SQLite knows the file by this header, and the casts below turn
    // its address back into a TLayerFile.
    sqlite3_file Base;
    sqlite3_file* System;
    int LastErrno;
};

TLayerFile* LayerFileOf(sqlite3_file* file) { return reinterpret_cast<TLayerFile*>(file); }

sqlite3_file* SystemOf(sqlite3_file* file) { return reinterpret_cast<TLayerFile*>(file)->System; }

int Close(sqlite3_file* file) { return SystemOf(file)->pMethods->xClose(SystemOf(file)); }
int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    return SystemOf(file)->pMethods->xRead(SystemOf(file), buffer, amount, offset);
}
// The limit is on the end of the write, in each file by itself. With room 4096, 4096 bytes at
// offset 0 pass, while one byte at offset 4096 fails and nothing of it is written. So a short log
// can still take writes while a database already at the limit cannot grow.
int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    const std::int64_t room = gRoom.load();
    if (room >= 0 && offset + amount > room) {
        // As the system's layer fails a write: the errno for the connection, and kept by the file.
        errno = EIO;
        LayerFileOf(file)->LastErrno = EIO;
        return SQLITE_IOERR_WRITE;
    }
    // When the system's own write fails, the kept errno is cleared, so that FileControl asks the
    // system's layer for the cause instead of giving an older EIO.
    const int rc = SystemOf(file)->pMethods->xWrite(SystemOf(file), buffer, amount, offset);
    if (rc != SQLITE_OK)
        LayerFileOf(file)->LastErrno = 0;
    return rc;
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) { return SystemOf(file)->pMethods->xTruncate(SystemOf(file), size); }
int Sync(sqlite3_file* file, int flags) { return SystemOf(file)->pMethods->xSync(SystemOf(file), flags); }
int FileSize(sqlite3_file* file, sqlite3_int64* size) { return SystemOf(file)->pMethods->xFileSize(SystemOf(file), size); }
int Lock(sqlite3_file* file, int level) { return SystemOf(file)->pMethods->xLock(SystemOf(file), level); }
int Unlock(sqlite3_file* file, int level) { return SystemOf(file)->pMethods->xUnlock(SystemOf(file), level); }
int CheckReservedLock(sqlite3_file* file, int* out) {
    return SystemOf(file)->pMethods->xCheckReservedLock(SystemOf(file), out);
}
int FileControl(sqlite3_file* file, int op, void* arg) {
    // The errno of the file's last failure: the layer's own, else the system's layer's.
    if (op == SQLITE_FCNTL_LAST_ERRNO && LayerFileOf(file)->LastErrno != 0) {
        *static_cast<int*>(arg) = LayerFileOf(file)->LastErrno;
        return SQLITE_OK;
    }
    return SystemOf(file)->pMethods->xFileControl(SystemOf(file), op, arg);
}
int SectorSize(sqlite3_file* file) { return SystemOf(file)->pMethods->xSectorSize(SystemOf(file)); }
int DeviceCharacteristics(sqlite3_file* file) {
    return SystemOf(file)->pMethods->xDeviceCharacteristics(SystemOf(file));
}
int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** out) {
    return SystemOf(file)->pMethods->xShmMap(SystemOf(file), region, size, extend, out);
}
int ShmLock(sqlite3_file* file, int offset, int n, int flags) {
    return SystemOf(file)->pMethods->xShmLock(SystemOf(file), offset, n, flags);
}
void ShmBarrier(sqlite3_file* file) { SystemOf(file)->pMethods->xShmBarrier(SystemOf(file)); }
int ShmUnmap(sqlite3_file* file, int deleteFlag) { return SystemOf(file)->pMethods->xShmUnmap(SystemOf(file), deleteFlag); }
// No memory-mapped pages: every write goes through Write.
int Fetch(sqlite3_file*, sqlite3_int64, int, void** out) {
    *out = nullptr;
    // A null page with SQLITE_OK makes SQLite read the page through xRead instead.
    return SQLITE_OK;
}
int Unfetch(sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; }

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* own = reinterpret_cast<TLayerFile*>(file);
    // The system's file lies right behind this header, in the one block SQLite allocates by
    // szOsFile.
    own->System = reinterpret_cast<sqlite3_file*>(own + 1);
    own->LastErrno = 0;
    // Zeroed so that pMethods is null if xOpen fails before setting it; the test after the open
    // relies on that.
    std::memset(own->System, 0, static_cast<std::size_t>(gSystem->szOsFile));
    const int rc = gSystem->xOpen(gSystem, name, own->System, flags, outFlags);
    // SQLite closes what has methods, even after a failed open: through the layer, as the system's.
    own->Base.pMethods = own->System->pMethods ? &gMethods : nullptr;
    return rc;
}
int Delete(sqlite3_vfs*, const char* name, int syncDir) { return gSystem->xDelete(gSystem, name, syncDir); }
int Access(sqlite3_vfs*, const char* name, int flags, int* out) { return gSystem->xAccess(gSystem, name, flags, out); }
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return gSystem->xFullPathname(gSystem, name, size, out);
}
int Randomness(sqlite3_vfs*, int size, char* out) { return gSystem->xRandomness(gSystem, size, out); }
int Sleep(sqlite3_vfs*, int microseconds) { return gSystem->xSleep(gSystem, microseconds); }
int CurrentTime(sqlite3_vfs*, double* out) { return gSystem->xCurrentTime(gSystem, out); }
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return gSystem->xCurrentTimeInt64(gSystem, out); }
int GetLastError(sqlite3_vfs*, int size, char* out) { return gSystem->xGetLastError(gSystem, size, out); }

}  // namespace

bool TFailingDisk::InstallLayer() {
    if (gSystem)
        return true;
    sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
    // Version 2 brings xCurrentTimeInt64, which the layer forwards to.
    if (!system || system->iVersion < 2)
        return false;
    // The copy keeps what is not replaced below, such as the longest path length.
    gLayer = *system;
    gLayer.iVersion = 2;
    gLayer.szOsFile = static_cast<int>(sizeof(TLayerFile)) + system->szOsFile;
    gLayer.pNext = nullptr;
    gLayer.zName = "failing-disk";
    gLayer.pAppData = nullptr;
    gLayer.xOpen = &Open;
    gLayer.xDelete = &Delete;
    gLayer.xAccess = &Access;
    gLayer.xFullPathname = &FullPathname;
    gLayer.xRandomness = &Randomness;
    gLayer.xSleep = &Sleep;
    gLayer.xCurrentTime = &CurrentTime;
    gLayer.xGetLastError = &GetLastError;
    gLayer.xCurrentTimeInt64 = &CurrentTimeInt64;
    gMethods = sqlite3_io_methods{3,        &Close,     &Read,       &Write,      &Truncate,
                                  &Sync,    &FileSize,  &Lock,       &Unlock,     &CheckReservedLock,
                                  &FileControl, &SectorSize, &DeviceCharacteristics, &ShmMap, &ShmLock,
                                  &ShmBarrier, &ShmUnmap, &Fetch, &Unfetch};
    // Set before registering, since the forwarding functions need it as soon as SQLite can call
    // them. It is taken back on failure, so that a later call tries again.
    gSystem = system;
    // The 1 makes the layer the default, used by connections that name no VFS. It stays registered
    // after a TFailingDisk is gone and then lets writes through.
    if (sqlite3_vfs_register(&gLayer, 1) != SQLITE_OK) {
        gSystem = nullptr;
        return false;
    }
    return true;
}

// The room is one value for the process, so a second object alive at the same time replaces the
// first one's limit.
TFailingDisk::TFailingDisk(std::int64_t room) {
    FFailing = InstallLayer();
    if (FFailing)
        gRoom = room;
}

TFailingDisk::~TFailingDisk() { Free(); }

// A second call does nothing, so the destructor after an early Free cannot lift a limit another
// object has set since.
void TFailingDisk::Free() {
    if (!FFailing)
        return;
    gRoom = -1;
    FFailing = false;
}

}  // namespace orvane::test_support
