/*
 * Holds a line as a list of points and reports a world-space box around it. Access by index is
 * checked against positionCount and warns instead of reaching outside the list. The box is worked
 * out afresh at each bounds call, so edits to the public fields need no notification.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    if (count < 0) {
        LogWarning("LineRenderer: a line cannot have " + std::to_string(count) + " points", this);
        // After the warning, a negative count empties the line.
        count = 0;
    }
    positions.resize(static_cast<size_t>(count), Vector3::zero());
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index < 0 || index >= positionCount()) {
        LogWarning(
            "LineRenderer: no point " + std::to_string(index) + " among " + std::to_string(positionCount()),
            this);
        return;
    }
    positions[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        LogWarning(
            "LineRenderer: no point " + std::to_string(index) + " among " + std::to_string(positionCount()),
            this);
        return Vector3::zero();
    }
    return positions[static_cast<size_t>(index)];
}

Bounds LineRenderer::bounds() const {
    // With no points there is nothing to enclose, so the base class answers.
    if (positions.empty()) return Renderer::bounds();
    Bounds box;
    bool first = true;
    for (const Vector3& p : positions) {
        const Vector3 world = useWorldSpace ? p : transform()->TransformPoint(p);
        // The first point starts the box; growing a default one could take in a place the line
        // never visits.
        if (first)
            box = Bounds(world, Vector3::zero());
        else
            box.Encapsulate(world);
        first = false;
    }
    // Widths 0.2 and 0.5 with a multiplier of 2 give Expand(1), half a unit on each side. Absolute
    // values keep negative widths from shrinking the box. A loop's closing segment needs no extra
    // room, as it joins two points already inside.
    box.Expand(std::max(std::fabs(startWidth), std::fabs(endWidth)) * std::fabs(widthMultiplier));
    return box;
}

void LineRenderer::Describe(TypeBuilder<LineRenderer>& t) {
    t.Base<Renderer>();
    t.Field("positions", &LineRenderer::positions);
    t.Field("startWidth", &LineRenderer::startWidth);
    t.Field("endWidth", &LineRenderer::endWidth);
    t.Field("widthMultiplier", &LineRenderer::widthMultiplier);
    t.Field("startColor", &LineRenderer::startColor);
    t.Field("endColor", &LineRenderer::endColor);
    t.Field("useWorldSpace", &LineRenderer::useWorldSpace);
    t.Field("loop", &LineRenderer::loop);
}

}  // namespace engine
