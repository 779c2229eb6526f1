#pragma once
// The message dialog of the garage, the unlock offers, the map purchase and the reward buttons:
// a text with an ok button (a tip) or yes and no buttons (a question). It answers by method name
// on the asking object, once, then closes; only one is open at a time.
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

class InfoWindowsCtrl : public engine::Script {
public:
    static constexpr std::string_view notAdCheckinternet =
        "No Ad Available!\nPlease check your internet connection";
    static constexpr std::string_view notEnoughMoney = "Not enough cash!\nDo you want to buy some?";
    static constexpr std::string_view kTemplatePath = "Dialog";

    static inline engine::Ref<InfoWindowsCtrl> sington;  // the open dialog

    engine::Ref<engine::Text> info;
    engine::Ref<engine::Transform> body;
    engine::Ref<engine::GameObject> messTarget;
    std::string messFunction;
    std::string noFunction;
    engine::Ref<engine::GameObject> ok;
    engine::Ref<engine::GameObject> yes;
    engine::Ref<engine::GameObject> no;

    // Replaces any open dialog (its asker gets no answer). Null, logged, without the template.
    static InfoWindowsCtrl* AddInfo(engine::GameObject* target, std::string_view info,
                                    std::string_view yesFunction, bool isTip, std::string_view nofunction);

    void OnYes();
    void OnNo();
    bool answered() const { return answered_; }

    static void Describe(engine::TypeBuilder<InfoWindowsCtrl>& t);

private:
    // Sends the answer (when there is one to send) and closes; a second answer does nothing.
    void Answer(const std::string& method);
    static engine::Transform* DialogParent();

    bool answered_ = false;
};
