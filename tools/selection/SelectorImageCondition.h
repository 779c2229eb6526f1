/*
 * Declares the sprite filter; both lists share ownership of their sprites, and an empty list means
 * that its side makes no test.
 */
#pragma once
// Keeps UI images by their sprite.
#include <memory>

#include "engine/resources/Sprite.h"
#include "tools/selection/SelectorCondition.h"

class SelectorImageCondition : public SelectorCondition {
public:
    std::vector<std::shared_ptr<engine::Sprite>> exceptSprites;
    std::vector<std::shared_ptr<engine::Sprite>> expectSprites;

    void Reset() override;
    void CullResult() override;

    static void Describe(engine::TypeBuilder<SelectorImageCondition>& t);
};
