#include "vehicles/controls/MobileButtonDirHandle.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/TypeBuilder.h"
#include "kits/touch/TouchInput.h"
#include "vehicles/controls/HoldButton.h"

void MobileButtonDirHandle::OnAddDown() {
    isAdd = true;
    lastDir = 1;
}
void MobileButtonDirHandle::OnAddUp() { isAdd = false; }
void MobileButtonDirHandle::OnSubDown() {
    isSub = true;
    lastDir = -1;
}
void MobileButtonDirHandle::OnSubUp() { isSub = false; }

void MobileButtonDirHandle::Start() {
    engine::Ref<MobileButtonDirHandle> self(this);
    auto bind = [&self](HoldButton* button, void (MobileButtonDirHandle::*down)(), void (MobileButtonDirHandle::*up)()) {
        if (!button) return;
        button->onDown.AddListener([self, down] {
            if (self) (self.get()->*down)();
        });
        button->onUp.AddListener([self, up] {
            if (self) (self.get()->*up)();
        });
    };
    bind(addButton.get(), &MobileButtonDirHandle::OnAddDown, &MobileButtonDirHandle::OnAddUp);
    bind(subButton.get(), &MobileButtonDirHandle::OnSubDown, &MobileButtonDirHandle::OnSubUp);
}

void MobileButtonDirHandle::OnEnable() {
    if (!axis_) axis_ = std::make_shared<kits::VirtualAxis>(axisName);
    kits::TouchInput::RegisterVirtualAxis(axis_);
}

void MobileButtonDirHandle::OnDisable() {
    // A hidden layout steers nothing, and starts from the centre when shown again.
    kits::TouchInput::UnregisterVirtualAxis(axis_);
    nowValue = 0.0f;
    isAdd = isSub = false;
    if (axis_) axis_->value = 0.0f;
}

void MobileButtonDirHandle::Update() {
    float target = 0.0f;
    float rate = returnToCentreSpeed;
    if (isAdd && isSub) {
        target = static_cast<float>(lastDir);
        rate = responseSpeed;
    } else if (isAdd) {
        target = 1.0f;
        rate = responseSpeed;
    } else if (isSub) {
        target = -1.0f;
        rate = responseSpeed;
    }
    nowValue = engine::Mathf::MoveTowards(nowValue, target, rate * engine::Time::deltaTime);
    if (axis_) axis_->value = nowValue;
}

void MobileButtonDirHandle::Describe(engine::TypeBuilder<MobileButtonDirHandle>& t) {
    t.Base<engine::Script>();
    t.Field("axisName", &MobileButtonDirHandle::axisName);
    t.Field("responseSpeed", &MobileButtonDirHandle::responseSpeed);
    t.Field("returnToCentreSpeed", &MobileButtonDirHandle::returnToCentreSpeed);
    t.Field("addButton", &MobileButtonDirHandle::addButton);
    t.Field("subButton", &MobileButtonDirHandle::subButton);
    t.Method("OnAddDown", &MobileButtonDirHandle::OnAddDown);
    t.Method("OnAddUp", &MobileButtonDirHandle::OnAddUp);
    t.Method("OnSubDown", &MobileButtonDirHandle::OnSubDown);
    t.Method("OnSubUp", &MobileButtonDirHandle::OnSubUp);
}
