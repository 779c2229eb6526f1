/*
 * Handles the picture files: where they lie, how they are named, how they are written and how they
 * are found again. GetFullFileName and IsScreenshotFileName must agree on the name pattern, or
 * saved pictures would not be listed. The folder is worked out once and then reused by both saving
 * and listing. Writing returns a record in every case; one without a path means that nothing was
 * saved.
 */
#include "gallery/MobileScreenshotManager.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <filesystem>
#include <regex>
#include <system_error>

#include "engine/app/Application.h"
#include "engine/files/Files.h"
#include "engine/log/Log.h"

namespace {

std::string Lowercase(std::string text) {
    // The unsigned char parameter matters: tolower is undefined for negative values, which plain
    // char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool EndsWith(const std::string& text, const std::string& end) {
    // The size test comes first because the unsigned subtraction would wrap for a shorter text.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Makes the folder and lists it once; the message of the first failure, empty when both work.
std::string AccessFailure(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // An existing folder makes create_directories return false without an error, so the error code
    // is tested and not the result.
    if (error) return error.message();
    std::filesystem::directory_iterator listing(folder, error);
    return error ? error.message() : std::string();
}

}  // namespace

const std::vector<std::string> MobileScreenshotManager::invalidCharList = {"\\", "/", ":", "*", "?",
                                                                          "\"", "|", "<", ">"};

std::string MobileScreenshotManager::FolderSeparatedStr(const std::string& path) {
    // One forward slash anywhere decides for "/"; "C:\data" gives "\", and so does a path with no
    // separator at all.
    const std::string judged = path.empty() ? engine::Application::persistentDataPath().generic_string() : path;
    return judged.find('/') != std::string::npos ? "/" : "\\";
}

std::string MobileScreenshotManager::RemoveInvlidFileNameChar(std::string filename) {
    for (const std::string& invalid : invalidCharList) {
        // The search goes on at the same place after an erase, because the next character has
        // moved there: "a::b" becomes "ab".
        for (size_t at = filename.find(invalid); at != std::string::npos; at = filename.find(invalid, at))
            filename.erase(at, invalid.size());
    }
    return filename;
}

std::string MobileScreenshotManager::GetScreenshotFolder() {
    // The stored path ends with a separator, and callers append file names to it directly.
    if (!targetSaveFolderPath.empty()) return targetSaveFolderPath;
    std::string base = engine::Application::persistentDataPath().generic_string();
    const std::string separator = FolderSeparatedStr(base);
    if (!EndsWith(base, separator)) base += separator;
    std::string folder = base + kScreenshotsFolderName + separator;
    // The product name only ever adds a folder; one that cleans down to nothing or to a step
    // upwards would otherwise put the pictures beside other stored files.
    const std::string product = RemoveInvlidFileNameChar(engine::Application::productName);
    if (!product.empty() && product != "." && product != "..") folder += product + separator;
    // A failure is logged but the path is still kept and returned; TextureToFile tries to make the
    // folder again when it writes.
    const std::string failure = AccessFailure(folder);
    if (!failure.empty())
        engine::LogError("ScreenShot --> Save Folder:" + folder + " Access Denied! --> " + failure);
    engine::Log("ScreenShot Folder: " + folder);
    targetSaveFolderPath = folder;
    return folder;
}

std::string MobileScreenshotManager::GetFullFileName(const std::string& formatStr) {
    const std::string format = Lowercase(formatStr);
    // An empty format and "jpg" or ".jpg" in any case give jpg; everything else, "jpeg" included,
    // gives png.
    std::string extension = format.empty() || format == "jpg" || format == ".jpg" ? "jpg" : "png";
    extension = "." + extension;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    // tm_year counts from 1900 and tm_mon from 0. The zero padding gives 14 digits, with 5 March
    // as 0305, so sorting names as text also sorts them by time.
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d%02d%02d%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return GetScreenshotFolder() + stamp + extension;
}

std::shared_ptr<ScreenshotData> MobileScreenshotManager::TextureToFile(const std::shared_ptr<engine::Texture2D>& tex,
                                                                       const std::string& path) {
    auto record = std::make_shared<ScreenshotData>();
    if (path.empty()) {
        engine::Log("invalid file path");
        return record;
    }
    if (!tex || tex->width <= 0 || tex->height <= 0) {
        engine::LogError("Screenshot has no picture to write: " + path);
        return record;
    }
    const std::filesystem::path file(path);
    // Names are exact to the second, so a second picture within the same second finds the first
    // one's file here and replaces it.
    if (engine::files::Exists(file) && !engine::files::Delete(file)) {
        engine::LogError("Screenshot cannot replace " + path);
        return record;
    }
    const bool png = Lowercase(file.extension().string()) == ".png";
    const std::vector<std::uint8_t> bytes = png ? tex->EncodeToPNG() : tex->EncodeToJPG(100);
    if (bytes.empty()) {
        engine::LogError("Screenshot does not encode: " + path);
        return record;
    }
    if (file.has_parent_path() && !engine::files::CreateDirectories(file.parent_path())) {
        engine::LogError("Screenshot folder cannot be made: " + file.parent_path().string());
        return record;
    }
    if (!engine::files::WriteAllBytes(file, bytes)) {
        engine::LogError("Screenshot cannot be written: " + path);
        return record;
    }
    engine::Log("Save Screenshot " + path);
    // Filled in only after the write succeeded, so a path in the record stands for a written file.
    record->path = path;
    record->tex = tex;
    return record;
}

bool MobileScreenshotManager::IsScreenshotFileName(const std::string& fileName) {
    // Fourteen digits and the extension must make up the whole name: "notes.png" is left out,
    // while upper-case ".JPG" is accepted. The pattern is compiled once.
    static const std::regex pattern(R"(^\d{14}\.(jpg|png)$)", std::regex::icase);
    return std::regex_match(fileName, pattern);
}

std::vector<std::string> MobileScreenshotManager::LoadScreenshotPaths() {
    const std::string folder = GetScreenshotFolder();
    std::vector<std::string> paths;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::filesystem::directory_iterator entry(folder, error);
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        // A file that cannot be examined is skipped alone: continue still runs increment, which
        // resets the error when it succeeds.
        if (!entry->is_regular_file(error) || error) continue;
        const std::string name = entry->path().filename().string();
        // Joined just as GetFullFileName does it, so Show can match these paths with those in the
        // records.
        if (IsScreenshotFileName(name)) paths.push_back(folder + name);
    }
    if (error) engine::LogError("Search screenshots path error :" + error.message());
    // Descending names put the newest picture at index 0.
    std::sort(paths.begin(), paths.end(), std::greater<>());
    return paths;
}
