/*
 * Swaps the sprite of an image for one out of a list of icons. ChangeTo does the work for both
 * named states: it checks the index, picks the target image by isChangeChild and writes the
 * sprite. The button's own image is looked up on first use and kept in ownImage_.
 */
#include "ui/TwoStateButton.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/serialize/AssetCodec.h"
#include "engine/ui/graphics/Image.h"

void TwoStateButton::ChangeTo(int id) {
    // Casting the size to int keeps the comparison signed. With two icons, 0 and 1 pass while -1
    // and 2 are logged; an empty list refuses every id.
    if (id < 0 || id >= static_cast<int>(icons.size())) {
        engine::LogWarning("TwoStateButton '" + gameObject()->name + "': no icon " + std::to_string(id) + " of " +
                               std::to_string(icons.size()),
                           this);
        return;
    }
    // The first image on the object stays the first while it lives: a later one goes behind it.
    if (!isChangeChild && !ownImage_) ownImage_ = GetComponent<engine::Image>();
    engine::Image* target = isChangeChild ? image.get() : ownImage_.get();
    // Without a target image the change is dropped with no log entry.
    if (target) target->sprite = icons[static_cast<size_t>(id)];
}

void TwoStateButton::Describe(engine::TypeBuilder<TwoStateButton>& t) {
    t.Base<engine::Script>();
    t.Field("buttonName", &TwoStateButton::buttonName);
    t.Field("icons", &TwoStateButton::icons);
    t.Field("image", &TwoStateButton::image);
    t.Field("isChangeChild", &TwoStateButton::isChangeChild);
    t.Method("ChangeTo", &TwoStateButton::ChangeTo);
    t.Method("ChangeToSelect", &TwoStateButton::ChangeToSelect);
    t.Method("ChangeToNormal", &TwoStateButton::ChangeToNormal);
}
