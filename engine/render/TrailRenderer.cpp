/*
 * Keeps a trail as a deque of timestamped positions, oldest at the front, which the per-frame
 * update trims at the front and extends at the back. GetPosition and bounds read that same deque,
 * so their answers change after an update, a Clear or a disable.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        LogWarning(
            "TrailRenderer: no point " + std::to_string(index) + " among " + std::to_string(positionCount()),
            this);
        return Vector3::zero();
    }
    return points_[static_cast<size_t>(index)].position;
}

void TrailRenderer::UpdateForFrame() {
    // Points lie in order of birth, so trimming stops at the first one young enough. With time = 5
    // and now = 12, a point born at 6 goes (age 6), while one born at 7 stays (age 5 is not over
    // the limit).
    const float now = Time::time;
    while (!points_.empty() && now - points_.front().born > time) points_.pop_front();
    if (!emitting) return;
    const Vector3 here = transform()->position();
    // A step of 0 or less adds a point on each emitting update, even at rest.
    const float step = std::max(minVertexDistance, 0.0f);
    if (points_.empty() || Vector3::Distance(points_.back().position, here) >= step)
        points_.push_back({here, now});
}

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    points_.clear();  // a trail switched off and on again starts afresh rather than jumping
}

Bounds TrailRenderer::bounds() const {
    if (points_.empty()) return Renderer::bounds();
    // Starts at a real point, so the world origin is not drawn into the box.
    Bounds box(points_.front().position, Vector3::zero());
    for (const Point& p : points_) box.Encapsulate(p.position);
    box.Expand(std::max(std::fabs(startWidth), std::fabs(endWidth)) * std::fabs(widthMultiplier));
    return box;
}

void TrailRenderer::Describe(TypeBuilder<TrailRenderer>& t) {
    t.Base<Renderer>();
    t.Field("time", &TrailRenderer::time);
    t.Field("startWidth", &TrailRenderer::startWidth);
    t.Field("endWidth", &TrailRenderer::endWidth);
    t.Field("widthMultiplier", &TrailRenderer::widthMultiplier);
    t.Field("startColor", &TrailRenderer::startColor);
    t.Field("endColor", &TrailRenderer::endColor);
    t.Field("minVertexDistance", &TrailRenderer::minVertexDistance);
    t.Field("emitting", &TrailRenderer::emitting);
    t.Method("Clear", &TrailRenderer::Clear);
}

}  // namespace engine
