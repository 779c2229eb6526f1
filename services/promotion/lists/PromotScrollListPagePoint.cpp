/*
 * Keeps a row of images in step with a page selector. Start makes sure there is a parent and,
 * where it can, a template; FreshPointIndex then drives the rest: CheckPointCount sizes the pool
 * through MakePoints and has FreshPositions space it, and SetPointState marks each dot. Creating
 * and hiding dots is left to PromotScrollList::MakeItems, so dots beyond the needed count stay in
 * pointList as inactive objects.
 */
#include "services/promotion/lists/PromotScrollListPagePoint.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/promotion/lists/PromotScrollList.h"
#include "services/promotion/lists/PromotScrollListPageSelect.h"

using engine::TextAnchor;

void PromotScrollListPagePoint::Start() {
    // A template is built only for sprite dots at native size, because spriteOn then supplies both
    // its look and its size. In other setups an empty pointPrefab stays empty and MakeItems
    // creates no dots.
    if (!pointPrefab && spriteChangeState && useNativeSize) {
        engine::GameObject* made = engine::GameObject::Create("pointPrefab");
        made->AddComponent<engine::RectTransform>();
        // MakeItems clones beside the template and hides it only if it has a parent; without this
        // line the template itself would stay visible as an extra dot.
        made->transform()->SetParent(transform(), false);
        auto* image = made->AddComponent<engine::Image>();
        image->sprite = spriteOn;
        image->SetNativeSize();
        pointPrefab = image;
    }
    if (!pointParent) pointParent = dynamic_cast<engine::RectTransform*>(transform());
    // Runs last because creating the dots uses both the template and the parent settled above.
    FreshPointIndex(true);
}

void PromotScrollListPagePoint::Update() {
    if (alwayFreshPointState) FreshPointIndex(false);
    if (alwaySetPointPosition) FreshPositions();
}

void PromotScrollListPagePoint::FreshPointIndex(bool ignorePreState) {
    if (!scrollPageSelect) return;
    CheckPointCount(ignorePreState);
    bool missing = false;
    const int page = scrollPageSelect->nowPage();
    for (size_t i = 0; i < pointList.size(); ++i) {
        if (!pointList[i]) {
            missing = true;
            continue;
        }
        SetPointState(pointList[i].get(), static_cast<int>(i) == page, ignorePreState);
    }
    // Waits until the loop is done, since MakeItems erases destroyed entries from pointList and
    // would shift the indexes being walked.
    if (missing) CheckPointCount(true);
}

void PromotScrollListPagePoint::CheckPointCount(bool ignorePreState) {
    if (!scrollPageSelect) return;
    const int pages = scrollPageSelect->maxPage();
    // One page needs no dots at all.
    const int needed = pages == 1 ? 0 : pages;
    // The early return looks only at the list size, which also counts destroyed and inactive
    // entries. Passing true skips it, so MakeItems drops destroyed dots, adds new ones and hides
    // the surplus.
    if (!ignorePreState && static_cast<int>(pointList.size()) >= needed) return;
    MakePoints(pointList, pointPrefab.get(), pointParent.get(), needed);
    FreshPositions();
}

void PromotScrollListPagePoint::MakePoints(std::vector<engine::Ref<engine::Image>>& list, engine::Image* templ,
                                           engine::RectTransform* itemParent, int count) {
    PromotSystem::PromotScrollList::MakeItems(list, templ, count);
    for (const auto& dot : list) {
        if (!dot) continue;
        // MakeItems leaves clones under the template's parent, which may differ from the one
        // wanted here. The scale is then copied from the template on each pass, so a scale set on
        // a single dot does not last.
        if (itemParent && dot->transform()->parent() != itemParent) dot->transform()->SetParent(itemParent, false);
        if (templ) dot->transform()->SetLocalScale(templ->transform()->localScale());
    }
}

void PromotScrollListPagePoint::SetPointState(engine::Image* item, bool flag, bool ignorePreState) {
    if (!item) return;
    if (spriteChangeState) {
        const std::shared_ptr<engine::Sprite>& wanted = flag ? spriteOn : spriteOff;
        // Without ignorePreState an unchanged sprite is left alone, which also avoids resizing the
        // image on each refresh. The native size depends on the sprite, so it is set again right
        // after a swap.
        if (ignorePreState || item->sprite != wanted) {
            item->sprite = wanted;
            if (useNativeSize) item->SetNativeSize();
        }
    }
    if (colorChangeState) {
        const engine::Color& wanted = flag ? colorOn : colorOff;
        if (ignorePreState || item->color != wanted) item->color = wanted;
    }
}

void PromotScrollListPagePoint::FreshPositions() {
    if (!scrollPageSelect || !setPointPosiiton) return;
    // Distance from the first dot to the last. With 5 pages and an offset of (50, 0) it is (200,
    // 0); MiddleCenter then starts at x = -100 and the dots land at -100, -50, 0, 50 and 100.
    const engine::Vector2 span = pointOffset * static_cast<float>(scrollPageSelect->maxPage() - 1);
    float firstY = 0.0f;
    // Only the row part of the alignment matters here and only the column part in the next switch.
    // Lower and Left keep 0, so the first dot sits on the anchor; Upper and Right shift by the
    // full span, so the last one does.
    switch (positionAlignment) {
        case TextAnchor::UpperLeft:
        case TextAnchor::UpperCenter:
        case TextAnchor::UpperRight:
            firstY = -span.y;
            break;
        case TextAnchor::MiddleLeft:
        case TextAnchor::MiddleCenter:
        case TextAnchor::MiddleRight:
            firstY = -span.y / 2.0f;
            break;
        default:
            break;
    }
    float firstX = 0.0f;
    switch (positionAlignment) {
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter:
            firstX = -span.x / 2.0f;
            break;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            firstX = -span.x;
            break;
        default:
            break;
    }
    pointInitPosition = {firstX, firstY};
    for (size_t i = 0; i < pointList.size(); ++i)
        if (auto* rect = pointList[i] ? dynamic_cast<engine::RectTransform*>(pointList[i]->transform()) : nullptr)
            rect->SetAnchoredPosition(pointInitPosition + pointOffset * static_cast<float>(i));
}

void PromotScrollListPagePoint::Describe(engine::TypeBuilder<PromotScrollListPagePoint>& t) {
    t.Base<engine::Script>();
    t.Field("scrollPageSelect", &PromotScrollListPagePoint::scrollPageSelect);
    t.Field("alwayFreshPointState", &PromotScrollListPagePoint::alwayFreshPointState);
    t.Field("spriteChangeState", &PromotScrollListPagePoint::spriteChangeState);
    t.Field("useNativeSize", &PromotScrollListPagePoint::useNativeSize);
    t.Field("spriteOn", &PromotScrollListPagePoint::spriteOn);
    t.Field("spriteOff", &PromotScrollListPagePoint::spriteOff);
    t.Field("colorChangeState", &PromotScrollListPagePoint::colorChangeState);
    t.Field("colorOn", &PromotScrollListPagePoint::colorOn);
    t.Field("colorOff", &PromotScrollListPagePoint::colorOff);
    t.Field("setPointPosiiton", &PromotScrollListPagePoint::setPointPosiiton);
    t.Field("alwaySetPointPosition", &PromotScrollListPagePoint::alwaySetPointPosition);
    t.Field("pointOffset", &PromotScrollListPagePoint::pointOffset);
    t.Field("positionAlignment", &PromotScrollListPagePoint::positionAlignment);
    t.Field("pointPrefab", &PromotScrollListPagePoint::pointPrefab);
    t.Field("pointParent", &PromotScrollListPagePoint::pointParent);
    // FreshPointIndex is overloaded, so the cast is needed to pick the version without arguments,
    // which repaints only dots whose look has changed.
    t.Method("FreshPointIndex", static_cast<void (PromotScrollListPagePoint::*)()>(&PromotScrollListPagePoint::FreshPointIndex));
}
