#pragma once
// The newer message box: a message with one or two labelled buttons and an optional close
// button, each bound to a callback, and a second face that asks for a star rating. It never
// closes itself: its callbacks close it. Once closed it answers no further taps.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class MessageBox : public engine::Script {
public:
    using Callback = std::function<void()>;
    static constexpr std::string_view kTemplatePath = "MessageBox";

    engine::Ref<engine::Button> okButton;
    engine::Ref<engine::Text> okButtonText;
    Callback okAction;
    engine::Ref<engine::Button> yesButton;
    engine::Ref<engine::Text> yesButtonText;
    Callback yesAction;
    engine::Ref<engine::Button> noButton;
    engine::Ref<engine::Text> noButtonText;
    Callback noAction;
    engine::Ref<engine::Button> cancelButton;
    Callback cancelAction;
    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::Text> rateText;
    engine::Ref<engine::GameObject> messageBoxRoot;
    engine::Ref<engine::GameObject> starRoot;

    static inline engine::Ref<MessageBox> _instance;

    // The cached box (a closed one counts as none), else one in the loaded scenes, else a new copy
    // of the template "MessageBox". Null, logged, when there is no template.
    static MessageBox* Instance();
    static void ShowTip(std::string_view message, std::string_view ok, Callback okCallBackAction);
    static void ShowYesNoDialog(std::string_view message, std::string_view yes, Callback yesCallBackAction,
                                std::string_view no, Callback noCallBackAction);
    static void ShowOptions(std::string_view message, std::string_view option1,
                            Callback option1CallBackAction, std::string_view option2,
                            Callback option2CallBackAction, Callback cancelCallBackAction);
    static void ShowRatepanel(std::string_view ratestring);

    void CloseMessageBox();
    void OnButtonClick(engine::Button* evt);
    bool closed() const { return closed_; }

    static void Describe(engine::TypeBuilder<MessageBox>& t);

private:
    static bool Usable(MessageBox* box);
    void Show(std::string_view message, std::string_view first, Callback firstAction, std::string_view second,
              Callback secondAction, Callback closeAction);

    bool closed_ = false;
};
