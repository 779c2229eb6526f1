#pragma once
// A drop-down list of strings: an element showing the value and, below (or above, left or right
// of) it, a list of options that unfolds and folds with a short scale, fade and arrow animation.
// While open, the list and a full-screen mask are lifted to the top of the root canvas so that
// nothing covers them. The value is one of the options or empty; changes are announced with the
// drop-down itself. Enumerations fill it with their names and read the value back.
#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Codec.h"
#include "ui/dropdown/DropDownItemElement.h"

namespace engine {
class Canvas;
class RectTransform;
class Transform;
}  // namespace engine

class DropDownItem : public engine::Script {
public:
    enum class DropDownDirction { Up = 0, Down = 1, Left = 2, Right = 3 };
    using ItemValueChangeEvent = engine::EventOf<DropDownItem*>;

    static inline const std::string emptyValue;   // no selection
    static constexpr float foldTweenTime = 0.5f;  // seconds per unit of change

    bool alignElementWithContent = true;
    bool AutoInit = false;
    float autoInitDelayTime = 0.0f;  // real time
    bool foldFlag = true;
    engine::Vector3 foldScale{1.0f, 0.0f, 1.0f};
    engine::Vector3 unfoldScale{1.0f, 1.0f, 1.0f};
    DropDownDirction direction = DropDownDirction::Down;
    engine::Vector3 foldArrowRotation{0.0f, 0.0f, 90.0f};
    engine::Vector3 unfoldArrowRotation{0.0f, 0.0f, 0.0f};
    engine::Ref<engine::RectTransform> foldArrowFlag;
    engine::Ref<DropDownItemElement> selectValue;
    engine::Ref<DropDownItemElement> itemTemplate;      // kept inactive
    engine::Ref<engine::RectTransform> itemButtonRoot;  // the list root that is scaled and faded
    engine::Ref<engine::RectTransform> menuBgMask;
    engine::Ref<engine::Transform> _menuRoot;  // lifted while open; the drop-down itself when unset
    engine::Vector3 offset;
    engine::Vector3 interval;
    std::vector<std::string> itemList;
    std::vector<engine::Ref<DropDownItemElement>> itemButtons;
    ItemValueChangeEvent ValueChangeEvent;
    engine::Ref<engine::Canvas> _rootCanvas;
    int oldSiblingIndex = -1;
    engine::Ref<engine::Transform> oldParent;
    std::string _value;

    const std::string& Value() const { return _value; }
    // Only an option or the empty value is accepted; a change is announced, then shown.
    void SetValue(const std::string& value);

    void Init();
    void Init(const std::vector<std::string>& targetList);
    void Init(const std::string& selectItem);
    // Rebuilds the options from a copy of the list, selects `selectItem` and ends folded.
    void Init(const std::vector<std::string>& targetList, const std::string& selectItem);
    static void Init(const std::vector<std::string>& targetList, const std::string& selectItem,
                     const std::vector<DropDownItem*>& items);
    static void AddListener(const std::function<void(DropDownItem*)>& callback,
                            const std::vector<DropDownItem*>& items);

    void ToggleFold();
    // true folds, false opens.
    void ToggleFold(bool flag);
    void OnElementToggle(DropDownItemElement* clickItem);
    void UpdateSizeInfo();
    void UpdateSizeInfo(DropDownDirction targetDirection);
    // Lifts the list to the top of the root canvas (true) or puts it back where it was taken from.
    void SetSortOrder(bool topFlag);

    // The enumeration's names in the order of their values (as registered with the engine).
    template <class E>
    static std::vector<std::string> GetEnumStringList();
    template <class E>
    void Init(E selectItem) {
        Init(GetEnumStringList<E>(), EnumName(selectItem));
    }
    template <class E>
    static void Init(E selectItem, const std::vector<DropDownItem*>& items) {
        Init(GetEnumStringList<E>(), EnumName(selectItem), items);
    }
    template <class E>
    static void Init(const std::vector<E>& targetList, E selectItem,
                     const std::vector<DropDownItem*>& items) {
        std::vector<std::string> names;
        for (E e : targetList) names.push_back(EnumName(e));
        Init(names, EnumName(selectItem), items);
    }
    // The value as a name of E (letter case counts); throws std::invalid_argument when it is none.
    template <class E>
    E GetEnumValue() const;
    // Stores the parsed value and returns true; else logs, leaves `target` alone and returns false.
    template <class E>
    bool TryGetEnumValue(E& target) const;

    void Start() override;

    static void Describe(engine::TypeBuilder<DropDownItem>& t);

private:
    // The value `value` turns into: itself when it is an option or empty, else empty (logged).
    std::string CheckTargetSelect(const std::string& value) const;
    void RefreshShownValue();
    engine::Transform* menuRoot() const;
    engine::Canvas* rootCanvas();
    void LogEnumParseFailure(const std::string& typeName, const std::string& message) const;
    template <class E>
    static std::string EnumName(E value);
    static std::string ShortTypeName(const std::type_info& type);

    bool lifted_ = false;
};

template <class E>
std::vector<std::string> DropDownItem::GetEnumStringList() {
    std::vector<std::pair<int, std::string>> byValue;
    if (const engine::EnumTable* table = engine::FindEnumTable(typeid(E)))
        for (const auto& [name, value] : table->entries) byValue.emplace_back(value, name);
    std::stable_sort(byValue.begin(), byValue.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> names;
    for (auto& entry : byValue) names.push_back(std::move(entry.second));
    return names;
}

template <class E>
std::string DropDownItem::EnumName(E value) {
    const engine::EnumTable* table = engine::FindEnumTable(typeid(E));
    const std::string* name = table ? table->NameOf(static_cast<int>(value)) : nullptr;
    return name ? *name : std::to_string(static_cast<int>(value));
}

template <class E>
E DropDownItem::GetEnumValue() const {
    const engine::EnumTable* table = engine::FindEnumTable(typeid(E));
    const int* raw = table ? table->ValueOf(_value) : nullptr;
    if (!raw) throw std::invalid_argument("Requested value '" + _value + "' was not found.");
    return static_cast<E>(*raw);
}

template <class E>
bool DropDownItem::TryGetEnumValue(E& target) const {
    try {
        target = GetEnumValue<E>();
        return true;
    } catch (const std::invalid_argument& e) {
        LogEnumParseFailure(ShortTypeName(typeid(E)), e.what());
        return false;
    }
}
