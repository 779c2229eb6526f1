#pragma once
// A box of `size` around `center`.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    const Vector3& size() const { return size_; }
    void SetSize(const Vector3& s);
    ColliderShape shape() const override;
    static void Describe(TypeBuilder<BoxCollider>& t);

private:
    Vector3 size_{1, 1, 1};
};

}  // namespace engine
