#pragma once
// Position, rotation and scale of a game object, and its place in the hierarchy.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

struct Scene;

enum class Space { World, Self };

class MoveWatch;

class Transform : public Component {
public:
    // Local pose, relative to the parent.
    const Vector3& localPosition() const { return localPosition_; }
    const Quaternion& localRotation() const { return localRotation_; }
    const Vector3& localScale() const { return localScale_; }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalPosition(const Vector3& p);
    void SetLocalRotation(const Quaternion& q);
    void SetLocalScale(const Vector3& s);
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quaternion::Euler(e)); }

    // World pose.
    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    Vector3 lossyScale() const;
    void SetPosition(const Vector3& p);
    void SetRotation(const Quaternion& q);
    void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    void SetForward(const Vector3& f) { SetRotation(Quaternion::LookRotation(f)); }
    void SetUp(const Vector3& u) { SetRotation(Quaternion::FromToRotation(Vector3::up(), u)); }
    void SetRight(const Vector3& r) { SetRotation(Quaternion::FromToRotation(Vector3::right(), r)); }

    // Changes whenever this transform's world pose may have changed (its own pose, an ancestor's,
    // its parent); caches of world-space data (bounds, physics poses, UI rects) compare it to
    // skip objects that did not move. Reading it brings the world matrix up to date, so the next
    // change anywhere above reaches this node and renews the stamp.
    unsigned long long changeStamp() const {
        if (worldDirty_) localToWorldMatrix();
        return changeStamp_;
    }

    // Grows with every pose change of any transform (a set that leaves a pose as it was counts
    // too): a cache of many poses compares it to skip a walk when nothing moved at all.
    static unsigned long long PoseVersion() { return poseVersion_; }

    const Matrix4x4& localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;

    Vector3 TransformPoint(const Vector3& p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(rotation()) * d; }
    Vector3 TransformVector(const Vector3& v) const { return localToWorldMatrix().MultiplyVector(v); }
    Vector3 InverseTransformVector(const Vector3& v) const;

    void Translate(const Vector3& delta, Space relativeTo = Space::Self);
    void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up());
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3::up()) {
        LookAt(target.position(), worldUp);
    }

    // Hierarchy.
    Transform* parent() const { return parent_; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // Finds a descendant by a path of child names ("a/b/c"), inactive ones included.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DetachChildren();

    // Moves of this transform are listed on `watch` (see MoveWatch) while anyone watches;
    // calls are counted, each Watch paired with an Unwatch. A new watch lists it at once.
    void Watch(MoveWatch& watch);
    void Unwatch();
    // Lets go of the watch whatever the count (its owner is going away).
    void DropWatch();

    ~Transform() override;

    static void Describe(TypeBuilder<Transform>& t);

protected:
    virtual void OnTransformChanged() {}

private:
    friend class GameObject;
    friend class World;
    friend class MoveWatch;
    // A clean node's ancestors are clean: MarkDirty stops at a node already dirty, whose stamp
    // was renewed when it became dirty and has not been read since.
    void MarkDirty();

    void AttachTo(Transform* parent, int index);
    void DetachFromParent();
    void SetSceneOfSubtree(Scene* scene);

    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_ = Quaternion::identity();
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable Matrix4x4 world_ = Matrix4x4::identity();
    mutable bool worldDirty_ = false;
    unsigned long long changeStamp_ = 0;
    MoveWatch* moveWatch_ = nullptr;
    int moveWatchers_ = 0;
    bool moveQueued_ = false;
    static inline unsigned long long poseVersion_ = 0;
};

}  // namespace engine
