#pragma once
// The base of game components: per-frame and physics hooks, pause and quit, contact and pointer
// callbacks, delayed calls by method name and step routines.
#include <string_view>

#include "engine/core/Component.h"

namespace engine {

class Collider;
class Routine;
class RoutineHandle;
class Collision;
struct PointerEventData;

class Script : public Behaviour {
public:
    // A class that leaves a per-frame hook as it is gets dropped from that pass after its first
    // call, so idle scripts cost nothing per frame.
    virtual void Start() {}
    virtual void Update();
    virtual void FixedUpdate();
    virtual void LateUpdate();
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // Physics contacts (filled by the physics system).
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(Collision& /*collision*/) {}
    virtual void OnCollisionStay(Collision& /*collision*/) {}
    virtual void OnCollisionExit(Collision& /*collision*/) {}

    // Delayed calls by method name on game time: they keep running while the component is disabled
    // or its object inactive, and die with the component.
    void Invoke(std::string_view method, float delay);
    void InvokeRepeating(std::string_view method, float delay, float period);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view method) const;

    // Step routines: stopped when the object is deactivated or the component destroyed, not when
    // the component is merely disabled.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

    bool HasStarted() const { return started_; }

    static void Describe(TypeBuilder<Script>& t);

private:
    friend class World;
    // The per-frame passes, in the order of the world's lists.
    enum Pass { kFixedPass, kUpdatePass, kLatePass, kPassCount };
    bool started_ = false;
    bool listed_ = false;
    unsigned char idlePasses_ = 0;              // bit per pass whose hook this class leaves empty
    long passSlots_[kPassCount] = {-1, -1, -1};  // index in each of the world's pass lists
    long startSlot_ = -1;                       // index in the world's start queue
};

}  // namespace engine
