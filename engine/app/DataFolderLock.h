#pragma once
// One running copy per data folder: two copies writing one save would each overwrite the other's
// progress. The lock is an flock on a file in the folder, so the system drops it when the process
// ends in any way, a kill included.
#include <filesystem>
#include <string>

namespace engine {

class DataFolderLock {
public:
    enum class Result {
        Taken,
        HeldElsewhere,  // another process has the folder
        Unavailable,    // the lock file cannot be made (a read-only folder): nothing can be written
                        // there either, so the run may go on without it
    };

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Creates the folder when needed and takes its lock without waiting. `problem` says why on
    // anything but Taken.
    Result Take(const std::filesystem::path& folder, std::string& problem);
    bool Held() const { return fd_ >= 0; }

    static constexpr const char* kFileName = "parkway.lock";

private:
    void Release();
    int fd_ = -1;
};

}  // namespace engine
