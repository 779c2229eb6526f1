/*
 * Redraws the stamina bar from the PPSystem timer on each frame and keeps no copy of the points,
 * so a spent or refilled point shows at the next Update.
 */
#include "economy/timers/OilSlider.h"

#include "economy/dialogs/PPAdderCanvas.h"
#include "economy/rewards/WatchAdButtonWithTwoStates.h"
#include "economy/timers/PPSystem.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/serialize/AssetCodec.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

void OilSlider::Update() {
    // With no timer in the scene this call creates one, so showing the bar is enough to start
    // regeneration.
    PPSystem* stamina = PPSystem::Instance();
    if (!stamina) return;
    // With nowPP at 3, cells 0 to 2 get cellTrueSp and the rest cellFalseSp; an empty slot still
    // counts as a position.
    for (size_t i = 0; i < cells.size(); ++i)
        if (cells[i]) cells[i]->sprite = static_cast<int>(i) < stamina->nowPP ? cellTrueSp : cellFalseSp;
    if (needTimeText) needTimeText->text = stamina->GetTime();
    using Toggle = WatchAdButtonWithTwoStates;
    Toggle::ToggleActive(normalIcon.get(), true);
    Toggle::ToggleActive(fullIcon.get(), false);
    Toggle::ToggleActive(addButton.get(), true);
    // At full capacity no point is pending, so the countdown is hidden.
    Toggle::ToggleActive(timeBar.get(), stamina->nowPP < stamina->maxPP);
}

void OilSlider::OnAdd() {
    PPAdderCanvas::Open();
}

void OilSlider::Describe(engine::TypeBuilder<OilSlider>& t) {
    t.Base<engine::Script>();
    t.Field("needTimeText", &OilSlider::needTimeText);
    t.Field("normalIcon", &OilSlider::normalIcon);
    t.Field("fullIcon", &OilSlider::fullIcon);
    t.Field("timeBar", &OilSlider::timeBar);
    t.Field("addButton", &OilSlider::addButton);
    t.Field("cells", &OilSlider::cells);
    t.Field("cellTrueSp", &OilSlider::cellTrueSp);
    t.Field("cellFalseSp", &OilSlider::cellFalseSp);
    t.Method("OnAdd", &OilSlider::OnAdd);
}
