/*
 * Keeps local poses as the source of truth and derives world poses from them on demand. Setters
 * store a local value and mark the subtree dirty; the world matrix is rebuilt, ancestors first,
 * when next read. World-space setters convert through the parent and end in the local setters, so
 * dirty marking and notification happen in one place. Reparenting edits the child or scene root
 * lists, restores the world pose if asked, and then has the World switch objects whose active
 * state changed.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/MoveWatch.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

namespace {
// One counter serves all transforms, so no two changes share a stamp; the first is 1, leaving 0
// for a transform that was never marked.
unsigned long long NextChangeStamp() {
    static unsigned long long last = 0;
    return ++last;
}
}  // namespace

void Transform::MarkDirty() {
    // Counted before the early return, so sets on an already dirty node still show in
    // PoseVersion().
    ++poseVersion_;
    // A clean node has clean ancestors, so a dirty node's subtree is dirty already.
    if (worldDirty_) return;
    worldDirty_ = true;
    changeStamp_ = NextChangeStamp();
    // The flag keeps a transform listed once, however often it is cleaned and dirtied before the
    // next Take().
    if (moveWatch_ && !moveQueued_) {
        moveQueued_ = true;
        moveWatch_->moved_.push_back(this);
    }
    for (Transform* c : children_) c->MarkDirty();
}

Transform::~Transform() {
    DropWatch();
}

void Transform::Watch(MoveWatch& watch) {
    // Changing to another watch discards the old count, so counting restarts at 1.
    if (moveWatch_ && moveWatch_ != &watch) DropWatch();
    moveWatch_ = &watch;
    ++moveWatchers_;
    if (!moveQueued_) {
        moveQueued_ = true;
        watch.moved_.push_back(this);
    }
}

void Transform::Unwatch() {
    if (moveWatchers_ > 0 && --moveWatchers_ == 0) DropWatch();
}

void Transform::DropWatch() {
    // Must run while moveWatch_ is still set; otherwise a destroyed transform would stay in the
    // watch's pending list.
    if (moveWatch_ && moveQueued_) moveWatch_->Forget(this);
    moveWatch_ = nullptr;
    moveWatchers_ = 0;
    moveQueued_ = false;
}

void Transform::SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    MarkDirty();
    OnTransformChanged();
}

void Transform::SetLocalRotation(const Quaternion& q) {
    // Normalizing here stops rounding errors from building up over repeated relative rotations.
    localRotation_ = q.normalized();
    MarkDirty();
    OnTransformChanged();
}

void Transform::SetLocalScale(const Vector3& s) {
    localScale_ = s;
    MarkDirty();
    OnTransformChanged();
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    if (worldDirty_) {
        Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
        // The recursion cleans the ancestors before this node, which keeps the rule MarkDirty
        // relies on.
        world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
        worldDirty_ = false;
    }
    return world_;
}

Vector3 Transform::position() const {
    const Matrix4x4& m = localToWorldMatrix();
    return Vector3(m(0, 3), m(1, 3), m(2, 3));
}

Quaternion Transform::rotation() const {
    // Composed from the rotations up the chain rather than taken from the matrix, so scale can't
    // distort it.
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

Vector3 Transform::lossyScale() const {
    // Multiplies scales per axis and ignores rotation, so it is only approximate when a rotated
    // child sits under a non-uniformly scaled parent.
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::SetPosition(const Vector3& p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

void Transform::SetRotation(const Quaternion& q) {
    // World rotation is parent * local, so the local one is inverse(parent) * q.
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}

Matrix4x4 Transform::worldToLocalMatrix() const {
    // A zero scale has no inverse; fall back to undoing position and rotation only.
    Matrix4x4 inverse;
    if (localToWorldMatrix().TryInverse(inverse)) return inverse;
    return Matrix4x4::TRS(position(), rotation(), Vector3::one()).inverse();
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }

Vector3 Transform::InverseTransformVector(const Vector3& v) const { return worldToLocalMatrix().MultiplyVector(v); }

void Transform::Translate(const Vector3& delta, Space relativeTo) {
    // TransformDirection applies rotation only, so a Self move keeps its length whatever the
    // object's scale.
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
    Quaternion q = Quaternion::Euler(eulers);
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
    if (relativeTo == Space::Self)
        SetRotation(rotation() * Quaternion::AngleAxis(angle, axis));
    else
        SetRotation(Quaternion::AngleAxis(angle, axis) * rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    Quaternion q = Quaternion::AngleAxis(angle, axis);
    // Turns the offset from the pivot, then the object itself by the same amount: at (1,0,0), half
    // a turn about the y axis through the origin leads to (-1,0,0).
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    Vector3 dir = worldPosition - position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation stays as it is.
    if (dir.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        LogError("Transform child out of bounds", this);
        return nullptr;
    }
    return children_[index];
}

// Takes one name per pass: "a/b" looks for "a" among the children, then "b" below it. The first
// sibling with a matching name wins and others are not tried later; an empty path returns this
// transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : t->children_)
            if (c->gameObject()->name == name) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        t = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(t);
}

// A transform counts as its own child here, which is how SetParent also refuses to parent an
// object to itself.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

namespace {
std::vector<GameObject*>* RootList(GameObject* g) { return g->scene() ? &g->scene()->roots : nullptr; }
}  // namespace

int Transform::GetSiblingIndex() const {
    if (parent_) {
        auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
        return static_cast<int>(it - parent_->children_.begin());
    }
    auto* roots = RootList(gameObject());
    // An object with neither parent nor scene has no siblings and reports 0.
    if (!roots) return 0;
    auto it = std::find(roots->begin(), roots->end(), gameObject());
    return static_cast<int>(it - roots->begin());
}

template <class T>
static void MoveWithin(std::vector<T>& list, T item, int index) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    list.erase(it);
    // The index refers to the list without the item, so it is the final position: moving B to 2 in
    // A B C D gives A C B D.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, item);
}

void Transform::SetSiblingIndex(int index) {
    if (parent_)
        MoveWithin(parent_->children_, this, index);
    else if (auto* roots = RootList(gameObject()))
        MoveWithin(*roots, gameObject(), index);
}

// The oversized index is clamped to the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// Leaves scene_ alone, so AttachTo(nullptr, ...) can put the object among the roots of the same
// scene.
void Transform::DetachFromParent() {
    if (parent_) {
        std::erase(parent_->children_, this);
        parent_ = nullptr;
    } else if (auto* roots = RootList(gameObject())) {
        std::erase(*roots, gameObject());
    }
}

void Transform::SetSceneOfSubtree(Scene* scene) {
    gameObject()->scene_ = scene;
    for (Transform* c : children_) c->SetSceneOfSubtree(scene);
}

// Expects a transform already detached, and leaves marking the pose dirty to the caller.
void Transform::AttachTo(Transform* parent, int index) {
    Scene* scene = parent ? parent->gameObject()->scene() : gameObject()->scene();
    parent_ = parent;
    if (parent) {
        index = std::clamp(index, 0, parent->childCount());
        parent->children_.insert(parent->children_.begin() + index, this);
    } else if (scene) {
        index = std::clamp(index, 0, scene->rootCount());
        scene->roots.insert(scene->roots.begin() + index, gameObject());
    }
    if (scene != gameObject()->scene()) SetSceneOfSubtree(scene);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(this)) {
        LogError("SetParent: an object can't become a child of its own descendant", this);
        return;
    }
    // Captured before the lists change, since these depend on the old parent. Reading position()
    // also cleans this node, so the MarkDirty() below isn't stopped early and reaches the whole
    // subtree.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    GameObject* self = gameObject();
    bool wasActive = self->activeInHierarchy();

    DetachFromParent();
    AttachTo(parent, parent ? parent->childCount() : (self->scene() ? self->scene()->rootCount() : 0));
    MarkDirty();
    World::Current().BumpHierarchy();

    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 parentScale = parent ? parent->lossyScale() : Vector3::one();
        // World scale 6 under a parent scale of 2 gives local 3; on an axis where the parent's
        // scale is zero the world value is kept.
        auto safeDiv = [](float a, float b) { return b == 0.0f ? a : a / b; };
        SetLocalScale(Vector3(safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                              safeDiv(worldScale.z, parentScale.z)));
    }
    // When the local pose is kept, no setter has run, so this is the only notification of the new
    // parent.
    OnTransformChanged();

    // Activation waits until lists and pose are settled, so code run by it sees the object in its
    // new place.
    bool nowActive = self->activeSelf() && (!parent || parent->gameObject()->activeInHierarchy());
    if (nowActive != wasActive) {
        if (nowActive)
            World::Current().ActivateTree(self);
        else
            World::Current().DeactivateTree(self, true);
    }
}

void Transform::DetachChildren() {
    // Iterates over a copy because each SetParent erases from children_.
    auto kids = children_;
    for (Transform* c : kids) c->SetParent(nullptr, true);
}

void Transform::Describe(TypeBuilder<Transform>& t) {
    t.Base<Component>();
    // Registered with the setters, so values written by property name also mark the pose dirty.
    t.Property("localPosition", &Transform::localPosition, &Transform::SetLocalPosition);
    t.Property("localRotation", &Transform::localRotation, &Transform::SetLocalRotation);
    t.Property("localScale", &Transform::localScale, &Transform::SetLocalScale);
}

}  // namespace engine
