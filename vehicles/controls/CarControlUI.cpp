#include "vehicles/controls/CarControlUI.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/TypeBuilder.h"
#include "kits/notify/NotificationCenter.h"

int CarControlUI::StoredCtrlType() {
    int stored = engine::Prefs::GetInt(kCtrlTypeKey, 0);
    if (stored < 0 || stored >= kLayoutCount) {
        engine::LogWarning("CtrlType " + std::to_string(stored) + " is not a layout; using the arrows");
        return 0;
    }
    return stored;
}

void CarControlUI::FreashCtrl() { ChangeCtrl(StoredCtrlType()); }

void CarControlUI::ChangeCtrl(int id) {
    if (id < 0 || id >= static_cast<int>(contrls.size())) {
        engine::LogWarning("CarControlUI: no layout " + std::to_string(id) + " of " + std::to_string(contrls.size()),
                           this);
        return;
    }
    for (auto& layout : contrls)
        if (layout) layout->SetActive(false);
    if (contrls[static_cast<size_t>(id)]) contrls[static_cast<size_t>(id)]->SetActive(true);
    nowId = id;
}

void CarControlUI::Start() {
    auto& centre = kits::NotificationCenter::DefaultCenter();
    centre.AddObserver(this, "FreashCtrl");
    centre.PostNotification(this, "FreashCtrl");
}

void CarControlUI::Describe(engine::TypeBuilder<CarControlUI>& t) {
    t.Base<engine::Script>();
    t.Field("contrls", &CarControlUI::contrls);
    t.Field("nowId", &CarControlUI::nowId);
    t.Method("FreashCtrl", &CarControlUI::FreashCtrl);
    t.Method("ChangeCtrl", &CarControlUI::ChangeCtrl);
    t.Method("ChangeTo1", &CarControlUI::ChangeTo1);
    t.Method("ChangeTo2", &CarControlUI::ChangeTo2);
    t.Method("ChangeTo3", &CarControlUI::ChangeTo3);
}
