/*
 * Projects world x and z onto a flat content rectangle and keeps a marker image there for each
 * registered point. Update numbers the current view, and PlaceMarker compares that number and the
 * change stamps with what it stored on the point, so still markers cost little. The player's
 * marker also drives the map: it shifts the content and turns the centre. Opening and closing
 * tween the window between its corner pose, saved in Awake, and a fixed large one, while switching
 * the follow flags that PlaceMarker reads.
 */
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

bool Same(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }
bool Same(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
// Exact comparison is enough: a false difference, such as q against -q, only costs one more set.
bool Same(const engine::Quaternion& a, const engine::Quaternion& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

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
        // The listener holds a reference it checks first, so a click after the map is gone does
        // nothing.
        engine::Ref<MiniMap> self(this);
        closeButton->onClick.AddListener([self] {
            if (self) self->CloseBigMap();
        });
        closeButton->gameObject()->SetActive(false);
    }
    // The corner pose has to be saved before the first opening, because CloseBigMap returns to it.
    if (engine::RectTransform* own = RectOf(this)) {
        oldPos = own->anchoredPosition();
        oldSize = own->sizeDelta();
    }
}

void MiniMap::Start() {
    // Half the window's height replaces the range that was set: top 200 and bottom 0 give 100.
    if (limits.size() >= 2 && limits[0] && limits[1])
        range = (limits[0]->position().y - limits[1]->position().y) * 0.5f;
}

void MiniMap::OnDestroy() {
    // A map that has since taken over as the single one stays registered.
    if (single == this) single.reset();
}

void MiniMap::Update() {
    const View now = CurrentView();
    // Markers compare one number instead of the whole view; a new number makes every one of them
    // stale.
    if (!now.SameAs(view_)) {
        view_ = now;
        ++viewNumber_;
    }
    for (auto& point : points)
        if (point) PlaceMarker(*point);
}

bool MiniMap::View::SameAs(const View& o) const {
    return scale == o.scale && Same(centeroffset, o.centeroffset) && useRange == o.useRange &&
           followPlayer == o.followPlayer && isAngleFollowPlayer == o.isAngleFollowPlayer &&
           range == o.range && hasCenter == o.hasCenter && hasWindow == o.hasWindow &&
           Same(centerAt, o.centerAt) && minX == o.minX && maxX == o.maxX && minY == o.minY &&
           maxY == o.maxY;
}

MiniMap::View MiniMap::CurrentView() const {
    View v;
    v.scale = scale;
    v.centeroffset = centeroffset;
    v.useRange = useRange;
    v.followPlayer = followPlayer;
    v.isAngleFollowPlayer = isAngleFollowPlayer;
    v.range = range;
    if (center) {
        v.hasCenter = true;
        v.centerAt = center->position();
    }
    // The window counts only with all four edges present; otherwise markers are not clamped to it.
    if (limits.size() >= 4 && limits[0] && limits[1] && limits[2] && limits[3]) {
        v.hasWindow = true;
        const float top = limits[0]->position().y, bottom = limits[1]->position().y;
        const float left = limits[2]->position().x, right = limits[3]->position().x;
        // Ordering each pair keeps std::clamp defined, since it needs its low bound not above its
        // high one.
        v.minY = std::min(bottom, top);
        v.maxY = std::max(bottom, top);
        v.minX = std::min(left, right);
        v.maxX = std::max(left, right);
    }
    return v;
}

// Places one marker in stages: colour first, then an early exit if nothing changed, then position,
// turn and clamping, and last the record for the next comparison. When the player's marker shifts
// the map, markers handled earlier in the loop get a new stamp and come round again next frame.
void MiniMap::PlaceMarker(MiniMapPoint& p) {
    engine::Image* image = p.inMiniMapUI.get();
    if (!image) return;
    MiniMapPoint::Placed& placed = p.placed;
    // A new image drops the old record, so valid is false and everything is worked out afresh.
    if (placed.image.get() != image || !placed.marker) {
        placed = {};
        placed.image = image;
        placed.marker = RectOf(image);
    }
    engine::RectTransform* marker = placed.marker.get();
    if (!marker) return;
    // Side missions turn red after their marker was made; the image follows its point's colour.
    if (image->color != p.uiColor) image->color = p.uiColor;

    // A marker stays where it is while its point, the map above it (the marker's own stamp)
    // and the view stand still.
    engine::Transform* own = p.transform();
    const unsigned long long pointStamp = own->changeStamp();
    const bool player = p.type == MiniMapPoint::MiniPointType::Player;
    if (placed.valid && pointStamp == placed.pointStamp && marker->changeStamp() == placed.markerStamp &&
        placed.view == viewNumber_ && placed.alwaysShow == p.alwaysShow && placed.player == player)
        return;
    // After a mere view change the stored world position and heading still hold and are reused.
    if (!placed.valid || pointStamp != placed.pointStamp) {
        placed.world = own->position();
        placed.heading = own->eulerAngles().y;
        placed.pointStamp = pointStamp;
    }
    const Vector3 world = placed.world;
    const float heading = placed.heading;
    // Setting a pose marks the marker moved even when it is the same, so only real changes set.
    marker->SetAnchoredPosition(centeroffset + Vector2(world.x, world.z) * scale);
    // The rotation is compared as read back after setting, so a turn made by other code is
    // noticed. Headings run clockwise and the rectangle's z angle anticlockwise, hence the minus
    // sign: 90 becomes -90.
    if (!placed.valid || heading != placed.turnedFor || !Same(marker->localRotation(), placed.turn)) {
        marker->SetLocalEulerAngles({0.0f, 0.0f, -heading});
        placed.turn = marker->localRotation();
        placed.turnedFor = heading;
    }
    if (p.alwaysShow) {
        // Clamping works in world space, where the edges are, and starts from the unclamped place
        // set above, so a marker returns by itself once its point is back inside.
        const Vector3 from = marker->position();
        Vector3 at = from;
        if (useRange) {
            // The distance test comes first, so the offset being normalized is longer than the
            // range; a point nearer than that is not moved.
            if (view_.hasCenter && Vector3::Distance(at, view_.centerAt) > range)
                at = view_.centerAt + (at - view_.centerAt).normalized() * range;
        } else if (view_.hasWindow) {
            at.y = std::clamp(at.y, view_.minY, view_.maxY);
            at.x = std::clamp(at.x, view_.minX, view_.maxX);
        }
        if (!Same(at, from)) marker->SetPosition(at);
    }
    // Taken before the player's marker moves the map: the marker then moved with it, and is
    // placed once more against the map's new pose, as every marker under the map is.
    placed.markerStamp = marker->changeStamp();
    placed.view = viewNumber_;
    placed.alwaysShow = p.alwaysShow;
    placed.player = player;
    placed.valid = true;
    if (!player) return;
    // Shifting the content by the opposite of the marker's position brings the player to the
    // middle: a marker at (10, 20) puts the map at (-10, -20).
    if (followPlayer && map) map->SetAnchoredPosition(-marker->anchoredPosition());
    // Turning the centre by +heading cancels the -heading of a marker beneath it, so the player's
    // marker points up.
    if (isAngleFollowPlayer && center &&
        (!centerTurned_ || heading != centerHeading_ || !Same(center->localRotation(), centerTurn_))) {
        center->SetLocalEulerAngles({0.0f, 0.0f, heading});
        centerTurn_ = center->localRotation();
        centerHeading_ = heading;
        centerTurned_ = true;
    }
}

void MiniMap::AddPoint(MiniMapPoint* p) {
    // Points register on both start and enable, so a repeat must not make a second marker.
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
    // The image goes at once rather than waiting for the next Update, which no longer visits this
    // point.
    if (p->inMiniMapUI) engine::Destroy(p->inMiniMapUI->gameObject());
    p->inMiniMapUI.reset();
    // Entries whose point has died are swept out as well.
    std::erase_if(points, [p](const engine::Ref<MiniMapPoint>& q) { return !q || q == p; });
}

void MiniMap::AddMapKuai(MiniMapKuai* k) {
    // An existing image means the tile is already on the map.
    if (!k || k->inMiniMapUI) return;
    engine::Image* image = MakeImage(k->gameObject()->name, map.get());
    image->sprite = k->mapSprite;
    image->color = k->uiColor;
    engine::RectTransform* tile = RectOf(image);
    tile->SetSizeDelta({k->size, k->size});
    tile->SetAsFirstSibling();  // below every marker
    // Scale and centeroffset are not applied to tiles: world x and z are used directly.
    const Vector3 world = k->transform()->position();
    tile->SetLocalPosition({world.x, world.z, 0.0f});
    tile->SetLocalEulerAngles({0.0f, 0.0f, -k->transform()->eulerAngles().y});
    k->inMiniMapUI = image;
}

// Undoes what following did. The centre then no longer matches centerTurn_ if it was turned, so
// PlaceMarker turns it again when following resumes, even for a player standing still.
void MiniMap::ResetView() {
    if (map) map->SetAnchoredPosition(Vector2::zero());
    if (center) {
        center->SetAnchoredPosition(Vector2::zero());
        center->SetRotation(engine::Quaternion::identity());
    }
}

void MiniMap::OpenBigMap() {
    // Off before the next Update, which would otherwise turn the centre back to the player's
    // heading.
    isAngleFollowPlayer = false;
    isOpen = true;
    ResetView();
    if (drager) drager->SetEnabled(true);
    engine::RectTransform* own = RectOf(this);
    if (!own) return;
    kits::TweenSizeDelta(own, kBigSize, kResizeTime);
    engine::Ref<MiniMap> self(this);
    // Both tweens take equally long, so one callback serves for the end. Until then the map still
    // follows the player; afterwards the follow stops, or it would pull a dragged map back.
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
    // Time returns to 1 whatever the scale was before, even when opening did not pause it.
    TimeManager::SetScale(1.0f);
}

void MiniMap::OnPointerDown(engine::PointerEventData&) {
    // A press on the large map starts no new tween.
    if (!isOpen) OpenBigMap();
}

// Running state, such as points, isOpen and the saved corner pose, is not described.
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
