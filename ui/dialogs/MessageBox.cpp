/*
 * The static calls obtain a box from Instance and pass their texts and callbacks to Show, which
 * chooses between one button and two. OnButtonClick then runs the callback stored for the pressed
 * button. A click does not close the box by itself; CloseMessageBox does that, and the box it
 * closes is not used again. The rating panel bypasses Show and only switches panels.
 */
#include "ui/dialogs/MessageBox.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/serialize/Instantiate.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/graphics/Text.h"

namespace {

void SetLabel(const engine::Ref<engine::Text>& label, std::string_view text) {
    if (label) label->text = std::string(text);
}

// Calls SetActive only on a real change, and skips a button that is not assigned.
void ShowButton(const engine::Ref<engine::Button>& button, bool shown) {
    if (button && button->gameObject()->activeSelf() != shown) button->gameObject()->SetActive(shown);
}

}  // namespace

// Checks closed_ as well as pending destruction, so that a box is refused from the moment
// CloseMessageBox begins.
bool MessageBox::Usable(MessageBox* box) {
    return box && !box->closed_ && !box->gameObject()->IsPendingDestroy();
}

// Tries the remembered box, then one already in the world, and only then creates one from the
// template. Null, after a logged error, when the template gives no MessageBox, so callers must
// check.
MessageBox* MessageBox::Instance() {
    if (Usable(_instance.get())) return _instance.get();
    _instance.reset();
    for (MessageBox* found : engine::FindObjectsOfType<MessageBox>(true))
        if (Usable(found)) {
            _instance = found;
            return found;
        }
    engine::GameObject* object = engine::InstantiatePath(kTemplatePath);
    MessageBox* made = object ? object->GetComponent<MessageBox>() : nullptr;
    if (!made) {
        engine::LogError("The template \"MessageBox\" has no MessageBox; nothing is shown");
        if (object) engine::Destroy(object);
        return nullptr;
    }
    _instance = made;
    return made;
}

// The empty second label is what makes Show choose the single ok button.
void MessageBox::ShowTip(std::string_view message, std::string_view ok, Callback okCallBackAction) {
    if (MessageBox* box = Instance())
        box->Show(message, ok, std::move(okCallBackAction), "", nullptr, nullptr);
}

void MessageBox::ShowYesNoDialog(std::string_view message, std::string_view yes, Callback yesCallBackAction,
                                 std::string_view no, Callback noCallBackAction) {
    if (MessageBox* box = Instance())
        box->Show(message, yes, std::move(yesCallBackAction), no, std::move(noCallBackAction), nullptr);
}

// The same layout as a yes and no question: option1 takes the yes button and option2 the no
// button. The cancel button appears only when a cancel callback is given.
void MessageBox::ShowOptions(std::string_view message, std::string_view option1,
                             Callback option1CallBackAction, std::string_view option2,
                             Callback option2CallBackAction, Callback cancelCallBackAction) {
    if (MessageBox* box = Instance())
        box->Show(message, option1, std::move(option1CallBackAction), option2,
                  std::move(option2CallBackAction), std::move(cancelCallBackAction));
}

// Goes straight to the two panels instead of through Show, so the buttons' callbacks stay as they
// were.
void MessageBox::ShowRatepanel(std::string_view ratestring) {
    MessageBox* box = Instance();
    if (!box) return;
    SetLabel(box->rateText, "Show your love by giving " + std::string(ratestring) +
                                " 5 stars! Or tell us what do you think.");
    if (box->messageBoxRoot) box->messageBoxRoot->SetActive(false);
    if (box->starRoot) box->starRoot->SetActive(true);
}

void MessageBox::Show(std::string_view message, std::string_view first, Callback firstAction,
                      std::string_view second, Callback secondAction, Callback closeAction) {
    SetLabel(messageText, message);
    // Must come before the move below, which leaves closeAction in an unspecified state that can
    // no longer be tested.
    ShowButton(cancelButton, static_cast<bool>(closeAction));
    cancelAction = std::move(closeAction);
    // An empty second label means one button: first and its callback go to ok, and secondAction is
    // ignored.
    if (second.empty()) {
        ShowButton(noButton, false);
        ShowButton(yesButton, false);
        // Callbacks of the hidden buttons are dropped so that nothing from an earlier message
        // stays attached to the reused box.
        noAction = nullptr;
        yesAction = nullptr;
        ShowButton(okButton, true);
        SetLabel(okButtonText, first);
        okAction = std::move(firstAction);
    } else {
        ShowButton(noButton, true);
        SetLabel(noButtonText, second);
        noAction = std::move(secondAction);
        ShowButton(yesButton, true);
        SetLabel(yesButtonText, first);
        yesAction = std::move(firstAction);
        ShowButton(okButton, false);
        okAction = nullptr;
    }
    // Activated last, when labels, buttons and callbacks already belong to the new message.
    gameObject()->SetActive(true);
}

void MessageBox::CloseMessageBox() {
    // Set at once because the object may outlast this call: later clicks are ignored, and the next
    // message gets another box.
    closed_ = true;
    // Forgets the shared reference only if it is this box, so another box stays known.
    if (_instance.get() == this) _instance.reset();
    engine::Destroy(gameObject());
}

// Finds the callback by comparing the pressed button with the four known ones. An unknown button,
// or one without a callback, does nothing.
void MessageBox::OnButtonClick(engine::Button* evt) {
    if (closed_ || !evt) return;
    Callback action;
    if (evt == okButton.get())
        action = okAction;
    else if (evt == yesButton.get())
        action = yesAction;
    else if (evt == noButton.get())
        action = noAction;
    else if (evt == cancelButton.get())
        action = cancelAction;
    // A copy runs: the callback may close the box or show it again with new callbacks.
    if (action) action();
}

void MessageBox::Describe(engine::TypeBuilder<MessageBox>& t) {
    t.Base<engine::Script>();
    t.Field("okButton", &MessageBox::okButton);
    t.Field("okButtonText", &MessageBox::okButtonText);
    t.Field("yesButton", &MessageBox::yesButton);
    t.Field("yesButtonText", &MessageBox::yesButtonText);
    t.Field("noButton", &MessageBox::noButton);
    t.Field("noButtonText", &MessageBox::noButtonText);
    t.Field("cancelButton", &MessageBox::cancelButton);
    t.Field("messageText", &MessageBox::messageText);
    t.Field("rateText", &MessageBox::rateText);
    t.Field("messageBoxRoot", &MessageBox::messageBoxRoot);
    t.Field("starRoot", &MessageBox::starRoot);
    t.Method("CloseMessageBox", &MessageBox::CloseMessageBox);
    t.Method("OnButtonClick", &MessageBox::OnButtonClick);
}
