#include "levels/nodes/SideMissionMarker.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/TypeInfo.h"

bool SideMissionMarker::Paint(engine::GameObject* holder) {
    if (!holder) return false;
    engine::Component* marker = holder->GetComponent(markerType);
    if (!marker) return false;
    const engine::TypeInfo* owner = nullptr;
    const engine::FieldInfo* field = marker->GetTypeInfo()->FindField(kColorField, &owner);
    if (!field || field->kind != engine::FieldKind::Color || !owner->fromComponent) {
        engine::LogWarning("SideMissionMarker: " + markerType + " has no colour " + kColorField, holder);
        return false;
    }
    engine::ReadContext context;
    context.path = holder->name + "." + markerType + "." + kColorField;
    return field->read(owner->fromComponent(marker), engine::Json{{"r", 1}, {"g", 0}, {"b", 0}, {"a", 1}}, context);
}
