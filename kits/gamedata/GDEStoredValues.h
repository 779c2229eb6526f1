#pragma once
// Single values of the player's progress in stored settings, under keys the records make from
// their key and field name. Flags are stored as the integers 1 and 0 and read back as true only
// for exactly 1. Colours are stored in their 8-bit form ("#RRGGBBAA"), so every colour read here
// comes back in steps of 1/255. Key lists are stored as keys joined by ",". A failure inside the
// store is logged and answered with the default; nothing is thrown to the caller.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace kits {

class GDEStoredValues {
public:
    static bool Has(std::string_view key);

    static int GetInt(std::string_view key, int defaultValue);
    static float GetFloat(std::string_view key, float defaultValue);
    static bool GetBool(std::string_view key, bool defaultValue);
    static std::string GetString(std::string_view key, std::string_view defaultValue);
    static engine::Color GetColor(std::string_view key, const engine::Color& defaultValue);
    // Nothing when no list is stored under the key.
    static std::optional<std::vector<std::string>> GetStringList(std::string_view key);

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetBool(std::string_view key, bool value);
    static void SetString(std::string_view key, std::string_view value);
    static void SetColor(std::string_view key, const engine::Color& value);
    static void SetStringList(std::string_view key, const std::vector<std::string>& values);

    // The stored text form of a colour and its reading; nothing for a text that is not one.
    static std::string ColorToText(const engine::Color& color);
    static std::optional<engine::Color> TextToColor(std::string_view text);
};

}  // namespace kits
