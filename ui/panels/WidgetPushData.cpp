/*
 * Turns a stored push request into a call on the scene's panel stack, renders it as text and
 * registers its fields by name. Push only reads the request, so one request can be pushed
 * repeatedly.
 */
#include "ui/panels/WidgetPushData.h"

#include "engine/log/Log.h"
#include "ui/panels/WidgetManager.h"

namespace Norvik::Widget {
namespace {
const char* BoolText(bool value) {
    return value ? "True" : "False";
}
}  // namespace

Widget* WidgetPushData::Push() const {
    // The stack is looked up at each push and not stored, so a request can be built before any
    // stack exists.
    WidgetManager* stack = WidgetManager::Instance();
    if (!stack) {
        engine::LogError("No panel stack in this scene to push " + WidgetNameText(id));
        return nullptr;
    }
    return stack->Push(compositieId, id, isPlayHideTween, lastActive, lastInteractive, firstChild,
                       isPlayShowTween);
}

// The four flags follow the two names in a fixed order; a default request ends in "True, False,
// False, False".
std::string WidgetPushData::ToString() const {
    return WidgetNameText(compositieId) + ", " + WidgetNameText(id) + ", " + BoolText(isPlayHideTween) +
           ", " + BoolText(lastActive) + ", " + BoolText(lastInteractive) + ", " + BoolText(firstChild);
}

void WidgetPushData::Describe(engine::TypeBuilder<WidgetPushData>& t) {
    t.Field("compositieId", &WidgetPushData::compositieId);
    t.Field("id", &WidgetPushData::id);
    t.Field("isPlayHideTween", &WidgetPushData::isPlayHideTween);
    t.Field("lastActive", &WidgetPushData::lastActive);
    t.Field("lastInteractive", &WidgetPushData::lastInteractive);
    t.Field("firstChild", &WidgetPushData::firstChild);
    t.Field("isPlayShowTween", &WidgetPushData::isPlayShowTween);
}

}  // namespace Norvik::Widget
