#pragma once
// Counts the goods (objects named "good") lying in a load space and posts "GoodChange" at each
// change. The goods leave the template for the top of the scene when it starts.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace engine {
class Transform;
}

class GoodTriger : public engine::Script {
public:
    static constexpr const char* kGoodName = "good";

    std::vector<engine::Ref<engine::Transform>> goods;
    int totleGoods = 0;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnCollisionEnter(engine::Collision& collision) override;
    void OnCollisionExit(engine::Collision& collision) override;

    static void Describe(engine::TypeBuilder<GoodTriger>& t);

private:
    void Count(const engine::GameObject* other, int change);
};
