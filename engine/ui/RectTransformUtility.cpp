/*
 * Casts a screen point along +z onto a rect's plane, takes the hit into the rect's local space and
 * tests it against the rect. Each method calls the one above it and returns false when that one
 * fails.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              Vector3& worldPoint) {
    Vector3 normal = rect.rotation() * Vector3::forward();
    Vector3 origin(screenPoint.x, screenPoint.y, 0.0f);
    float facing = normal.z;  // dot((0, 0, 1), normal)
    // Edge-on, the division below would blow up; worldPoint stays unwritten.
    if (std::fabs(facing) < 1e-6f) return false;
    // For a plane at z = 5 facing +z, t is 5 at every x and y.
    float t = Vector3::Dot(rect.position() - origin, normal) / facing;
    worldPoint = Vector3(origin.x, origin.y, origin.z + t);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, world)) return false;
    Vector3 local = rect.worldToLocalCached().MultiplyPoint3x4(world);
    localPoint = Vector2(local.x, local.y);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, local) && rect.rect().Contains(local);
}

}  // namespace engine
