/*
 * Keeps a chosen index into options, mirrors that option on the caption, and opens and closes the
 * list to pick from. Show builds the list and the blocker; a choice in the list goes through
 * OnSelectItem to Set and then Hide, while the blocker calls Hide alone. list_ doubles as the open
 * flag, so it is set only once the list is complete and cleared by Hide. Set, the option methods
 * and Start all update the caption through RefreshShownValue.
 */
#include "engine/ui/widgets/Dropdown.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/serialize/AssetCodec.h"
#include "engine/serialize/Instantiate.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Toggle.h"

namespace engine {

namespace {
// Above every ordinary canvas; the blocker just below the list.
constexpr int kListSortingOrder = 30000;
}  // namespace

void DropdownOption::Describe(TypeBuilder<DropdownOption>& t) {
    t.Field("text", &DropdownOption::text);
    t.Field("image", &DropdownOption::image);
}

void Dropdown::Set(int v, bool notify) {
    if (options.empty() || v == value_) return;
    // Values out of range go to the nearest end: with three options and 0 chosen, 9 becomes 2. The
    // caption is refreshed before the event, so listeners already see the new state.
    value_ = Mathf::Clamp(v, 0, static_cast<int>(options.size()) - 1);
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) options.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<DropdownOption>& more) {
    // The caption is refreshed afterwards because an index that had no option before may have one
    // now.
    options.insert(options.end(), more.begin(), more.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    // Written directly, so clearing raises no onValueChanged.
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // value_ can lie outside options, as LoadValue stores it unchecked and the list may be empty.
    // The caption is then blank.
    const DropdownOption* shown =
        value_ >= 0 && value_ < static_cast<int>(options.size()) ? &options[static_cast<size_t>(value_)] : nullptr;
    if (Text* caption = captionText.get()) caption->text = shown ? shown->text : std::string();
    if (Image* picture = captionImage.get()) {
        picture->sprite = shown ? shown->image : nullptr;
        picture->SetEnabled(picture->sprite != nullptr);
    }
}

GameObject* Dropdown::MakeBlocker(Transform* canvasRoot) {
    GameObject* blocker = World::Current().CreateGameObject("Blocker", gameObject()->scene());
    auto* rt = blocker->AddComponent<RectTransform>();
    rt->SetParent(canvasRoot, false);
    // Anchors at opposite corners with no extra size stretch the blocker over its whole parent.
    rt->SetAnchorMin(Vector2::zero());
    rt->SetAnchorMax(Vector2::one());
    rt->SetSizeDelta(Vector2::zero());
    rt->SetAnchoredPosition(Vector2::zero());
    auto* layer = blocker->AddComponent<Canvas>();
    layer->overrideSorting = true;
    layer->sortingOrder = kListSortingOrder - 1;
    auto* image = blocker->AddComponent<Image>();
    // Fully transparent: it is there to take clicks, not to be seen.
    image->color = Color::clear();
    auto* button = blocker->AddComponent<Button>();
    button->transition = Selectable::Transition::None;
    // Holds a Ref and tests it before the call, since the blocker is not a child of the dropdown
    // and has its own lifetime.
    button->onClick.AddListener([self = Ref<Dropdown>(this)] {
        if (self) self->Hide();
    });
    return blocker;
}

void Dropdown::Show() {
    // A list that is already open makes this a no-op, so a second click cannot stack another.
    if (!IsActive() || !IsInteractable() || list_) return;
    RectTransform* tmpl = templateRect.get();
    if (!tmpl) {
        LogError("Dropdown " + gameObject()->name + " has no template to show its options with", this);
        return;
    }
    Canvas* canvas = GetComponentInParent<Canvas>();
    // The blocker goes under the outermost canvas to cover all of it, not just a nested canvas
    // around the dropdown.
    Transform* canvasRoot = canvas ? canvas->rootCanvas()->transform() : transform()->root();

    GameObject* list = Instantiate(tmpl->gameObject(), transform(), false);
    if (!list) return;
    list->name = "Dropdown List";
    // Start switches the template off, so its copy has to be switched on.
    list->SetActive(true);
    auto* layer = list->GetComponent<Canvas>();
    if (!layer) layer = list->AddComponent<Canvas>();
    layer->overrideSorting = true;
    layer->sortingOrder = kListSortingOrder;

    Toggle* prototype = list->GetComponentInChildren<Toggle>(true);
    RectTransform* itemRect = prototype ? prototype->rectTransform() : nullptr;
    RectTransform* contentRect = itemRect ? itemRect->parentRect() : nullptr;
    if (!contentRect) {
        LogError("Dropdown " + gameObject()->name + ": its template has no item with a Toggle", this);
        // Removes the half-built copy; list_ is still empty, so a later Show starts afresh.
        Destroy(list);
        return;
    }
    GameObject* item = prototype->gameObject();
    float itemHeight = itemRect->rect().height;
    // The content's height beyond one item, kept as a margin however many options there are.
    // Content of 28 around an item of 20 leaves 8, so five options need 8 + 5 * 20 = 108.
    float extra = contentRect->rect().height - itemHeight;
    // itemImage points into the template, not into the copies, so each copy's picture is found by
    // its object's name.
    std::string imageName = itemImage ? itemImage->gameObject()->name : std::string();
    for (size_t i = 0; i < options.size(); ++i) {
        GameObject* copy = Instantiate(item, contentRect, false);
        if (!copy) continue;
        copy->name = "Item " + std::to_string(i) + ": " + options[i].text;
        copy->SetActive(true);
        if (auto* rt = ComponentCast<RectTransform>(copy->transform())) {
            Vector2 p = itemRect->anchoredPosition();
            // Items run downwards from the prototype's place: with a height of 20 and a start at
            // -4, they sit at -4, -24 and -44.
            rt->SetAnchoredPosition(Vector2(p.x, p.y - itemHeight * static_cast<float>(i)));
        }
        if (Text* label = copy->GetComponentInChildren<Text>(true)) label->text = options[i].text;
        if (!imageName.empty())
            for (Image* picture : copy->GetComponentsInChildren<Image>(true))
                if (picture->gameObject()->name == imageName) {
                    picture->sprite = options[i].image;
                    picture->SetEnabled(picture->sprite != nullptr);
                }
        if (auto* toggle = copy->GetComponent<Toggle>()) {
            // Marked silently and before the listener is added, so showing the current choice does
            // not count as choosing it.
            toggle->SetIsOnWithoutNotify(static_cast<int>(i) == value_);
            int index = static_cast<int>(i);
            // The bool is ignored: switching the current item off is a choice as well, and closes
            // the list with the value unchanged.
            toggle->onValueChanged.AddListener([self = Ref<Dropdown>(this), index](bool) {
                if (self) self->OnSelectItem(index);
            });
        }
    }
    // The prototype remains in the list, hidden, behind its copies' places.
    item->SetActive(false);
    contentRect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical,
                                           extra + itemHeight * static_cast<float>(options.size()));
    list_ = list;
    blocker_ = MakeBlocker(canvasRoot);
}

// Does nothing harmful when closed, as both refs are tested first. Resetting them makes IsExpanded
// false and lets Show run again.
void Dropdown::Hide() {
    if (GameObject* list = list_.get()) Destroy(list);
    if (GameObject* blocker = blocker_.get()) Destroy(blocker);
    list_.reset();
    blocker_.reset();
}

void Dropdown::OnSelectItem(int index) {
    // The value is set first, so onValueChanged listeners run while the list is still open.
    SetValue(index);
    Hide();
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    Show();
}

void Dropdown::Start() {
    if (RectTransform* tmpl = templateRect.get()) tmpl->gameObject()->SetActive(false);
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    // The blocker hangs under the canvas root, so disabling the dropdown would otherwise leave it
    // there taking clicks.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::Describe(TypeBuilder<Dropdown>& t) {
    t.Base<Selectable>();
    t.Field("template", &Dropdown::templateRect);
    t.Field("captionText", &Dropdown::captionText);
    t.Field("captionImage", &Dropdown::captionImage);
    t.Field("itemText", &Dropdown::itemText);
    t.Field("itemImage", &Dropdown::itemImage);
    t.Field("options", &Dropdown::options);
    // Loading stores the number without clamping or events; the caption catches up in Start.
    t.Property("value", &Dropdown::value, &Dropdown::LoadValue);
    t.Field("onValueChanged", &Dropdown::onValueChanged);
    t.Method("Show", &Dropdown::Show);
    t.Method("Hide", &Dropdown::Hide);
}

}  // namespace engine
