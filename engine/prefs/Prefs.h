#pragma once
// The player's stored settings and progress. Every set is durable when it returns (the game may be
// killed at any moment, there is no save step); changes that belong together go in a
// PrefsTransaction. A key holds one type; a get of another type, or of a missing key, answers the
// default. Main thread only.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/prefs/PrefsStore.h"

namespace engine {

class Prefs {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();  // nothing to do: every set is already on disk

    // Replaces the current store; null goes back to a fresh in-memory one.
    static void Use(std::unique_ptr<PrefsStore> store);
    // The SQLite store at the path (folders created as needed). A corrupt file is moved aside and
    // replaced; a file that cannot be used otherwise is left untouched and this answers an
    // in-memory store holding what could be read from it. Errors are logged.
    static std::unique_ptr<PrefsStore> OpenFile(const std::filesystem::path& file);
    static std::unique_ptr<PrefsStore> InMemory();
    // The current store; an in-memory one when none was set.
    static PrefsStore& Store();
};

}  // namespace engine
