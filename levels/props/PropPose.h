#pragma once
// Poses of random props: placing a clone at the pose stored for its index (the holder's origin
// when the lists are shorter than the template list), and the templates' own root poses, which
// the set-up actions store.
#include <memory>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class Template;
class Transform;
}  // namespace engine

namespace props {

void PlaceAt(engine::Transform* clone, const std::vector<engine::Vector3>& positions,
             const std::vector<engine::Quaternion>& rotations, int index);
// Replaces the lists with each template's root pose, in template order (the origin for a missing one).
void TemplatePoses(const std::vector<std::shared_ptr<engine::Template>>& sources,
                   std::vector<engine::Vector3>& positions, std::vector<engine::Quaternion>& rotations);

}  // namespace props
