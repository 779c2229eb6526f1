#pragma once
// A convex hull around the given points (a mesh's vertices).
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class MeshCollider : public Collider {
public:
    const std::vector<Vector3>& points() const { return points_; }
    void SetPoints(std::vector<Vector3> points);
    ColliderShape shape() const override;
    static void Describe(TypeBuilder<MeshCollider>& t);

private:
    std::vector<Vector3> points_;
};

}  // namespace engine
