/*
 * Holds the folder's lock through one open descriptor: Take opens and locks the file, a move hands
 * the descriptor over and Release closes it. fd_ is -1 while nothing is held, so Release can be
 * repeated.
 */
#include "engine/app/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace engine {

DataFolderLock::~DataFolderLock() { Release(); }

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this != &other) {
        Release();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

void DataFolderLock::Release() {
    if (fd_ >= 0) close(fd_);  // closing the last descriptor drops the flock
    fd_ = -1;
}

DataFolderLock::Result DataFolderLock::Take(const std::filesystem::path& folder, std::string& problem) {
    // Two opens of one file conflict under flock even within a process, so a lock this object
    // already holds would refuse the new one.
    Release();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path file = folder / kFileName;
    // O_CLOEXEC keeps the descriptor out of programs the game starts; an inherited one would hold
    // the lock after the game ends.
    int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        problem = "cannot open '" + file.string() + "': " + std::strerror(errno);
        return Result::Unavailable;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because close may change errno.
        int code = errno;
        close(fd);
        problem = "cannot lock '" + file.string() + "': " + std::strerror(code);
        return code == EWOULDBLOCK ? Result::HeldElsewhere : Result::Unavailable;
    }
    fd_ = fd;
    return Result::Taken;
}

}  // namespace engine
