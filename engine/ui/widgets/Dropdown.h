#pragma once
// A pick-one list. A click opens a copy of `templateRect` (kept inactive) with one item per
// option, cloned from the template's Toggle, above everything else and with a full-screen
// blocker behind it; choosing an item sets the value and closes it, a click on the blocker just
// closes it.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/widgets/Selectable.h"

namespace engine {

class GameObject;
class Image;
class RectTransform;
class Text;

struct DropdownOption {
    std::string text;
    std::shared_ptr<Sprite> image;

    static void Describe(TypeBuilder<DropdownOption>& t);
};

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    Ref<RectTransform> templateRect;  // written "template" in data
    Ref<Text> captionText;
    Ref<Image> captionImage;
    Ref<Text> itemText;    // the label inside the template's item
    Ref<Image> itemImage;  // the picture inside the template's item
    std::vector<DropdownOption> options;
    EventOf<int> onValueChanged;

    int value() const { return value_; }
    void SetValue(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }

    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<DropdownOption>& more);
    void ClearOptions();
    // Shows the chosen option on the caption.
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(list_); }

    void OnPointerClick(PointerEventData& eventData) override;
    void Start() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<Dropdown>& t);

private:
    void Set(int v, bool notify);
    void LoadValue(int v) { value_ = v; }  // as stored; the options may not be read yet
    void OnSelectItem(int index);
    GameObject* MakeBlocker(Transform* canvasRoot);

    int value_ = 0;
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
};

}  // namespace engine
