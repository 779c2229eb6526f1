#include "core/sceneflow/LoadingBar.h"

#include <string>

#include "core/sceneflow/Loading.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

void LoadingBar::Start() {
    // Templates cannot set an image's type (the key names the component), so the bar says it here.
    if (bar) bar->type = engine::Image::Type::Filled;
}

void LoadingBar::Update() {
    if (!loading) return;
    if (bar) bar->SetFillAmount(loading->value);
    if (text) text->text = std::to_string(Loading::Percent(loading->value)) + "%";
}

void LoadingBar::Describe(engine::TypeBuilder<LoadingBar>& t) {
    t.Base<engine::Script>();
    t.Field("bar", &LoadingBar::bar);
    t.Field("loading", &LoadingBar::loading);
    t.Field("text", &LoadingBar::text);
}
