#include "vehicles/minimap/MiniMap.h"

#include <algorithm>
#include <cmath>

#include "core/TimeManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Outline.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "kits/tween/UiTweens.h"
#include "vehicles/minimap/MiniMapKuai.h"
#include "vehicles/minimap/MiniMapPoint.h"

using engine::Vector2;
using engine::Vector3;

namespace {
constexpr Vector2 kBigSize{600.0f, 350.0f};
constexpr Vector2 kBigPosition{400.0f, -270.0f};
constexpr float kResizeTime = 0.5f;

engine::RectTransform* RectOf(engine::Component* c) {
    return c ? engine::ComponentCast<engine::RectTransform>(c->transform()) : nullptr;
}

// A marker or tile image under the map's content.
engine::Image* MakeImage(const std::string& name, engine::RectTransform* parent) {
    engine::GameObject* made = engine::GameObject::Create(name);
    auto* rect = made->AddComponent<engine::RectTransform>();
    if (parent) rect->SetParent(parent, false);
    rect->SetLocalScale(Vector3::one());
    return made->AddComponent<engine::Image>();
}
}  // namespace

void MiniMap::Awake() {
    single = this;
    if (drager) drager->SetEnabled(false);
    if (closeButton) {
        engine::Ref<MiniMap> self(this);
        closeButton->onClick.AddListener([self] {
            if (self) self->CloseBigMap();
        });
        closeButton->gameObject()->SetActive(false);
    }
    if (engine::RectTransform* own = RectOf(this)) {
        oldPos = own->anchoredPosition();
        oldSize = own->sizeDelta();
    }
}

void MiniMap::Start() {
    if (limits.size() >= 2 && limits[0] && limits[1])
        range = (limits[0]->position().y - limits[1]->position().y) * 0.5f;
}

void MiniMap::OnDestroy() {
    if (single == this) single.reset();
}

void MiniMap::Update() {
    for (auto& point : points)
        if (point) PlaceMarker(*point);
}

void MiniMap::PlaceMarker(MiniMapPoint& p) {
    engine::Image* image = p.inMiniMapUI.get();
    engine::RectTransform* marker = RectOf(image);
    if (!marker) return;
    // Side missions turn red after their marker was made; the image follows its point's colour.
    if (image->color != p.uiColor) image->color = p.uiColor;
    const Vector3 world = p.transform()->position();
    const float heading = p.transform()->eulerAngles().y;
    marker->SetAnchoredPosition(centeroffset + Vector2(world.x, world.z) * scale);
    marker->SetLocalEulerAngles({0.0f, 0.0f, -heading});
    if (p.alwaysShow) {
        Vector3 at = marker->position();
        if (useRange) {
            if (center) {
                const Vector3 c = center->position();
                if (Vector3::Distance(at, c) > range) at = c + (at - c).normalized() * range;
            }
        } else if (limits.size() >= 4 && limits[0] && limits[1] && limits[2] && limits[3]) {
            at.y = std::clamp(at.y, std::min(limits[1]->position().y, limits[0]->position().y),
                              std::max(limits[1]->position().y, limits[0]->position().y));
            at.x = std::clamp(at.x, std::min(limits[2]->position().x, limits[3]->position().x),
                              std::max(limits[2]->position().x, limits[3]->position().x));
        }
        marker->SetPosition(at);
    }
    if (p.type != MiniMapPoint::MiniPointType::Player) return;
    if (followPlayer && map) map->SetAnchoredPosition(-marker->anchoredPosition());
    if (isAngleFollowPlayer && center) center->SetLocalEulerAngles({0.0f, 0.0f, heading});
}

void MiniMap::AddPoint(MiniMapPoint* p) {
    if (!p || std::find(points.begin(), points.end(), p) != points.end()) return;
    engine::Image* image = MakeImage(p->gameObject()->name, map.get());
    image->sprite = p->pointSptite;
    image->color = p->uiColor;
    RectOf(image)->SetSizeDelta({p->width, p->height});
    p->inMiniMapUI = image;
    points.emplace_back(p);
    if (outline && p->addOutLineEffect) {
        auto* effect = image->gameObject()->AddComponent<engine::Outline>();
        effect->effectColor = outline->effectColor;
        effect->effectDistance = outline->effectDistance;
        effect->useGraphicAlpha = outline->useGraphicAlpha;
    }
}

void MiniMap::RemovePoint(MiniMapPoint* p) {
    if (!p) return;
    if (p->inMiniMapUI) engine::Destroy(p->inMiniMapUI->gameObject());
    p->inMiniMapUI.reset();
    std::erase_if(points, [p](const engine::Ref<MiniMapPoint>& q) { return !q || q == p; });
}

void MiniMap::AddMapKuai(MiniMapKuai* k) {
    if (!k || k->inMiniMapUI) return;
    engine::Image* image = MakeImage(k->gameObject()->name, map.get());
    image->sprite = k->mapSprite;
    image->color = k->uiColor;
    engine::RectTransform* tile = RectOf(image);
    tile->SetSizeDelta({k->size, k->size});
    tile->SetAsFirstSibling();  // below every marker
    const Vector3 world = k->transform()->position();
    tile->SetLocalPosition({world.x, world.z, 0.0f});
    tile->SetLocalEulerAngles({0.0f, 0.0f, -k->transform()->eulerAngles().y});
    k->inMiniMapUI = image;
}

void MiniMap::ResetView() {
    if (map) map->SetAnchoredPosition(Vector2::zero());
    if (center) {
        center->SetAnchoredPosition(Vector2::zero());
        center->SetRotation(engine::Quaternion::identity());
    }
}

void MiniMap::OpenBigMap() {
    isAngleFollowPlayer = false;
    isOpen = true;
    ResetView();
    if (drager) drager->SetEnabled(true);
    engine::RectTransform* own = RectOf(this);
    if (!own) return;
    kits::TweenSizeDelta(own, kBigSize, kResizeTime);
    engine::Ref<MiniMap> self(this);
    kits::TweenAnchorPos(own, kBigPosition, kResizeTime).OnComplete([self] {
        if (!self) return;
        self->followPlayer = false;
        if (self->closeButton) self->closeButton->gameObject()->SetActive(true);
        if (self->setTimeScale) TimeManager::SetScale(0.0f);
    });
}

void MiniMap::CloseBigMap() {
    isAngleFollowPlayer = true;
    if (drager) drager->SetEnabled(false);
    isOpen = false;
    if (engine::RectTransform* own = RectOf(this)) {
        kits::TweenSizeDelta(own, oldSize, kResizeTime);
        kits::TweenAnchorPos(own, oldPos, kResizeTime);
    }
    ResetView();
    followPlayer = true;
    if (closeButton) closeButton->gameObject()->SetActive(false);
    TimeManager::SetScale(1.0f);
}

void MiniMap::OnPointerDown(engine::PointerEventData&) {
    if (!isOpen) OpenBigMap();
}

void MiniMap::Describe(engine::TypeBuilder<MiniMap>& t) {
    t.Base<engine::Script>();
    t.Field("map", &MiniMap::map);
    t.Field("center", &MiniMap::center);
    t.Field("limits", &MiniMap::limits);
    t.Field("scale", &MiniMap::scale);
    t.Field("centeroffset", &MiniMap::centeroffset);
    t.Field("followPlayer", &MiniMap::followPlayer);
    t.Field("isAngleFollowPlayer", &MiniMap::isAngleFollowPlayer);
    t.Field("useRange", &MiniMap::useRange);
    t.Field("range", &MiniMap::range);
    t.Field("setTimeScale", &MiniMap::setTimeScale);
    t.Field("drager", &MiniMap::drager);
    t.Field("closeButton", &MiniMap::closeButton);
    t.Field("outline", &MiniMap::outline);
    t.Method("OpenBigMap", &MiniMap::OpenBigMap);
    t.Method("CloseBigMap", &MiniMap::CloseBigMap);
}
