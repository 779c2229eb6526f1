/*
 * AddInfo closes any open dialog, creates a new one from the template, and stores in it the asker
 * and the two method names. OnYes and OnNo both go through Answer, which sends the chosen name to
 * the asker and destroys the dialog. The shared reference sington and the answered_ flag together
 * keep a dialog that is on its way out from answering.
 */
#include "ui/dialogs/InfoWindowsCtrl.h"

#include "economy/rewards/FinalPosition.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/serialize/Instantiate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Text.h"

InfoWindowsCtrl* InfoWindowsCtrl::AddInfo(engine::GameObject* target, std::string_view info,
                                          std::string_view yesFunction, bool isTip,
                                          std::string_view nofunction) {
    if (InfoWindowsCtrl* open = sington.get()) {
        open->answered_ = true;  // gone at the end of the frame; until then it answers nothing
        engine::Destroy(open->gameObject());
        // Cleared before the template is loaded, so a failed load leaves no reference to the old
        // dialog.
        sington.reset();
    }
    engine::GameObject* object = engine::InstantiatePath(kTemplatePath);
    InfoWindowsCtrl* dialog = object ? object->GetComponent<InfoWindowsCtrl>() : nullptr;
    if (!dialog) {
        engine::LogError("The dialog template \"Dialog\" has no InfoWindowsCtrl; the message is not shown");
        if (object) engine::Destroy(object);
        return nullptr;
    }
    sington = dialog;
    if (engine::Transform* parent = DialogParent()) dialog->transform()->SetParent(parent, false);
    // Set after the parent, because both scale and anchored position are relative to it.
    dialog->transform()->SetLocalScale({1, 1, 1});
    if (auto* rect = dynamic_cast<engine::RectTransform*>(dialog->transform()))
        rect->SetAnchoredPosition({0, 0});

    if (dialog->info) dialog->info->text = std::string(info);
    dialog->messTarget = target;
    // The names are copied into strings, since the views passed in may not last until the player
    // answers.
    dialog->messFunction = std::string(yesFunction);
    dialog->noFunction = std::string(nofunction);
    const engine::Vector3 shown{1, 1, 1}, hidden{0, 0, 0};
    // Hidden buttons stay active, scaled to nothing.
    if (dialog->ok) dialog->ok->transform()->SetLocalScale(isTip ? shown : hidden);
    if (dialog->yes) dialog->yes->transform()->SetLocalScale(isTip ? hidden : shown);
    if (dialog->no) dialog->no->transform()->SetLocalScale(isTip ? hidden : shown);
    return dialog;
}

engine::Transform* InfoWindowsCtrl::DialogParent() {
    if (engine::Transform* window = FinalPosition::GetFWindow()) return window;
    // No anchor: the canvas drawn last takes the dialog, so it is still seen and answered.
    engine::Canvas* top = nullptr;
    // With equal sorting orders the later canvas in the search wins, because of the >=.
    for (engine::Canvas* canvas : engine::FindObjectsOfType<engine::Canvas>())
        if (!top || canvas->sortingOrder >= top->sortingOrder) top = canvas;
    engine::LogWarning(top ? "No FWindow anchor for the dialog; it goes on the top canvas " +
                                 top->gameObject()->name
                           : std::string("No FWindow anchor and no canvas for the dialog"));
    return top ? top->transform() : nullptr;
}

void InfoWindowsCtrl::OnYes() {
    Answer(messFunction);
}
void InfoWindowsCtrl::OnNo() {
    Answer(noFunction);
}

// The flag and the shared reference are settled before the message goes out, because the asker's
// method may open another dialog at once. AddInfo then finds no open dialog, and the new one is
// not mistaken for this one. An empty name or a missing asker just closes the dialog.
void InfoWindowsCtrl::Answer(const std::string& method) {
    if (answered_) return;
    answered_ = true;
    if (sington.get() == this) sington.reset();
    // Only methods registered on the asker's own components can be reached by the name.
    if (!method.empty())
        if (engine::GameObject* target = messTarget.get()) target->SendMessage(method);
    // This is the dialog's own object, so a dialog opened by the asker's method stays.
    engine::Destroy(gameObject());
}

void InfoWindowsCtrl::Describe(engine::TypeBuilder<InfoWindowsCtrl>& t) {
    t.Base<engine::Script>();
    t.Field("info", &InfoWindowsCtrl::info);
    t.Field("body", &InfoWindowsCtrl::body);
    t.Field("ok", &InfoWindowsCtrl::ok);
    t.Field("yes", &InfoWindowsCtrl::yes);
    t.Field("no", &InfoWindowsCtrl::no);
    t.Method("OnYes", &InfoWindowsCtrl::OnYes);
    t.Method("OnNo", &InfoWindowsCtrl::OnNo);
}
