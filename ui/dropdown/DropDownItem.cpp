/*
 * Keeps a string selection in step with a row of option elements, and folds that row away or lifts
 * it above the rest of the UI. The Init overloads here lead to the two-argument one, which reuses
 * or clones elements, places them through UpdateSizeInfo, sets the value and folds. A click
 * arrives in OnElementToggle, which turns the element into its option text for SetValue to check,
 * announce and show. itemButtons[i] stands for itemList[i] throughout, so the two must keep the
 * same order. ToggleFold calls SetSortOrder before starting its tweens, and lifted_ records
 * whether the list is away from its own parent.
 */
#include "ui/dropdown/DropDownItem.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "core/helpers/FloatText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/serialize/Instantiate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "kits/tween/TransformTweens.h"
#include "kits/tween/Tweens.h"
#include "kits/tween/UiTweens.h"

namespace {

using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

std::string SecondsSinceStartup() {
    return FloatText::Format(static_cast<float>(engine::Time::realtimeSinceStartup()));
}

// Places `child` under `parent` unless that would hang it below itself.
bool PlaceUnder(engine::Transform* child, engine::Transform* parent, bool worldPositionStays) {
    if (!child || !parent || parent == child || parent->IsChildOf(child)) return false;
    child->SetParent(parent, worldPositionStays);
    return true;
}

// With both anchors on one point the rectangle keeps its own size instead of stretching. With the
// pivot there too, an anchored position of zero puts that edge of the rectangle on the same edge
// of its parent.
void SetAnchorsAndPivot(RectTransform* rect, Vector2 point) {
    rect->SetAnchorMin(point);
    rect->SetAnchorMax(point);
    rect->SetPivot(point);
}

// From 350 to 10 degrees on one axis counts as 20, not 340. The three differences are combined as
// a vector length.
float AngleDistance(const Vector3& from, const Vector3& to) {
    // Angles read back in 0..360: measure each axis the short way round.
    return Vector3(engine::Mathf::DeltaAngle(from.x, to.x), engine::Mathf::DeltaAngle(from.y, to.y),
                   engine::Mathf::DeltaAngle(from.z, to.z))
        .magnitude();
}

}  // namespace

// Listeners run after _value is stored but before the label and ticks are repainted, so inside a
// callback Value() is already new while the shown text may be old. If a listener sets yet another
// value, the outer repaint still shows the latest, as it reads _value again.
void DropDownItem::SetValue(const std::string& value) {
    const std::string accepted = CheckTargetSelect(value);
    if (accepted == _value) return;
    _value = accepted;
    ValueChangeEvent.Invoke(this);
    RefreshShownValue();
}

std::string DropDownItem::CheckTargetSelect(const std::string& value) const {
    if (value == emptyValue) return value;
    for (const std::string& item : itemList)
        if (item == value) return value;
    engine::LogError(gameObject()->name + " didn't have a selection of Value(" + value + ")", this);
    return emptyValue;
}

void DropDownItem::Init() {
    Init(std::vector<std::string>(itemList));
}

// Keeps the present value if the new list has it, otherwise takes the first option without an
// event: with B selected, {A, B} keeps B and {C, D} gives C. An empty list leaves _value alone
// here, and the next overload then logs and empties it unless it was empty already.
void DropDownItem::Init(const std::vector<std::string>& targetList) {
    if (!targetList.empty() && std::find(targetList.begin(), targetList.end(), _value) == targetList.end())
        _value = targetList.front();
    Init(targetList, std::string(_value));
}

void DropDownItem::Init(const std::string& selectItem) {
    Init(std::vector<std::string>(itemList), selectItem);
}

void DropDownItem::Init(const std::vector<std::string>& targetList, const std::string& selectItem) {
    // Our own copy: a caller changing its list later must not change the options behind our back.
    itemList = targetList;
    if (itemTemplate) itemTemplate->gameObject()->SetActive(false);

    const bool vertical = direction == DropDownDirction::Up || direction == DropDownDirction::Down;
    const RectTransform::Axis alignAxis =
        vertical ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical;
    // Size across the list's direction: width for a list going up or down, height for one going
    // left or right. With a shown element 200 wide, a downward list and its options become 200
    // wide.
    float alignSize = 0.0f;
    const bool align = alignElementWithContent && selectValue;
    if (align) {
        Vector2 selected = selectValue->size();
        alignSize = vertical ? selected.x : selected.y;
        if (itemButtonRoot) itemButtonRoot->SetSizeWithCurrentAnchors(alignAxis, alignSize);
        if (itemTemplate && itemTemplate->elementRect())
            itemTemplate->elementRect()->SetSizeWithCurrentAnchors(alignAxis, alignSize);
    }

    // Elements are reused by position. Null references go first so that only real elements are
    // counted, then the surplus is taken from the back: going from five options to three destroys
    // the last two.
    if (itemButtons.size() != itemList.size()) {
        std::erase_if(itemButtons, [](const engine::Ref<DropDownItemElement>& e) { return !e; });
        while (itemButtons.size() > itemList.size()) {
            if (DropDownItemElement* surplus = itemButtons.back().get())
                engine::Destroy(surplus->gameObject());
            itemButtons.pop_back();
        }
    }

    for (size_t i = 0; i < itemList.size(); ++i) {
        if (i >= itemButtons.size()) {
            // Without a template the loop stops here: elements that already exist keep their new
            // texts, itemList still holds every option, and the setup goes on with fewer elements
            // than options.
            if (!itemTemplate) {
                engine::LogError(gameObject()->name + ": a drop-down needs an item template for its options",
                                 this);
                break;
            }
            DropDownItemElement* element = engine::Instantiate(itemTemplate.get());
            if (!element) break;
            // An element's state defaults to on, so a clone is cleared quietly before use.
            element->SetToggleWithoutEvent(false);
            if (itemButtonRoot) PlaceUnder(element->transform(), itemButtonRoot.get(), false);
            element->transform()->SetLocalScale(itemTemplate->transform()->localScale());
            itemButtons.emplace_back(element);
        }
        DropDownItemElement* element = itemButtons[i].get();
        element->SetText(itemList[i]);
        if (align && element->elementRect())
            element->elementRect()->SetSizeWithCurrentAnchors(alignAxis, alignSize);
    }

    // Must follow the loop, since the root's length depends on the number of elements, and precede
    // the scaling below, since this call also writes foldScale.
    UpdateSizeInfo(direction);

    if (itemButtonRoot) {
        // A running tween would overwrite the scale set here. The list snaps to the state it was
        // in, so the final ToggleFold(true) has a distance to animate only if the list was open.
        kits::Tweens::Kill(static_cast<engine::Transform*>(itemButtonRoot.get()));
        itemButtonRoot->SetLocalScale(foldFlag ? foldScale : unfoldScale);
    }

    // A valid selection announces nothing; one that is no option empties the value, which does.
    _value = selectItem;
    SetValue(selectItem);
    // For a valid selection SetValue returns early, as _value already equals it, so the rebuilt
    // elements get their ticks here.
    RefreshShownValue();
    ToggleFold(true);
}

void DropDownItem::Init(const std::vector<std::string>& targetList, const std::string& selectItem,
                        const std::vector<DropDownItem*>& items) {
    for (size_t i = 0; i < items.size(); ++i) {
        if (!items[i]) {
            engine::LogError("Init items Null Element Item At Index " + std::to_string(i) + " -> " +
                             SecondsSinceStartup());
            continue;
        }
        items[i]->Init(targetList, selectItem);
    }
}

// The callback receives the drop-down that changed, so one function can serve a whole group. Null
// entries are logged and skipped.
void DropDownItem::AddListener(const std::function<void(DropDownItem*)>& callback,
                               const std::vector<DropDownItem*>& items) {
    for (size_t i = 0; i < items.size(); ++i) {
        if (!items[i]) {
            engine::LogError("AddListener items Null Element Item At Index " + std::to_string(i) + " -> " +
                             SecondsSinceStartup());
            continue;
        }
        items[i]->ValueChangeEvent.AddListener(callback);
    }
}

void DropDownItem::ToggleFold() {
    ToggleFold(!foldFlag);
}

void DropDownItem::ToggleFold(bool flag) {
    // Comes first because moving the list to another parent with its world position kept can
    // change its local scale, and the duration below is measured from that scale.
    SetSortOrder(!flag);
    foldFlag = flag;

    if (RectTransform* root = itemButtonRoot.get()) {
        // The old tween is killed so that two never pull at the same scale. Time follows the
        // distance left: from (1, 0, 1) to (1, 1, 1) is 1 unit and takes 0.5 s, from a half-open
        // (1, 0.5, 1) it takes 0.25 s.
        kits::Tweens::Kill(static_cast<engine::Transform*>(root));
        const Vector3 target = flag ? foldScale : unfoldScale;
        kits::TweenScale(root, target, (root->localScale() - target).magnitude() * foldTweenTime);
        if (auto* group = root->gameObject()->GetComponent<engine::CanvasGroup>()) {
            kits::Tweens::Kill(group);
            const float alpha = flag ? 0.0f : 1.0f;
            kits::TweenFade(group, alpha, std::fabs(group->alpha - alpha) * foldTweenTime);
        }
    }

    if (RectTransform* arrow = foldArrowFlag.get()) {
        kits::Tweens::Kill(static_cast<engine::Transform*>(arrow));
        const Vector3 target = flag ? foldArrowRotation : unfoldArrowRotation;
        // Equal fold and unfold angles leave nothing to turn: the arrow just takes its angle.
        const float span = AngleDistance(foldArrowRotation, unfoldArrowRotation);
        // Share of the full turn still to go: with 90 degrees between the two angles, an arrow
        // stopped 45 short of its target takes 0.5 * 45 / 90 = 0.25 s.
        const float duration =
            span > 0.0f ? foldTweenTime * AngleDistance(arrow->localEulerAngles(), target) / span : 0.0f;
        kits::TweenRotate(arrow, target, duration);
    }
}

// Works as a radio group: the clicked element ends up on and the others off, even if the click had
// just switched the selected option off. The ticks are set here for that case, as SetValue returns
// early on an unchanged value. A null or foreign element clears the ticks and empties the value.
void DropDownItem::OnElementToggle(DropDownItemElement* clickItem) {
    int clicked = -1;
    for (size_t i = 0; i < itemButtons.size(); ++i)
        if (clickItem && itemButtons[i].get() == clickItem) clicked = static_cast<int>(i);
    for (size_t i = 0; i < itemButtons.size(); ++i)
        if (DropDownItemElement* element = itemButtons[i].get())
            element->SetToggleWithoutEvent(static_cast<int>(i) == clicked);
    SetValue(clicked >= 0 && clicked < static_cast<int>(itemList.size()) ? itemList[clicked] : emptyValue);
}

void DropDownItem::UpdateSizeInfo() {
    UpdateSizeInfo(direction);
}

// The signs of offset and interval carry the direction. Going down with a shown element 40 high
// and a template 30 high, offset.y is -40 and interval.y is -30; three options make the root |-40
// - 90| = 130 high and sit at -40, -70 and -100. A configured foldScale is replaced by one that is
// flat along the direction.
void DropDownItem::UpdateSizeInfo(DropDownDirction targetDirection) {
    direction = targetDirection;
    const Vector2 s = selectValue ? selectValue->size() : Vector2(0.0f, 0.0f);
    const Vector2 e = itemTemplate ? itemTemplate->size() : Vector2(0.0f, 0.0f);
    offset = Vector3(s.x, s.y, 0.0f);
    interval = Vector3(e.x, e.y, 0.0f);
    Vector2 anchor;
    switch (direction) {
        case DropDownDirction::Up:
            offset = Vector3(0.0f, s.y, 0.0f);
            interval = Vector3(0.0f, e.y, 0.0f);
            foldScale = Vector3(1.0f, 0.0f, 1.0f);
            anchor = Vector2(0.5f, 0.0f);
            break;
        case DropDownDirction::Down:
            offset = Vector3(0.0f, -s.y, 0.0f);
            interval = Vector3(0.0f, -e.y, 0.0f);
            foldScale = Vector3(1.0f, 0.0f, 1.0f);
            anchor = Vector2(0.5f, 1.0f);
            break;
        case DropDownDirction::Left:
            offset = Vector3(-s.x, 0.0f, 0.0f);
            interval = Vector3(-e.x, 0.0f, 0.0f);
            foldScale = Vector3(0.0f, 1.0f, 1.0f);
            anchor = Vector2(1.0f, 0.5f);
            break;
        case DropDownDirction::Right:
            offset = Vector3(s.x, 0.0f, 0.0f);
            interval = Vector3(e.x, 0.0f, 0.0f);
            foldScale = Vector3(0.0f, 1.0f, 1.0f);
            anchor = Vector2(0.0f, 0.5f);
            break;
    }

    const float count = static_cast<float>(itemButtons.size());
    if (RectTransform* root = itemButtonRoot.get()) {
        if (direction == DropDownDirction::Left || direction == DropDownDirction::Right)
            root->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal,
                                            std::fabs(offset.x + interval.x * count));
        else
            root->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical,
                                            std::fabs(offset.y + interval.y * count));
        SetAnchorsAndPivot(root, anchor);
        root->SetAnchoredPosition(Vector2(0.0f, 0.0f));
    }
    if (itemTemplate && itemTemplate->elementRect()) {
        SetAnchorsAndPivot(itemTemplate->elementRect(), anchor);
        itemTemplate->elementRect()->SetAnchoredPosition(Vector2(0.0f, 0.0f));
    }
    for (size_t i = 0; i < itemButtons.size(); ++i) {
        DropDownItemElement* element = itemButtons[i].get();
        // A null element is skipped but its slot still counts, so the others keep their places.
        if (!element || !element->elementRect()) continue;
        SetAnchorsAndPivot(element->elementRect(), anchor);
        const Vector3 at = offset + interval * static_cast<float>(i);
        element->elementRect()->SetAnchoredPosition(Vector2(at.x, at.y));
        element->gameObject()->SetActive(true);
    }
}

engine::Transform* DropDownItem::menuRoot() const {
    return _menuRoot ? _menuRoot.get() : transform();
}

// Looks on the topmost object first, then among its descendants, and keeps the result. While none
// is found, each call searches again.
engine::Canvas* DropDownItem::rootCanvas() {
    if (!_rootCanvas) {
        engine::GameObject* root = transform()->root()->gameObject();
        engine::Canvas* canvas = root->GetComponent<engine::Canvas>();
        if (!canvas) canvas = root->GetComponentInChildren<engine::Canvas>(true);
        _rootCanvas = canvas;
    }
    return _rootCanvas.get();
}

void DropDownItem::SetSortOrder(bool topFlag) {
    engine::Transform* lifted = menuRoot();
    if (menuBgMask) menuBgMask->gameObject()->SetActive(topFlag);

    engine::Canvas* canvas = rootCanvas();
    engine::Transform* top = canvas ? canvas->transform() : nullptr;
    if (topFlag) {
        if (!top) {
            engine::LogWarning(gameObject()->name + ": no canvas to lift the drop-down list into", this);
        } else {
            // Remember where the list is taken from each time it is lifted, so folding returns it
            // to exactly that parent and place.
            if (!lifted_) {
                // Recorded only while the list is in its own place. A second lift without a fold
                // between would otherwise store the canvas as the parent to return to.
                oldParent = lifted->parent();
                oldSiblingIndex = lifted->GetSiblingIndex();
            }
            // The mask becomes the last sibling first and the list after it, so the list is drawn
            // over the mask. In the other order the mask would cover the options.
            if (menuBgMask && PlaceUnder(menuBgMask.get(), top, true)) menuBgMask->SetAsLastSibling();
            if (PlaceUnder(lifted, top, true)) {
                lifted->SetAsLastSibling();
                lifted_ = true;
            }
        }
    } else {
        if (menuBgMask && PlaceUnder(menuBgMask.get(), transform(), true)) menuBgMask->SetAsFirstSibling();
        if (lifted_) {
            // The index counts places under oldParent, so it is applied only when the move there
            // succeeded.
            if (oldParent && PlaceUnder(lifted, oldParent.get(), true))
                lifted->SetSiblingIndex(oldSiblingIndex);
            lifted_ = false;
        }
    }

    // A move that keeps the world position leaves offsets fitted to the old rectangle. Anchors at
    // opposite corners with zero offsets make the mask fill whichever parent it now has.
    if (RectTransform* mask = menuBgMask.get()) {
        mask->SetAnchorMin(Vector2(0.0f, 0.0f));
        mask->SetAnchorMax(Vector2(1.0f, 1.0f));
        mask->SetAnchoredPosition(Vector2(0.0f, 0.0f));
        mask->SetOffsetMin(Vector2(0.0f, 0.0f));
        mask->SetOffsetMax(Vector2(0.0f, 0.0f));
    }
}

// Ticks follow the text, not an index: options with equal texts are ticked together, and an
// element without a text component is ticked when the value is empty.
void DropDownItem::RefreshShownValue() {
    if (selectValue) selectValue->SetText(_value);
    for (const engine::Ref<DropDownItemElement>& element : itemButtons)
        if (element) element->SetToggleWithoutEvent(element->text() == _value);
}

void DropDownItem::Start() {
    if (!AutoInit) return;
    // The drop-down may be gone when the delay ends, so the callback tests its reference first.
    // After an earlier Init by hand, this one keeps those options, and the value if it is one of
    // them.
    engine::Ref<DropDownItem> self(this);
    kits::Tweens::DelayedCall(
        autoInitDelayTime,
        [self] {
            if (self) self->Init();
        },
        true)
        .SetOwner(this);
}

void DropDownItem::LogEnumParseFailure(const std::string& typeName, const std::string& message) const {
    engine::LogError("Parse Value(" + _value + ") to  EnumType(" + typeName + ") Exception :" + message,
                     gameObject());
}

std::string DropDownItem::ShortTypeName(const std::type_info& type) {
    int status = 0;
    // The demangled name is allocated with malloc, hence std::free as deleter. On failure the raw
    // type name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // DropDownItem::DropDownDirction becomes DropDownDirction; a name without a scope stays whole.
    const size_t scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

// The names are plain strings, so renaming a member does not rename its entry. The lift state and
// the cached canvas are not registered.
void DropDownItem::Describe(engine::TypeBuilder<DropDownItem>& t) {
    t.Base<engine::Script>();
    t.Field("alignElementWithContent", &DropDownItem::alignElementWithContent);
    t.Field("AutoInit", &DropDownItem::AutoInit);
    t.Field("autoInitDelayTime", &DropDownItem::autoInitDelayTime);
    t.Field("foldFlag", &DropDownItem::foldFlag);
    t.Field("foldScale", &DropDownItem::foldScale);
    t.Field("unfoldScale", &DropDownItem::unfoldScale);
    t.Field("direction", &DropDownItem::direction);
    t.Field("foldArrowRotation", &DropDownItem::foldArrowRotation);
    t.Field("unfoldArrowRotation", &DropDownItem::unfoldArrowRotation);
    t.Field("foldArrowFlag", &DropDownItem::foldArrowFlag);
    t.Field("selectValue", &DropDownItem::selectValue);
    t.Field("itemTemplate", &DropDownItem::itemTemplate);
    t.Field("itemButtonRoot", &DropDownItem::itemButtonRoot);
    t.Field("menuBgMask", &DropDownItem::menuBgMask);
    t.Field("_menuRoot", &DropDownItem::_menuRoot);
    t.Field("offset", &DropDownItem::offset);
    t.Field("interval", &DropDownItem::interval);
    t.Field("itemList", &DropDownItem::itemList);
    t.Field("itemButtons", &DropDownItem::itemButtons);
    t.Field("ValueChangeEvent", &DropDownItem::ValueChangeEvent);
    t.Field("_value", &DropDownItem::_value);
    // The casts pick the overload without arguments; the bare name would be ambiguous.
    t.Method("ToggleFold", static_cast<void (DropDownItem::*)()>(&DropDownItem::ToggleFold));
    t.Method("OnElementToggle", &DropDownItem::OnElementToggle);
    t.Method("UpdateSizeInfo", static_cast<void (DropDownItem::*)()>(&DropDownItem::UpdateSizeInfo));
    t.Method("SetSortOrder", &DropDownItem::SetSortOrder);
    t.Method("Init", static_cast<void (DropDownItem::*)()>(&DropDownItem::Init));
}
