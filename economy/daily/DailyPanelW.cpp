/*
 * Destroys the window object along with its panel, unless the object is already being destroyed.
 */
#include "economy/daily/DailyPanelW.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

void DailyPanelW::OnDestroy() {
    if (!gameObject()->IsPendingDestroy()) DestroyWidget();
}

void DailyPanelW::Describe(engine::TypeBuilder<DailyPanelW>& t) {
    t.Base<Norvik::Widget::Widget>();
}
