/*
 * Puts a shim between SQLite and its default file layer so a test can choose how file access
 * fails. Connections reach Open, which sets up a ShimFile with the real file placed right behind
 * it; later calls on that file go through kMethods, where reads and writes consult the current
 * fault before being passed on. The fault lives in one shared State, so changing it also affects
 * files that are already open. Only one FaultyVfs may exist at a time, and connections made
 * through it must be closed before it goes.
 */
#include "engine/prefs/tests/FaultyVfs.h"

#include <sqlite3.h>

#include <cstring>

namespace engine::testing {
namespace {

// How many reads return garbage after each Set. With 1, the first eligible read is spoiled and a
// repeat of the same read gets the true bytes.
constexpr int kGarbledReads = 1;

struct State {
    sqlite3_vfs* real = nullptr;
    sqlite3_vfs shim{};
    VfsFault fault = VfsFault::None;
    int garbleLeft = 0;
};

// Static storage because SQLite keeps the pointer to the registered shim, and because the file
// methods receive only a file, with no way to hand them a state object.
State& Shared() {
    static State state;
    return state;
}

// base must stay the first member: SQLite only knows a sqlite3_file pointer, and the casts back to
// ShimFile rely on both having the same address.
struct ShimFile {
    sqlite3_file base;
    sqlite3_file* real;
    // True for the main database file only, so that read and open faults spare journals and logs.
    bool database;
};

sqlite3_file* Real(sqlite3_file* file) {
    return reinterpret_cast<ShimFile*>(file)->real;
}

int Close(sqlite3_file* file) {
    return Real(file)->pMethods->xClose(Real(file));
}

int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    State& s = Shared();
    auto* shim = reinterpret_cast<ShimFile*>(file);
    if (shim->database && s.fault == VfsFault::ReadError) return SQLITE_IOERR_READ;
    int rc = shim->real->pMethods->xRead(shim->real, buffer, amount, offset);
    // Reads that start at offset 0, where the database header sits, pass untouched. The result
    // stays SQLITE_OK, so SQLite can notice the garbage only from the content. A read that fails
    // or comes up short does not use up the count.
    if (rc == SQLITE_OK && shim->database && s.fault == VfsFault::GarbleFirstReads && offset > 0 &&
        s.garbleLeft > 0) {
        --s.garbleLeft;
        std::memset(buffer, 0x5a, amount);
    }
    return rc;
}

// Unlike Read, this fails for every file, journals and logs included. ReadOnly is checked here as
// well because a file may have been opened for writing before the fault was set.
int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    VfsFault fault = Shared().fault;
    if (fault == VfsFault::DiskFull) return SQLITE_FULL;
    if (fault == VfsFault::ReadOnly) return SQLITE_READONLY;
    return Real(file)->pMethods->xWrite(Real(file), buffer, amount, offset);
}

// From here to ShmUnmap the calls are forwarded whatever the fault is.
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    return Real(file)->pMethods->xTruncate(Real(file), size);
}
int Sync(sqlite3_file* file, int flags) {
    return Real(file)->pMethods->xSync(Real(file), flags);
}
int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    return Real(file)->pMethods->xFileSize(Real(file), size);
}
int Lock(sqlite3_file* file, int level) {
    return Real(file)->pMethods->xLock(Real(file), level);
}
int Unlock(sqlite3_file* file, int level) {
    return Real(file)->pMethods->xUnlock(Real(file), level);
}
int CheckReservedLock(sqlite3_file* file, int* out) {
    return Real(file)->pMethods->xCheckReservedLock(Real(file), out);
}
int FileControl(sqlite3_file* file, int op, void* arg) {
    return Real(file)->pMethods->xFileControl(Real(file), op, arg);
}
int SectorSize(sqlite3_file* file) {
    return Real(file)->pMethods->xSectorSize(Real(file));
}
int DeviceCharacteristics(sqlite3_file* file) {
    return Real(file)->pMethods->xDeviceCharacteristics(Real(file));
}
int ShmMap(sqlite3_file* file, int page, int size, int extend, void volatile** out) {
    return Real(file)->pMethods->xShmMap(Real(file), page, size, extend, out);
}
int ShmLock(sqlite3_file* file, int offset, int n, int flags) {
    return Real(file)->pMethods->xShmLock(Real(file), offset, n, flags);
}
void ShmBarrier(sqlite3_file* file) {
    Real(file)->pMethods->xShmBarrier(Real(file));
}
int ShmUnmap(sqlite3_file* file, int deleteFlag) {
    return Real(file)->pMethods->xShmUnmap(Real(file), deleteFlag);
}

// Version 2 covers the shared memory methods that a write-ahead log needs. The two nulls are the
// memory-mapping methods of version 3, which SQLite does not call at this version, so file content
// cannot bypass Read.
const sqlite3_io_methods kMethods = {
    2,
    Close,
    Read,
    Write,
    Truncate,
    Sync,
    FileSize,
    Lock,
    Unlock,
    CheckReservedLock,
    FileControl,
    SectorSize,
    DeviceCharacteristics,
    ShmMap,
    ShmLock,
    ShmBarrier,
    ShmUnmap,
    nullptr,
    nullptr,
};

int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    State& s = Shared();
    auto* shim = reinterpret_cast<ShimFile*>(file);
    // SQLite calls xClose after a failed open if pMethods is set, so it must be null before the
    // early returns below.
    shim->base.pMethods = nullptr;
    shim->real = reinterpret_cast<sqlite3_file*>(shim + 1);
    shim->database = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    if (s.fault == VfsFault::CantOpen && shim->database) return SQLITE_CANTOPEN;
    // A missing file cannot be created, and an existing one is downgraded: READWRITE | CREATE |
    // MAIN_DB becomes READONLY | MAIN_DB. A file without a name counts as missing.
    if (s.fault == VfsFault::ReadOnly && (flags & SQLITE_OPEN_READWRITE)) {
        int exists = 0;
        if (name) s.real->xAccess(s.real, name, SQLITE_ACCESS_EXISTS, &exists);
        if (!exists) return SQLITE_CANTOPEN;
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }
    int rc = s.real->xOpen(s.real, name, shim->real, flags, outFlags);
    // Follows the real file rather than rc, so that a real file which needs closing after a failed
    // open still gets its xClose.
    if (shim->real->pMethods) shim->base.pMethods = &kMethods;
    return rc;
}

int Delete(sqlite3_vfs*, const char* name, int syncDir) {
    State& s = Shared();
    if (s.fault == VfsFault::ReadOnly) return SQLITE_IOERR_DELETE;
    return s.real->xDelete(s.real, name, syncDir);
}

int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
    State& s = Shared();
    int rc = s.real->xAccess(s.real, name, flags, out);
    // Only the question about write access is answered differently; existence checks stay
    // truthful.
    if (s.fault == VfsFault::ReadOnly && flags == SQLITE_ACCESS_READWRITE) *out = 0;
    return rc;
}

// The remaining calls hand over the real layer as first argument, since its methods expect their
// own object and not the shim.
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return Shared().real->xFullPathname(Shared().real, name, size, out);
}
void* DlOpen(sqlite3_vfs*, const char* name) {
    return Shared().real->xDlOpen(Shared().real, name);
}
void DlError(sqlite3_vfs*, int size, char* out) {
    Shared().real->xDlError(Shared().real, size, out);
}
void (*DlSym(sqlite3_vfs*, void* handle, const char* symbol))(void) {
    return Shared().real->xDlSym(Shared().real, handle, symbol);
}
void DlClose(sqlite3_vfs*, void* handle) {
    Shared().real->xDlClose(Shared().real, handle);
}
int Randomness(sqlite3_vfs*, int size, char* out) {
    return Shared().real->xRandomness(Shared().real, size, out);
}
int Sleep(sqlite3_vfs*, int micros) {
    return Shared().real->xSleep(Shared().real, micros);
}
int CurrentTime(sqlite3_vfs*, double* out) {
    return Shared().real->xCurrentTime(Shared().real, out);
}
int GetLastError(sqlite3_vfs*, int size, char* out) {
    return Shared().real->xGetLastError(Shared().real, size, out);
}
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) {
    return Shared().real->xCurrentTimeInt64(Shared().real, out);
}

}  // namespace

FaultyVfs::FaultyVfs(VfsFault fault) {
    State& s = Shared();
    // Must come before the registration below; afterwards the default would be the shim itself and
    // each forwarded call would recurse without end.
    s.real = sqlite3_vfs_find(nullptr);
    s.shim = sqlite3_vfs{};
    s.shim.iVersion = 2;
    // SQLite allocates this many bytes per open file: the ShimFile plus the room behind it that
    // Open gives to the real file.
    s.shim.szOsFile = static_cast<int>(sizeof(ShimFile)) + s.real->szOsFile;
    s.shim.mxPathname = s.real->mxPathname;
    s.shim.zName = "parkway-faulty";
    s.shim.xOpen = Open;
    s.shim.xDelete = Delete;
    s.shim.xAccess = Access;
    s.shim.xFullPathname = FullPathname;
    s.shim.xDlOpen = DlOpen;
    s.shim.xDlError = DlError;
    s.shim.xDlSym = DlSym;
    s.shim.xDlClose = DlClose;
    s.shim.xRandomness = Randomness;
    s.shim.xSleep = Sleep;
    s.shim.xCurrentTime = CurrentTime;
    s.shim.xGetLastError = GetLastError;
    s.shim.xCurrentTimeInt64 = CurrentTimeInt64;
    // The 1 makes the shim the default, so connections that name no layer use it.
    sqlite3_vfs_register(&s.shim, 1);
    Set(fault);
}

FaultyVfs::~FaultyVfs() {
    State& s = Shared();
    sqlite3_vfs_unregister(&s.shim);
    s.fault = VfsFault::None;
}

void FaultyVfs::Set(VfsFault fault) {
    Shared().fault = fault;
    // Refills the count, so setting GarbleFirstReads a second time spoils one more read.
    Shared().garbleLeft = kGarbledReads;
}

}  // namespace engine::testing
