/*
 * Reads, writes, deletes and lists files through std::filesystem and POSIX calls, turning failures
 * into log lines and plain return values. Both readers share one chunked template, and both
 * writers end in WriteAtomically, which builds a complete temp file before the target name is
 * touched. The only state kept between calls is the counter that makes temp names unique.
 */
#include "engine/files/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>

#include "engine/log/Log.h"

namespace engine::files {
namespace fs = std::filesystem;

namespace {

void LogFailure(std::string_view action, const fs::path& path, const std::string& reason) {
    LogError("Files: could not " + std::string(action) + " '" + path.string() + "': " + reason);
}

// Call this straight after the failing call, since a later library call may overwrite errno.
std::string ErrnoText() { return std::strerror(errno); }

template <class Container>
std::optional<Container> ReadAll(const fs::path& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) {
        LogWarning("Files: no file at '" + path.string() + "'");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        LogFailure("open", path, ErrnoText());
        return std::nullopt;
    }
    Container content;
    char buffer[64 * 1024];
    // The last read usually comes up short and sets the fail bit, so gcount() is checked to keep
    // that tail. A file of 200000 bytes takes three full reads of 65536 and one of 3392.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        content.insert(content.end(), buffer, buffer + in.gcount());
    }
    // Reaching the end also sets the fail bit, so only bad() tells a real read error from a normal
    // finish.
    if (in.bad()) {
        LogFailure("read", path, ErrnoText());
        return std::nullopt;
    }
    return content;
}

// write() may take fewer bytes than asked: if 4 of 10 are accepted, the loop goes on with the
// remaining 6. On false, errno still holds the cause for the caller; size 0 succeeds without a
// call.
bool WriteFully(int descriptor, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(descriptor, data, size);
        if (written < 0) {
            // A signal interrupted the call before anything was written, so the same bytes are
            // tried again.
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// Makes the rename itself durable; failure here only weakens crash safety, so it is not an error.
void SyncFolder(const fs::path& folder) {
    // A bare file name has an empty parent path, which here means the current folder.
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

bool WriteAtomically(const fs::path& path, const char* data, size_t size) {
    if (path.empty() || !path.has_filename()) {
        LogError("Files: refused to write an empty file name");
        return false;
    }
    // Unique per process and call, so two writers of the same file never share a temp file.
    static std::atomic<unsigned> counter{0};
    // Appending with += keeps the temp file in the target's folder, and so on the same file
    // system, which rename() needs. In process 4321 the first temp for "save.json" is
    // "save.json.tmp-4321-0".
    fs::path temp = path;
    temp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);

    // O_EXCL refuses a name that already exists. The early return below therefore skips the
    // unlink: that file was not created by this call.
    const int descriptor = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        LogFailure("create", temp, ErrnoText());
        return false;
    }
    bool ok = WriteFully(descriptor, data, size);
    // The text is taken now because close() and unlink() below can change errno.
    std::string reason = ok ? "" : ErrnoText();
    // The data must reach the disk before the rename; otherwise a crash could leave the target
    // name on a file with missing contents.
    if (ok && ::fsync(descriptor) != 0) {
        ok = false;
        reason = ErrnoText();
    }
    // The descriptor is closed on failure too, but a close error counts only when nothing failed
    // earlier, so the first reason is the one logged.
    if (::close(descriptor) != 0 && ok) {
        ok = false;
        reason = ErrnoText();
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        reason = ErrnoText();
    }
    if (!ok) {
        ::unlink(temp.c_str());
        LogFailure("write", path, reason);
        return false;
    }
    SyncFolder(path.parent_path());
    return true;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The lambda takes unsigned char because tolower() is undefined for negative values other than
    // EOF, which a plain char above 127 can be.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ReadAllBytes(const fs::path& path) {
    return ReadAll<std::vector<std::uint8_t>>(path);
}

std::optional<std::string> ReadAllText(const fs::path& path) { return ReadAll<std::string>(path); }

bool WriteAllBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    return WriteAtomically(path, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

bool WriteAllText(const fs::path& path, std::string_view text) {
    return WriteAtomically(path, text.data(), text.size());
}

bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool Delete(const fs::path& path) {
    std::error_code error;
    // symlink_status looks at a link itself, not its target, so a link to a folder is removed here
    // as a link and the folder stays.
    const fs::file_status status = fs::symlink_status(path, error);
    if (!fs::exists(status)) return true;
    if (fs::is_directory(status)) {
        LogError("Files: refused to delete folder '" + path.string() + "' as a file");
        return false;
    }
    // remove() returns false without an error if the file vanished after the status check, and
    // that still counts as deleted.
    if (!fs::remove(path, error) && error) {
        LogFailure("delete", path, error.message());
        return false;
    }
    return true;
}

bool DirectoryExists(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

bool CreateDirectories(const fs::path& path) {
    std::error_code error;
    fs::create_directories(path, error);
    // create_directories() returns false for a folder that was already there, so the result is
    // judged by whether the folder exists now.
    if (fs::is_directory(path)) return true;
    LogFailure("create folder", path, error ? error.message() : "a file is in the way");
    return false;
}

bool DeleteDirectory(const fs::path& path) {
    std::error_code error;
    // As links are not followed, a link to a folder is refused below and its target's contents are
    // left alone.
    const fs::file_status status = fs::symlink_status(path, error);
    if (!fs::exists(status)) return true;
    if (!fs::is_directory(status)) {
        LogError("Files: refused to delete '" + path.string() + "' as a folder: it is not one");
        return false;
    }
    fs::remove_all(path, error);
    if (error) {
        LogFailure("delete folder", path, error.message());
        return false;
    }
    return true;
}

std::vector<fs::path> ListFiles(const fs::path& dir, std::string_view extensionFilter) {
    std::vector<fs::path> found;
    std::error_code error;
    if (!fs::is_directory(dir, error)) {
        LogWarning("Files: no folder at '" + dir.string() + "'");
        return found;
    }
    std::string wanted = Lower(extensionFilter);
    // "txt" becomes ".txt", because extension() returns the dot as well.
    if (!wanted.empty() && wanted.front() != '.') wanted.insert(wanted.begin(), '.');

    fs::directory_iterator it(dir, error), end;
    for (; !error && it != end; it.increment(error)) {
        // A separate error code lets one unreadable entry be skipped; sharing the loop's code
        // would end the listing there.
        std::error_code statusError;
        if (!it->is_regular_file(statusError)) continue;
        // Only the last extension counts: "a.tar.gz" matches ".gz" but not ".tar.gz".
        if (!wanted.empty() && Lower(it->path().extension().string()) != wanted) continue;
        found.push_back(it->path());
    }
    // Entries found before the failure are still sorted and returned.
    if (error) LogFailure("list", dir, error.message());
    // Directory iteration has no set order. Names compare by character code, so "B.txt" comes
    // before "a.txt".
    std::sort(found.begin(), found.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); });
    return found;
}

std::optional<std::int64_t> LastWriteTimeUnix(const fs::path& path) {
    struct stat info {};
    // stat() counts from the Unix epoch, whereas the epoch of the std::filesystem file clock is
    // left to the implementation. Links are followed to their target.
    if (::stat(path.c_str(), &info) != 0) {
        LogWarning("Files: no modification time for '" + path.string() + "': " + ErrnoText());
        return std::nullopt;
    }
    return static_cast<std::int64_t>(info.st_mtime);
}

}  // namespace engine::files
