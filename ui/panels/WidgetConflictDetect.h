#pragma once
// Watches the panel stack every frame and switches objects, scales and positions of UI elements
// by whether any of the listed panels is open (on top, or anywhere with requireTopWidget off).
// The state is applied when the object starts and again at each change.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Vector3.h"
#include "ui/panels/WidgetName.h"

namespace engine {
class RectTransform;
}

namespace Norvik::Widget {

class WidgetConflictDetect : public engine::Script {
public:
    bool stateFlag = false;  // true: available, no conflicting panel open
    bool preStateFlag = true;
    std::vector<engine::Ref<engine::GameObject>> setActiveItems;
    std::vector<engine::Ref<engine::GameObject>> setInverseActiveItems;
    std::vector<engine::Ref<engine::RectTransform>> scaleItems;
    engine::Vector3 availableStateScale{1, 1, 1};
    engine::Vector3 unAvailableStateScale{1, 1, 1};
    std::vector<engine::Ref<engine::RectTransform>> positionItems;
    engine::Vector3 availableStatePosition;
    engine::Vector3 unAvailableStatePosition;
    bool requireTopWidget = true;
    std::vector<WidgetName> conflictWidgets;

    bool CheckAvailable() const;
    void CheckState();
    void SetState(bool flag);
    void SetState();  // applies stateFlag again and records it

    void Start() override;
    void Update() override { CheckState(); }

    static void Describe(engine::TypeBuilder<WidgetConflictDetect>& t);
};

}  // namespace Norvik::Widget
