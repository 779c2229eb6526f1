/*
 * Declares a component that pulls the page index and page count from a selector and does not
 * subscribe to it, so after Start its own code refreshes the dots only through FreshPointIndex
 * calls or the two per-frame flags.
 */
#pragma once
// One dot per page of a page selector, the current page's dot marked by sprite or colour, the
// row placed around an anchor. A single page shows no dots.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/TextAnchor.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine
class PromotScrollListPageSelect;

// While scrollPageSelect is empty, FreshPointIndex, CheckPointCount and FreshPositions return
// without touching a dot.
class PromotScrollListPagePoint : public engine::Script {
public:
    engine::Ref<PromotScrollListPageSelect> scrollPageSelect;
    bool alwayFreshPointState = false;
    bool spriteChangeState = true;
    bool useNativeSize = true;
    std::shared_ptr<engine::Sprite> spriteOn;
    std::shared_ptr<engine::Sprite> spriteOff;
    bool colorChangeState = false;
    engine::Color colorOn = engine::Color::white();
    engine::Color colorOff = engine::Color::white();
    bool setPointPosiiton = true;
    // Has no effect unless setPointPosiiton is also true, because FreshPositions checks that
    // first.
    bool alwaySetPointPosition = false;
    // A result, not a setting: FreshPositions overwrites it with the first dot's position.
    engine::Vector2 pointInitPosition;
    engine::Vector2 pointOffset{50.0f, 0.0f};
    engine::TextAnchor positionAlignment = engine::TextAnchor::MiddleCenter;
    engine::Ref<engine::Image> pointPrefab;
    engine::Ref<engine::RectTransform> pointParent;
    // May hold inactive dots and, until the next rebuild, destroyed ones, so its size is not the
    // number of visible dots.
    std::vector<engine::Ref<engine::Image>> pointList;

    void Start() override;
    void Update() override;

    void FreshPointIndex() { FreshPointIndex(false); }
    void FreshPointIndex(bool ignorePreState);
    void CheckPointCount(bool ignorePreState);
    void SetPointState(engine::Image* item, bool flag, bool ignorePreState);
    void FreshPositions();
    static void MakePoints(std::vector<engine::Ref<engine::Image>>& list, engine::Image* templ,
                           engine::RectTransform* itemParent, int count);

    static void Describe(engine::TypeBuilder<PromotScrollListPagePoint>& t);
};
