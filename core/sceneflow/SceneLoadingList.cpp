/*
 * Registers sceneList by name, the list SceneLoading offers in its scene switchers.
 */
#include "core/sceneflow/SceneLoadingList.h"

#include "engine/reflect/TypeBuilder.h"

void SceneLoadingList::Describe(engine::TypeBuilder<SceneLoadingList>& t) {
    t.Base<engine::Script>();
    t.Field("sceneList", &SceneLoadingList::sceneList);
}
