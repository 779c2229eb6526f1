#pragma once
// The promotion cache: one folder ("cachePromot/") shared by the maker's games on the device, so
// a file fetched by one game is found by the others. File names come from server fields and are
// cleaned before use (see CacheFileName); every path is checked to stay inside the folder, and the
// trim only ever deletes files named in the cache's own pattern.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "services/promotion/protocol/PromotRecords.h"

namespace PromotSystem {

class PromotCache {
public:
    static constexpr std::string_view filePathHead = "file:///";
    static constexpr std::string_view kSharedFolderName = "cachePromot";

    // Chosen on first use: the shared folder beside the game's own cache folder, or the game's
    // own cache folder when the shared one can't be made or listed. Both end with "/".
    static const std::string& CachesDir();
    static const std::string& SelfCacheDir();
    // Chooses again with these folders (tests, and a developer page pointing elsewhere).
    static void UseFolders(const std::filesystem::path& shared, const std::filesystem::path& self);
    // Drops the choice, so the next use chooses the default folders again (tests that pointed
    // the cache at a folder they remove).
    static void ForgetFolders();

    // decimal(type) + "_" + id + extension, from the record, with only [A-Za-z0-9_-] kept in the
    // id and a short alphanumeric extension; empty when nothing usable is left.
    static std::string CacheFileName(const PromotResponseBodyResourceInfo& info);
    // Whether a file name is one this cache writes (the trim deletes nothing else).
    static bool IsCacheFileName(std::string_view fileName);

    // CachesDir + fileName; empty when the name would leave the folder.
    static std::string GetCacheFullPath(std::string_view fileName);
    static std::string SaveFileToCachesDir(std::string_view fileName, const std::vector<std::uint8_t>& data,
                                           bool overrideFile);
    static bool CheckCachesDirFileExit(std::string_view fileName);
    static std::string CheckCachesDirFileExitPath(std::string_view fileName);
    static bool DeleteCachesDirFile(std::string_view fileName);
    // Keeps the newest maxVideoCount "4_" files and the newest maxImageCount others of the
    // cache's own files, by last write time; a limit of 0 or less keeps all of that group.
    static void ClaimCachesDirFiles(int maxVideoCount, int maxImageCount);

    // "file:///..." for a cached file's full path, with characters outside URL use escaped.
    static std::string FileUrl(const std::string& fullPath);
};

}  // namespace PromotSystem
