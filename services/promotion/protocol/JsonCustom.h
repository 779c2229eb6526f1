#pragma once
// JSON writing and reading of the promotion records. Writing is compact (no white space between
// tokens), fields in declaration order, base fields first, decimal texts as JSON strings. Reading
// takes any text: keys a record does not declare are ignored, missing keys and keys of another
// JSON type keep the field's default; text that is not a JSON object fails with an error line.
// These are plain functions of text so they can be fuzzed.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/promotion/protocol/PromotRecords.h"

namespace PromotSystem {

class JsonCustom {
public:
    static std::string ToJson(const PromotRequestBodyGameKey& body);
    static std::string ToJson(const PromotRequestBodyResourceType& body);
    static std::string ToJson(const PromotRequestBodyResourceTypeAndPage& body);
    static std::string ToJson(const PromotRequestBodyGameResourceList& body);
    static std::string ToJson(const PromotEventBodyClientDevice& body);
    static std::string ToJson(const PromotEventBodyDeviceAndPromotIds& body);

    // One of the reply records; on failure the error line
    // "JsonTo " + type name + " Error:" + json + " -> Exception:" + reason, and nothing.
    template <class T>
    static std::optional<T> ToObject(std::string_view json, bool& successFlag);
    template <class T>
    static std::optional<T> ToObject(std::string_view json) {
        bool ignored = false;
        return ToObject<T>(json, ignored);
    }

    static std::vector<std::string> EnumIntToString(const std::vector<PromotResourceType>& types);
};

}  // namespace PromotSystem
