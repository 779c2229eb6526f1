/*
 * Filters the selector's results by whether a GetComponent lookup for targetComponentName finds
 * something on the object, and on reset points the selector at Transform.
 */
#include "tools/selection/SelectorComponentCondition.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

void SelectorComponentCondition::Reset() {
    SelectorCondition::Reset();
    SetSelectorType("Transform");
}

void SelectorComponentCondition::CullResult() {
    if (!BeginCull()) return;
    Pass([&](engine::Component& c) {
        // With the defaults, "Collider" and false, an object with a Collider is dropped and one
        // without stays.
        bool has = c.gameObject()->GetComponent(targetComponentName) != nullptr;
        return has == expectComponent;
    });
}

void SelectorComponentCondition::Describe(engine::TypeBuilder<SelectorComponentCondition>& t) {
    t.Base<SelectorCondition>();
    t.Field("targetComponentName", &SelectorComponentCondition::targetComponentName);
    t.Field("expectComponent", &SelectorComponentCondition::expectComponent);
}
