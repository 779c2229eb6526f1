#pragma once
// A button that closes every open panel at once and remembers them, and reopens them all at the
// next click. The memory is shared by all such buttons and outlives scenes; the back button
// reopens a remembered set before it does anything else.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "ui/panels/WidgetPushData.h"

namespace engine {
class Button;
}

namespace Norvik::Widget {

class WidgetPopAndCacheButton : public engine::Script {
public:
    engine::Ref<engine::Button> button;

    // The remembered panels, bottom of the stack first.
    static std::vector<WidgetPushData>& cacheWidgets();
    static int cacheWidgetCount() { return static_cast<int>(cacheWidgets().size()); }
    static void CacheWidgets();
    // Panels remembered and the stack empty; with pushCache the panels are reopened either way.
    static bool CheckPushCacheWidgets(bool pushCache);
    // Ids the scene's panel table lacks are skipped with a log line.
    static void PushCacheWidgets();

    void OnButtonClick();
    void Reset();
    void Start() override;
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<WidgetPopAndCacheButton>& t);

private:
    engine::Ref<engine::Button> boundButton_;
    int clickListener_ = 0;
};

}  // namespace Norvik::Widget
