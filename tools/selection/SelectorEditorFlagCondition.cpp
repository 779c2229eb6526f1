/*
 * Registers a condition that leaves the inherited CullResult empty and adds no fields.
 */
#include "tools/selection/SelectorEditorFlagCondition.h"

#include "engine/reflect/TypeBuilder.h"

void SelectorEditorFlagCondition::Describe(engine::TypeBuilder<SelectorEditorFlagCondition>& t) {
    t.Base<SelectorCondition>();
}
