#pragma once
// A pop of two or three icons after something is unlocked: each shrinks to half its scale and
// springs back, the second (and third) at once and the first a tenth of a second later, on
// game time.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

class UnlockAnimate : public engine::Script {
public:
    static constexpr float kPopTime = 0.5f;

    std::vector<engine::Ref<engine::Transform>> list;  // two or three items
    engine::Vector3 s1, s2, s3;                        // their scales when the object started

    void shake();

    void Start() override;

    static void Describe(engine::TypeBuilder<UnlockAnimate>& t);

private:
    void Play1() { Pop(0, s1); }
    void Play2() { Pop(1, s2); }
    void Play3() { Pop(2, s3); }
    // Missing items are skipped.
    void Pop(size_t index, const engine::Vector3& scale);
    engine::Transform* Item(size_t index) const;
};
