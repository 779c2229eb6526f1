/*
 * Keeps downloaded promotion files in one folder on disk. The folder is chosen on first use and
 * remembered in a function-local static, which later calls read and change without a lock. A
 * resource record becomes a file name in CacheFileName, and saving, finding and deleting then turn
 * that name into a path through GetCacheFullPath, which refuses names that would leave the folder.
 * Trimming lists the folder, picks out names of the form CacheFileName produces, and deletes the
 * oldest beyond each limit.
 */
#include "services/promotion/cache/PromotCache.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <optional>

#include "engine/app/Application.h"
#include "engine/files/Files.h"
#include "services/promotion/protocol/PromotDebug.h"

namespace PromotSystem {
namespace {

// With at most 10 type digits, an underscore, 64 id characters and a 64-character tail, a name
// stays within 139 characters, below the usual 255 limit of file systems.
constexpr size_t kMaxIdLength = 64;
constexpr size_t kMaxExtensionLength = 8;

struct Folders {
    std::string caches;
    std::string self;
    bool chosen = false;
};

Folders& State() {
    static Folders folders;
    return folders;
}

// GetCacheFullPath joins folder and name by plain concatenation, so the folder text must end with
// a slash.
std::string WithSlash(const std::filesystem::path& path) {
    std::string text = path.string();
    if (text.empty() || text.back() != '/') text.push_back('/');
    return text;
}

// The cast matters: isalnum is undefined for negative values, which bytes above 127 become where
// char is signed.
bool IsIdChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
}
bool IsAlnum(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

// Skips characters that are not allowed and goes on, so "a/b c" gives "abc" with IsIdChar. The
// limit counts kept characters, not those read.
std::string Keep(std::string_view text, bool (*allowed)(char), size_t limit) {
    std::string out;
    for (char c : text) {
        if (out.size() >= limit) break;
        if (allowed(c)) out.push_back(c);
    }
    return out;
}

void Choose(const std::filesystem::path& shared, const std::filesystem::path& self) {
    Folders& folders = State();
    folders.self = WithSlash(self);
    folders.caches = WithSlash(shared);
    // The error_code overloads report failure without throwing, so a folder that cannot be made
    // leads to the fallback below.
    std::error_code error;
    std::filesystem::create_directories(shared, error);
    bool usable = !error && std::filesystem::is_directory(shared, error);
    if (usable) {
        // An existing directory may still be unreadable; opening a listing proves that
        // ClaimCachesDirFiles will be able to read it.
        std::filesystem::directory_iterator listing(shared, error);  // the access test
        usable = !error;
    }
    if (!usable) {
        PromotDebug::LogError("PromotCache --> Common CacheFolder:" + folders.caches +
                              " Access Denied! --> Use Self Cache Folder:" + folders.self);
        // From here both folders are the same, and the shared one is not tried again until
        // UseFolders or ForgetFolders is called.
        folders.caches = folders.self;
        std::filesystem::create_directories(self, error);
    }
    folders.chosen = true;
    PromotDebug::PrintMessage("PromotCache.CachesDir:" + folders.caches);
}

void ChooseOnce() {
    if (State().chosen) return;
    // The path should have no trailing slash: "/u/cache/game" has the parent "/u/cache", but
    // "/u/cache/game/" would only lose its slash and put the shared folder inside the game's own.
    const std::filesystem::path self = engine::Application::temporaryCachePath();
    // The game's cache folder sits in the user's cache root; the maker's games share a folder
    // there, as they share one at the root of a phone's storage.
    Choose(self.parent_path() / std::string(PromotCache::kSharedFolderName), self);
}

std::string AccessTimeText(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return "?";
    char buffer[64];
    std::tm local{};
    localtime_r(&info.st_atime, &local);
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S", &local);
    return buffer;
}

struct CachedFile {
    std::filesystem::path path;
    std::int64_t writeTime = 0;
};

// Deletes the oldest files beyond the limit. A limit of 0 or less turns trimming off; it does not
// empty the group.
void TrimGroup(std::vector<CachedFile>& files, int limit) {
    if (limit <= 0 || files.size() <= static_cast<size_t>(limit)) return;
    std::stable_sort(files.begin(), files.end(),
                     [](const CachedFile& a, const CachedFile& b) { return a.writeTime > b.writeTime; });
    // The test compares before it decrements: with 203 files and a limit of 200 it visits indexes
    // 202, 201 and 200, oldest first, then stops.
    for (size_t i = files.size(); i-- > static_cast<size_t>(limit);) {
        // Read before the delete, since the file's times are gone afterwards; used only for the
        // log.
        const std::string accessed = AccessTimeText(files[i].path);
        if (engine::files::Delete(files[i].path))
            PromotDebug::PrintMessage("Delete Cache File" + files[i].path.filename().string() + " -> " +
                                      accessed);
    }
}

}  // namespace

// The reference points into the shared state, so its text changes if UseFolders or ForgetFolders
// runs later.
const std::string& PromotCache::CachesDir() {
    ChooseOnce();
    return State().caches;
}

const std::string& PromotCache::SelfCacheDir() {
    ChooseOnce();
    return State().self;
}

void PromotCache::UseFolders(const std::filesystem::path& shared, const std::filesystem::path& self) {
    Choose(shared, self);
}

void PromotCache::ForgetFolders() { State() = Folders{}; }

// Type 4, id "ab12" and name "clip.mp4" give "4_ab12.mp4"; a name without a dot is appended whole,
// giving "4_ab12clip". An empty result means no usable name could be made.
std::string PromotCache::CacheFileName(const PromotResponseBodyResourceInfo& info) {
    const std::string id = Keep(info.resource_id, &IsIdChar, kMaxIdLength);
    std::string tail;
    const auto dot = info.name.rfind('.');
    if (dot == std::string::npos) {
        tail = Keep(info.name, &IsIdChar, kMaxIdLength);
    } else {
        const std::string extension =
            Keep(std::string_view(info.name).substr(dot + 1), &IsAlnum, kMaxExtensionLength);
        if (!extension.empty()) tail = "." + extension;
    }
    if (id.empty() && tail.empty()) return {};
    const int type = static_cast<int>(info.resource_type);
    // A negative type would put a minus sign first, which IsCacheFileName does not accept.
    if (type < 0) return {};
    return std::to_string(type) + "_" + id + tail;
}

// Must stay in step with CacheFileName, or trimming will pass over the cache's own files.
// "4_ab12.mp4" passes; "notes.txt" fails for lack of leading digits, and "4_a.b.mp4" because its
// extension is read from the first dot.
bool PromotCache::IsCacheFileName(std::string_view name) {
    size_t i = 0;
    while (i < name.size() && std::isdigit(static_cast<unsigned char>(name[i]))) ++i;
    if (i == 0 || i >= name.size() || name[i] != '_') return false;
    ++i;
    const size_t dot = name.find('.', i);
    const std::string_view stem =
        name.substr(i, dot == std::string_view::npos ? std::string_view::npos : dot - i);
    // An empty stem passes here, since a record without an id can give "4_.mp4"; without an
    // extension the next line rejects it.
    if (!std::all_of(stem.begin(), stem.end(), IsIdChar)) return false;
    if (dot == std::string_view::npos) return !stem.empty();
    const std::string_view extension = name.substr(dot + 1);
    return !extension.empty() && extension.size() <= kMaxExtensionLength &&
           std::all_of(extension.begin(), extension.end(), IsAlnum);
}

// Returns an empty string for a refused name, and callers must test for it. The explicit length 3
// keeps the NUL character in the search set.
std::string PromotCache::GetCacheFullPath(std::string_view fileName) {
    // A name is one path segment directly inside the folder: no separators, no dot segments.
    if (fileName.empty() || fileName == "." || fileName == ".." ||
        fileName.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos)
        return {};
    return CachesDir() + std::string(fileName);
}

std::string PromotCache::SaveFileToCachesDir(std::string_view fileName, const std::vector<std::uint8_t>& data,
                                             bool overrideFile) {
    const std::string path = GetCacheFullPath(fileName);
    if (path.empty()) {
        PromotDebug::LogError("SaveFileToCachesDir refused file name outside the cache:" +
                              std::string(fileName));
        return {};
    }
    // An existing file is kept as it is, without comparing its contents with data.
    if (!overrideFile && engine::files::Exists(path)) return path;
    if (!engine::files::WriteAllBytes(path, data)) {
        PromotDebug::LogError("SaveFileToCachesDir WriteAllBytes :" + path +
                              "-> bytes:" + std::to_string(data.size()) +
                              " ExceptionType IOException --> Error:write failed");
        return {};
    }
    return path;
}

bool PromotCache::CheckCachesDirFileExit(std::string_view fileName) {
    return !CheckCachesDirFileExitPath(fileName).empty();
}

std::string PromotCache::CheckCachesDirFileExitPath(std::string_view fileName) {
    const std::string path = GetCacheFullPath(fileName);
    if (path.empty()) return {};
    return engine::files::Exists(path) ? path : std::string();
}

bool PromotCache::DeleteCachesDirFile(std::string_view fileName) {
    const std::string path = GetCacheFullPath(fileName);
    return !path.empty() && engine::files::Delete(path);
}

void PromotCache::ClaimCachesDirFiles(int maxVideoCount, int maxImageCount) {
    std::vector<CachedFile> videos;
    std::vector<CachedFile> images;
    for (const auto& path : engine::files::ListFiles(CachesDir())) {
        const std::string name = path.filename().string();
        if (!IsCacheFileName(name)) continue;  // not ours: never counted, never deleted
        // A file whose time cannot be read counts as 0 and so sorts among the oldest. The prefix
        // test below is anchored at the start: "4_x" is a video, "14_x" is not.
        CachedFile file{path, engine::files::LastWriteTimeUnix(path).value_or(0)};
        (name.rfind("4_", 0) == 0 ? videos : images).push_back(std::move(file));
    }
    PromotDebug::PrintMessage("Video Count:" + std::to_string(videos.size()) +
                              " maxVideoCount:" + std::to_string(maxVideoCount));
    PromotDebug::PrintMessage("Image Count:" + std::to_string(images.size()) +
                              " maxImageCount:" + std::to_string(maxImageCount));
    // Each group has its own limit, so many images never push out a video.
    TrimGroup(videos, maxVideoCount);
    TrimGroup(images, maxImageCount);
}

// Percent-encodes bytes outside the listed set: a space, 0x20, becomes "%20" from its high and low
// four bits. "/a b/c.mp4" ends up as filePathHead followed by "a%20b/c.mp4".
std::string PromotCache::FileUrl(const std::string& fullPath) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string path;
    for (char c : fullPath) {
        // Unsigned, so that the shift gives 0 to 15 and stays inside kDigits for bytes above 127.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '/' || c == '_' || c == '-' || c == '.' || c == '~') {
            path.push_back(c);
        } else {
            path.push_back('%');
            path.push_back(kDigits[byte >> 4]);
            path.push_back(kDigits[byte & 15]);
        }
    }
    // filePathHead ends with the "/" that an absolute path starts with.
    if (!path.empty() && path.front() == '/') path.erase(0, 1);
    return std::string(filePathHead) + path;
}

}  // namespace PromotSystem
