#pragma once
// An SQLite file layer for tests that fails the way a device does (a folder that cannot be opened
// or written, failing reads, a full disk, a read that returns garbage once). While one exists it is
// SQLite's default, so every connection the store opens goes through it.
namespace engine::testing {

enum class VfsFault {
    None,
    CantOpen,          // opening the database file fails
    ReadOnly,          // files open for reading only, nothing can be created or written
    ReadError,         // every read of the database file fails with an I/O error
    DiskFull,          // every write fails for lack of space
    GarbleFirstReads,  // the first few reads past the first page return garbage, then good bytes
};

class FaultyVfs {
public:
    explicit FaultyVfs(VfsFault fault);
    ~FaultyVfs();  // every connection made through it must be closed by then
    FaultyVfs(const FaultyVfs&) = delete;
    FaultyVfs& operator=(const FaultyVfs&) = delete;

    void Set(VfsFault fault);
};

}  // namespace engine::testing
