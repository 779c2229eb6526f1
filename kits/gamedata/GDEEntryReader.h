#pragma once
// Typed reads of one field value of a record entry. A value of the wrong JSON type is reported
// with its record key and field name and leaves `out` as it was, so one bad field never stops
// the rest of a record from loading.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/reflect/Json.h"

namespace kits {

class GDEEntryReader {
public:
    // A whole JSON number within the 32-bit range (a float with no fraction counts).
    static bool ReadInt(const engine::Json& value, std::string_view key, std::string_view field, int& out);
    static bool ReadFloat(const engine::Json& value, std::string_view key, std::string_view field, float& out);
    static bool ReadBool(const engine::Json& value, std::string_view key, std::string_view field, bool& out);
    static bool ReadString(const engine::Json& value, std::string_view key, std::string_view field,
                           std::string& out);
    // An object of "r", "g", "b", "a" numbers; starts from opaque black, each member present
    // replaces its channel.
    static bool ReadColor(const engine::Json& value, std::string_view key, std::string_view field,
                          engine::Color& out);
    // A record reference: the referenced key as text; null reads as no reference (empty key).
    static bool ReadKey(const engine::Json& value, std::string_view key, std::string_view field, std::string& out);
    // A record list: an array of keys. Elements that are not texts are reported and left out.
    static bool ReadKeyList(const engine::Json& value, std::string_view key, std::string_view field,
                            std::vector<std::string>& out);

    static void ReportBadValue(std::string_view key, std::string_view field, std::string_view expected,
                               const engine::Json& found);
};

}  // namespace kits
