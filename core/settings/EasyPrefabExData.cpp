/*
 * Applies name / type / value texts to the registered fields of the same name, and turns
 * enumerations into text and back. SetExData sends the entries to ApplyEntry, which finds the
 * field through the type information, maps the type text to a field kind, parses the value into
 * JSON and lets the field read it. The value is parsed completely before the field is touched, so
 * a text that does not parse leaves the old value in place. Enumeration entries are passed over;
 * subclasses can read them with GetEnumValue.
 */
#include "core/settings/EasyPrefabExData.h"

#include <cctype>
#include <charconv>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"

namespace {

std::string_view Trim(std::string_view text) {
    // isspace is undefined for negative values, which a plain char can hold, hence the cast.
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// The field kind a setting's type text needs, and whether it is a list.
struct SettingKind {
    engine::FieldKind kind;
    bool list;
};

// "List.System.Int32" loses its 5-character prefix and gives Int with list set.
std::optional<SettingKind> KindOf(std::string_view type) {
    bool list = type.rfind("List.", 0) == 0;
    if (list) type.remove_prefix(5);
    if (type == "System.Boolean") return SettingKind{engine::FieldKind::Bool, list};
    if (type == "System.Int32") return SettingKind{engine::FieldKind::Int, list};
    if (type == "System.Single") return SettingKind{engine::FieldKind::Float, list};
    if (type == "System.String" && !list) return SettingKind{engine::FieldKind::String, false};
    return std::nullopt;  // enumerations, text lists and anything else are not the base's to apply
}

std::optional<engine::Json> ParseScalar(engine::FieldKind kind, std::string_view text) {
    switch (kind) {
        case engine::FieldKind::Bool:
            if (auto v = EasyPrefabExData::ParseBool(text)) return engine::Json(*v);
            return std::nullopt;
        case engine::FieldKind::Int:
            if (auto v = EasyPrefabExData::ParseInt(text)) return engine::Json(*v);
            return std::nullopt;
        case engine::FieldKind::Float:
            if (auto v = EasyPrefabExData::ParseFloat(text)) return engine::Json(*v);
            return std::nullopt;
        default:
            return engine::Json(std::string(text));
    }
}

}  // namespace

// Clearing first keeps a repeated export from listing the settings twice.
void EasyPrefabExData::GetExData() { dataList.clear(); }

void EasyPrefabExData::SetExData(const std::vector<EasyPrefabsStringData>& list) {
    // A copy: a subclass may pass its own dataList, which applying may change.
    std::vector<EasyPrefabsStringData> entries = list;
    // A failed entry does not stop the rest, and of two entries for one field the later wins.
    for (const EasyPrefabsStringData& entry : entries) ApplyEntry(entry);
}

void EasyPrefabExData::ApplyEntry(const EasyPrefabsStringData& entry) {
    const std::string& objectName = gameObject()->name;
    const engine::TypeInfo* type = GetTypeInfo();
    const engine::TypeInfo* owner = nullptr;
    const engine::FieldInfo* field = type ? type->FindField(entry.Name, &owner) : nullptr;
    if (!field || !owner || !owner->fromComponent) {
        engine::Log(objectName + " didn't have a field :(" + entry.Name + ")");
        return;
    }
    std::optional<SettingKind> kind = KindOf(entry.type);
    // No kind means the entry is not the base's to apply, so it is skipped without a log line.
    if (!kind) return;

    auto fail = [&] {
        engine::LogError(objectName + " -> Field Name " + entry.Name + " Set Value Error  -> type " + entry.type +
                         " ->value  " + entry.value);
    };
    // The type text must match the registered kind exactly; an integer entry is not widened into a
    // float field.
    bool fits = kind->list ? field->kind == engine::FieldKind::List && field->elementKind == kind->kind
                           : field->kind == kind->kind;
    if (!fits) return fail();

    engine::Json value;
    if (kind->list) {
        value = engine::Json::array();
        // SplitItems returns one empty item for an empty text, which ParseInt and ParseBool
        // refuse, so the empty list is handled apart.
        if (!entry.value.empty())
            for (std::string_view item : SplitItems(entry.value)) {
                std::optional<engine::Json> parsed = ParseScalar(kind->kind, Trim(item));
                // One bad item drops the whole list: "1,x,3" for an integer list fails at "x" and
                // the field stays as it was.
                if (!parsed) return fail();
                value.push_back(std::move(*parsed));
            }
    } else {
        std::optional<engine::Json> parsed =
            ParseScalar(kind->kind, kind->kind == engine::FieldKind::String ? entry.value : Trim(entry.value));
        if (!parsed) return fail();
        value = std::move(*parsed);
    }
    engine::ReadContext context;
    context.path = objectName + "." + entry.Name;
    // The field may belong to a base of the component's type, so fromComponent turns this into the
    // pointer the field expects.
    if (!field->read(owner->fromComponent(this), value, context)) fail();
}

// Takes the "True" and "False" that ValueText writes, in any letter case; "1" or "yes" gives
// nothing.
std::optional<bool> EasyPrefabExData::ParseBool(std::string_view text) {
    text = Trim(text);
    auto equalsIgnoringCase = [&](std::string_view word) {
        if (text.size() != word.size()) return false;
        for (size_t i = 0; i < word.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
        return true;
    };
    if (equalsIgnoringCase("true")) return true;
    if (equalsIgnoringCase("false")) return false;
    return std::nullopt;
}

// The whole text must be one int. "+12" gives 12, with the plus removed here because from_chars
// does not take one. "12a" stops before the end and "3000000000" overflows a 32-bit int, so both
// give nothing.
std::optional<int> EasyPrefabExData::ParseInt(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

// Returns views into the caller's text, which must outlive them. "1, 2,," gives "1", "2" and two
// empty items, since a trailing comma opens one more item.
std::vector<std::string_view> EasyPrefabExData::SplitItems(std::string_view text) {
    std::vector<std::string_view> items;
    while (true) {
        size_t comma = text.find(',');
        items.push_back(Trim(text.substr(0, comma)));
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return items;
}

std::string EasyPrefabExData::EnumTypeText(const std::type_info& type) {
    std::string name = engine::ReadableTypeName(type);
    const std::string anonymous = "(anonymous namespace)::";
    // This prefix goes first; its own "::" would otherwise become a "+" below.
    for (size_t at = name.find(anonymous); at != std::string::npos; at = name.find(anonymous))
        name.erase(at, anonymous.size());
    for (size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at + 1)) name.replace(at, 2, "+");
    return name;
}

// A value without a registered name is written as its number, with a warning, so the export still
// completes.
std::string EasyPrefabExData::EnumValueText(const std::type_info& type, int value) {
    if (const engine::EnumTable* table = engine::FindEnumTable(type))
        if (const std::string* name = table->NameOf(value)) return *name;
    engine::LogWarning("EasyPrefabExData: " + EnumTypeText(type) + " has no registered name for " +
                       std::to_string(value));
    return std::to_string(value);
}

// value is written only on success. An enumeration without a table ends in the same error as an
// unknown name.
bool EasyPrefabExData::EnumValueOf(const std::type_info& type, std::string_view text, int& value) {
    const engine::EnumTable* table = engine::FindEnumTable(type);
    const int* found = table ? table->ValueOf(Trim(text)) : nullptr;
    if (!found) {
        engine::LogError("Parse Error:" + std::string(text) + " is not a value of " + EnumTypeText(type));
        return false;
    }
    value = *found;
    return true;
}

void EasyPrefabExData::Describe(engine::TypeBuilder<EasyPrefabExData>& t) {
    t.Base<engine::Script>();
    // ApplyEntry looks settings up among the registered fields, so a subclass must register a
    // setting under the name it gives RegisterValue for the base to apply it.
    t.Field("dataList", &EasyPrefabExData::dataList);
}
