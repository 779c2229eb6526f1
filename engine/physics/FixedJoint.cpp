/*
 * Describes only the Joint base, as a fixed joint adds no settings.
 */
#include "engine/physics/FixedJoint.h"

#include "engine/reflect/TypeBuilder.h"

namespace engine {

void FixedJoint::Describe(TypeBuilder<FixedJoint>& t) { t.Base<Joint>(); }

}  // namespace engine
