#pragma once
// Base of every component whose settings are written out as name / type / value texts and set
// back from them (mission nodes, star-task detectors). Subclasses list their settings in
// GetExData through RegisterValue and RegisterListValue, in a fixed order; SetExData applies
// flags, integers, reals, texts and their lists to the fields of the same name and leaves
// enumerations to the subclass.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "core/settings/EasyPrefabsStringData.h"
#include "core/helpers/FloatText.h"
#include "engine/core/Script.h"

class EasyPrefabExData : public engine::Script {
public:
    std::vector<EasyPrefabsStringData> dataList;

    // The base starts a fresh list; subclasses call it first, then register their settings.
    virtual void GetExData();
    // Applies every entry in order; subclasses call it, then apply what it leaves alone.
    virtual void SetExData(const std::vector<EasyPrefabsStringData>& list);

    template <class T>
    void RegisterValue(const T& value, const std::string& name) {
        dataList.push_back({name, TypeText<T>(), ValueText(value)});
    }
    void RegisterValue(const char* value, const std::string& name) { RegisterValue(std::string(value), name); }

    template <class T>
    void RegisterListValue(const std::vector<T>& list, const std::string& name) {
        dataList.push_back({name, "List." + TypeText<T>(), ListToString(list)});
    }

    // The enumerator named by the text; nothing, with an error line, when there is none.
    template <class E>
        requires std::is_enum_v<E>
    static std::optional<E> GetEnumValue(std::string_view text) {
        int value = 0;
        if (!EnumValueOf(typeid(E), text, value)) return std::nullopt;
        return static_cast<E>(value);
    }

    // Items split at ",", each trimmed and parsed; an empty text is an empty list. Nothing when an
    // item does not parse.
    template <class T>
    static std::optional<std::vector<T>> StringToList(std::string_view text,
                                                      const std::function<std::optional<T>(std::string_view)>& parse) {
        std::vector<T> items;
        if (text.empty()) return items;
        for (std::string_view item : SplitItems(text)) {
            std::optional<T> parsed = parse(item);
            if (!parsed) return std::nullopt;
            items.push_back(*parsed);
        }
        return items;
    }
    template <class T>
    static std::string ListToString(const std::vector<T>& list) {
        std::string text;
        for (size_t i = 0; i < list.size(); ++i) {
            if (i) text += ",";
            text += ValueText(static_cast<const T&>(list[i]));
        }
        return text;
    }

    // The type texts and value texts of the kinds a setting can have.
    template <class T>
    static std::string TypeText() {
        if constexpr (std::is_same_v<T, bool>) return "System.Boolean";
        else if constexpr (std::is_same_v<T, int>) return "System.Int32";
        else if constexpr (std::is_same_v<T, float>) return "System.Single";
        else if constexpr (std::is_same_v<T, std::string>) return "System.String";
        else if constexpr (std::is_enum_v<T>) return EnumTypeText(typeid(T));
        else static_assert(sizeof(T) == 0, "settings are flags, integers, reals, texts or enumerations");
    }
    template <class T>
    static std::string ValueText(const T& value) {
        if constexpr (std::is_same_v<T, bool>) return value ? "True" : "False";
        else if constexpr (std::is_same_v<T, int>) return std::to_string(value);
        else if constexpr (std::is_same_v<T, float>) return FloatText::Format(value);
        else if constexpr (std::is_same_v<T, std::string>) return value;
        else if constexpr (std::is_enum_v<T>) return EnumValueText(typeid(T), static_cast<int>(value));
        else static_assert(sizeof(T) == 0, "settings are flags, integers, reals, texts or enumerations");
    }

    static std::optional<bool> ParseBool(std::string_view text);
    static std::optional<int> ParseInt(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text) { return FloatText::Parse(text); }

    static void Describe(engine::TypeBuilder<EasyPrefabExData>& t);

private:
    static std::vector<std::string_view> SplitItems(std::string_view text);
    // Nested enumerations read "Outer+Inner".
    static std::string EnumTypeText(const std::type_info& type);
    static std::string EnumValueText(const std::type_info& type, int value);
    static bool EnumValueOf(const std::type_info& type, std::string_view text, int& value);
    void ApplyEntry(const EasyPrefabsStringData& entry);
};
