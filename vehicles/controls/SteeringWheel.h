#pragma once
// Steering by an on-screen wheel turned with a finger. The wheel follows the finger's angle about
// its centre up to ±m_MaxSteerAngle, springs back to straight when let go, and feeds its axis with
// the turn as a fraction: half a turn clockwise reads +1 with the defaults.
#include <memory>
#include <string>

#include "engine/core/Script.h"
#include "engine/math/Vector2.h"
#include "engine/ui/events/EventHandlers.h"
#include "kits/touch/VirtualAxis.h"

class SteeringWheel : public engine::Script,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IDragHandler {
public:
    float m_MaxSteerAngle = 180.0f;  // degrees
    float m_BackSpeed = 720.0f;      // degrees per second back to straight
    std::string axisName = "Vertical";

    engine::Vector2 savePosition;  // the wheel's centre on the screen
    engine::Vector2 oldDir;
    engine::Vector2 newDir;
    float zAngle = 0.0f;
    float dir = 0.0f;
    bool isDraging = false;

    float value() const { return axis_ ? axis_->value : 0.0f; }

    // The finger's screen position; code and tests drive the wheel through these.
    void FingerDown(engine::Vector2 screenPoint);
    void FingerDrag(engine::Vector2 screenPoint);
    void FingerUp();

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<SteeringWheel>& t);

private:
    engine::Vector2 ScreenCentre() const;
    std::shared_ptr<kits::VirtualAxis> axis_;
};
