/*
 * Exposes the scene's walk point list, which ForkliftAI copies when it starts.
 */
#include "vehicles/forklift/FouAiWalkPoints.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"

void FouAiWalkPoints::Describe(engine::TypeBuilder<FouAiWalkPoints>& t) {
    t.Base<engine::Script>();
    t.Field("poss", &FouAiWalkPoints::poss);
}
