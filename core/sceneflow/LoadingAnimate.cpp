/*
 * Names the loading and car references for the reflection system; no code here reads or moves
 * them.
 */
#include "core/sceneflow/LoadingAnimate.h"

#include "core/sceneflow/Loading.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"

void LoadingAnimate::Describe(engine::TypeBuilder<LoadingAnimate>& t) {
    t.Base<engine::Script>();
    t.Field("loading", &LoadingAnimate::loading);
    t.Field("car", &LoadingAnimate::car);
}
