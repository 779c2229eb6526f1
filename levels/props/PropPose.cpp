/*
 * Pairs a prop's index with a local pose in two parallel lists, and fills such lists from the root
 * poses in the templates' JSON. Missing data gives the origin and no rotation.
 */
#include "levels/props/PropPose.h"

#include "engine/core/Transform.h"
#include "engine/serialize/Template.h"

namespace props {

void PlaceAt(engine::Transform* clone, const std::vector<engine::Vector3>& positions,
             const std::vector<engine::Quaternion>& rotations, int index) {
    // A negative index turns into a huge unsigned value, fails both size checks and gets the
    // default pose.
    const size_t i = static_cast<size_t>(index);
    clone->SetLocalPosition(i < positions.size() ? positions[i] : engine::Vector3{});
    clone->SetLocalRotation(i < rotations.size() ? rotations[i] : engine::Quaternion::identity());
}

namespace {
// Accepts only an array of exactly three numbers; anything else yields zeros.
engine::Vector3 Triple(const engine::Json& json, const char* key) {
    if (!json.is_object() || !json.contains(key)) return {};
    const engine::Json& v = json[key];
    if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number()) return {};
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}
}  // namespace

void TemplatePoses(const std::vector<std::shared_ptr<engine::Template>>& sources,
                   std::vector<engine::Vector3>& positions, std::vector<engine::Quaternion>& rotations) {
    positions.clear();
    rotations.clear();
    for (const auto& source : sources) {
        // A null template still adds an entry, so list positions keep matching template indices.
        positions.push_back(source ? Triple(source->root, "position") : engine::Vector3{});
        rotations.push_back(source ? engine::Quaternion::Euler(Triple(source->root, "rotation"))
                                   : engine::Quaternion::identity());
    }
}

}  // namespace props
