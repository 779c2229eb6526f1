#pragma once
// A fading ribbon behind a moving object (skid marks, sparks). Keeps the points the object
// passed in the last `time` seconds of game time, one whenever it has moved minVertexDistance.
#include <deque>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
public:
    float time = 5.0f;  // seconds a point lives
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    float widthMultiplier = 1.0f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    float minVertexDistance = 0.1f;
    bool emitting = true;  // false: no new points, the old ones still fade

    int positionCount() const { return static_cast<int>(points_.size()); }
    // Oldest first; an index outside the points is logged and gives zero.
    Vector3 GetPosition(int index) const;
    void Clear() { points_.clear(); }

    Bounds bounds() const override;

    static void Describe(TypeBuilder<TrailRenderer>& t);

protected:
    void UpdateForFrame() override;
    void OnDisable() override;

private:
    struct Point {
        Vector3 position;
        float born;
    };
    std::deque<Point> points_;
};

}  // namespace engine
