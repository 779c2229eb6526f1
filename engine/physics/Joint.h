#pragma once
// Base of the joints: ties this object's Rigidbody to a connected body, or to the world when there
// is none. The connected body can be set and cleared while the game runs.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace engine {

class Rigidbody;
class PhysicsWorld;
namespace physics_internal {
struct JointState;
}

enum class JointKind { Fixed, Hinge, Character };

class Joint : public Component {
public:
    Joint();
    ~Joint() override;

    Rigidbody* connectedBody() const { return connectedBody_.get(); }
    void SetConnectedBody(Rigidbody* body);
    Ref<Rigidbody> connectedBodyRef() const { return connectedBody_; }
    void SetConnectedBodyRef(Ref<Rigidbody> body) { SetConnectedBody(body.get()); }
    // Anchor and axis in this object's local space.
    const Vector3& anchor() const { return anchor_; }
    void SetAnchor(const Vector3& a);
    const Vector3& axis() const { return axis_; }
    void SetAxis(const Vector3& a);
    // The anchor in the connected body's local space (world space without one). While
    // autoConfigureConnectedAnchor is on it is worked out when the joint is made, so the two
    // anchors meet where the bodies stand then.
    const Vector3& connectedAnchor() const { return connectedAnchor_; }
    void SetConnectedAnchor(const Vector3& a);
    bool autoConfigureConnectedAnchor() const { return autoConfigure_; }
    void SetAutoConfigureConnectedAnchor(bool on);
    // Whether the two joined bodies still collide with each other.
    bool enableCollision() const { return enableCollision_; }
    void SetEnableCollision(bool on);

    virtual JointKind kind() const = 0;

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<Joint>& t);

protected:
    // Subclasses call this when a setting the simulation holds was changed.
    void SettingsChanged();
    physics_internal::JointState* physicsState() const { return state_; }

private:
    friend class PhysicsWorld;
    Ref<Rigidbody> connectedBody_;
    Vector3 anchor_;
    Vector3 axis_{1, 0, 0};
    Vector3 connectedAnchor_;
    bool autoConfigure_ = true;
    bool enableCollision_ = false;
    physics_internal::JointState* state_ = nullptr;
};

}  // namespace engine
