// The physics step of level-like worlds, in four mixes: one car on four wheels alone; a level
// (ground, 30 static boxes, the car, 20 kinematic traffic cars circling, 5 trigger bays); the car
// among 20 or 1,000 kinematic traffic cars; 100 wheeled cars. Each is stepped through the engine
// (frames of one fixed step each: scripts, transform hand-over, wheels, Bullet, contact pairs)
// and, beside it, the same bodies stepped through Bullet directly doing the same work: the same
// pedal-to-torque sums, wheel rays, suspension and grip solve, traffic moves and contact-pair
// scan. Both sides build their world before the clock starts. Budget: the engine within 1.15
// times Bullet alone in every mix (the "ratio" counter); "car_gap_m" shows the first cars drove
// the same run.
#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Script.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/TestWorld.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/FixedVehicleInput.h"
#include "kits/vehicle/VehicleTypes.h"

namespace {

using namespace engine;

// Length of one fixed step in seconds. Both sides must advance by exactly this much, since the
// traffic poses, pedal smoothing and impulse limits below are all computed from it.
constexpr float kDt = 0.02f;

// The counts size the world. The steps are what one run is timed over, and the two heaviest mixes
// take 200 instead of 1000. Both levels read their first car's position at the end, so a mix needs
// at least one car.
struct Mix {
    const char* name;
    int statics, bays, traffic, cars, steps;
};
constexpr Mix kMixes[] = {
    {"one car alone", 0, 0, 0, 1, 1000},
    {"level", 30, 5, 20, 1, 1000},
    {"car among 20 kinematic cars", 0, 0, 20, 1, 1000},
    {"car among 1000 kinematic cars", 0, 0, 1000, 1, 200},
    {"100 wheeled cars", 0, 0, 0, 100, 200},
};
constexpr int kMixCount = sizeof(kMixes) / sizeof(kMixes[0]);
// Speed over radius gives 0.25 rad/s, or 0.005 rad per step, so a full circle takes about 1257
// steps.
constexpr float kTrafficRadius = 40.0f, kTrafficSpeed = 10.0f;  // m, m/s
const Vector3 kCarSize{1.8f, 0.5f, 4.0f};
// Front left, front right, rear left, rear right, with +z ahead. Both sides rely on this order:
// the slots array in EngineLevel follows it, and Wheels steers indices 0 and 1 and drives 2 and 3.
const Vector3 kWheelSpots[] = {{-0.9f, 0, 1.4f}, {0.9f, 0, 1.4f}, {-0.9f, 0, -1.4f}, {0.9f, 0, -1.4f}};

// Two rows of 15 along x from -70 to 70, at z = 70 and z = -70. The 2 m crates stand on the ground
// because its top is at y = 0. An index of 30 or more would land on the second row again.
Vector3 StaticSpot(int i) { return {-70.0f + 10.0f * (i % 15), 1.0f, i < 15 ? 70.0f : -70.0f}; }
// Five spots spread evenly on a 15 m circle. Bay 0 is at (15, 1, 0), around the first car's
// starting place, so the level mix has a trigger pair from the start.
Vector3 BaySpot(int i) {
    float a = 6.28318f * i / 5;
    return {15.0f * std::cos(a), 1.0f, 15.0f * std::sin(a)};
}
// Rows of ten, 8 m apart in x and 12 m in z. Car 0 starts at (15, 0.6, 0) and car 99 at (87, 0.6,
// 108), all well inside the 400 m ground.
Vector3 CarSpot(int i) { return {15.0f + 8.0f * (i % 10), 0.6f, 12.0f * (i / 10)}; }
// The pose depends on the step number alone, never on the simulation, so both sides move traffic
// identically. The yaw of -a turns a car's +z to (-sin a, 0, cos a), its direction of travel. The
// count must not be zero. With 1000 cars the spacing is only about 0.25 m, so they overlap, but
// traffic is not paired with traffic.
void TrafficPose(int i, int count, int step, Vector3& p, float& yawRadians) {
    float a = 6.28318f * i / count + kTrafficSpeed / kTrafficRadius * kDt * step;
    p = {kTrafficRadius * std::cos(a), 0.75f, kTrafficRadius * std::sin(a)};
    yawRadians = -a;
}

// ---- through the engine ----

class TrafficMover : public Script {
public:
    // EngineLevel fills these in after adding the component; they are first read in FixedUpdate.
    int index = 0, count = 1;
    int step = 0;
    // The Rigidbody has to be on the object before this script is added, which is the order
    // EngineLevel uses.
    void Awake() override { body = GetComponent<Rigidbody>(); }
    void FixedUpdate() override {
        Vector3 p;
        float yaw;
        // Counts up before use because the constructor has already placed the car at the pose of
        // step 0. BulletLevel::Run counts the same way, which keeps the two sides on the same
        // pose.
        TrafficPose(index, count, ++step, p, yaw);
        body->MovePosition(p);
        body->MoveRotation(Quaternion::AngleAxis(yaw * Mathf::Rad2Deg, Vector3::up()));
    }
    Rigidbody* body = nullptr;
};

// The world is the first member, so it exists before the constructor body creates objects in it.
struct EngineLevel {
    TestWorld tw;
    kits::FixedVehicleInput input;
    Rigidbody* carBody = nullptr;

    explicit EngineLevel(const Mix& mix) {
        RegisterPhysicsTypes(TypeRegistry::Global());
        kits::RegisterVehicleTypes(TypeRegistry::Global());
        TypeRegistry::Global().Register<TrafficMover>("TrafficMover");
        // Makes a collider without a body. That is enough for ground, crates and bays; traffic and
        // cars add their Rigidbody afterwards.
        auto box = [](const char* name, const Vector3& at, const Vector3& size) {
            GameObject* g = GameObject::Create(name);
            g->transform()->SetPosition(at);
            g->AddComponent<BoxCollider>()->SetSize(size);
            return g;
        };
        // One metre thick and centred at -0.5, which puts the driving surface at y = 0.
        box("ground", {0, -0.5f, 0}, {400, 1, 400});
        for (int i = 0; i < mix.statics; ++i) box("crate", StaticSpot(i), {2, 2, 2});
        for (int i = 0; i < mix.bays; ++i)
            box("bay", BaySpot(i), {4, 2, 6})->GetComponent<BoxCollider>()->SetIsTrigger(true);
        for (int i = 0; i < mix.traffic; ++i) {
            Vector3 p;
            float yaw;
            TrafficPose(i, mix.traffic, 0, p, yaw);
            GameObject* g = box("npc", p, {1.8f, 1.5f, 4.0f});
            g->AddComponent<Rigidbody>()->SetIsKinematic(true);
            auto* mover = g->AddComponent<TrafficMover>();
            mover->index = i;
            mover->count = mix.traffic;
        }
        for (int c = 0; c < mix.cars; ++c) {
            GameObject* car = box("car", CarSpot(c), kCarSize);
            auto* body = car->AddComponent<Rigidbody>();
            body->SetMass(1200);
            if (c == 0) carBody = body;
            auto* controller = car->AddComponent<kits::CarController>();
            // Must stay in the order of kWheelSpots, as the loop below uses one index for both.
            Ref<WheelCollider>* slots[] = {&controller->frontLeftWheel, &controller->frontRightWheel,
                                           &controller->rearLeftWheel, &controller->rearRightWheel};
            for (int i = 0; i < 4; ++i) {
                GameObject* w = GameObject::Create("wheel");
                // Parented first, so that the local position set next is measured from the car.
                w->transform()->SetParent(car->transform(), false);
                w->transform()->SetLocalPosition(kWheelSpots[i]);
                auto* wheel = w->AddComponent<WheelCollider>();
                // The same radius is written out in BulletLevel::Wheels. The other wheel settings
                // are left at the component's defaults, while Wheels spells its values out as
                // numbers, so a changed default has to be carried over there.
                wheel->radius = 0.35f;
                *slots[i] = wheel;
            }
            // In km/h. PlainCar has this limit written in as the literal 40 in its gearbox, torque
            // and governor sums, so the two must change together.
            controller->maxspeed = 40;
            controller->SetInput(&input);
        }
        // The same pedal and steering values that BulletLevel::Run hands to PlainCar::Update.
        input.SetAxis("Vertical", 0.6f);
        input.SetAxis("Horizontal", 0.35f);
        // Build the simulation now, so the timed steps start from a built world like Bullet's.
        CurrentPhysics().SyncTransforms();
    }
    void Run(int steps) { tw.Step(steps, kDt); }
    Vector3 carPosition() const { return carBody->position(); }
};

// ---- Bullet alone ----
// The same work written straight on Bullet, as a game without our engine would have to: the car's
// pedal-to-torque maths, the wheels' exact box rays, springs and grip solve, the traffic moves and
// a scan of the touching pairs into enter / stay / exit events. Bodies get the same settings the
// engine gives them (friction, damping, sleep thresholds, gravity), so both simulate the same run.

constexpr float kFriction = 0.7746f;  // the engine's default material
constexpr float kSleepSpeed = 0.1f;   // from the default sleep threshold
// Bullet keeps contact points for shapes that are near but not yet touching, with a positive
// distance for the gap. ScanPairs counts gaps up to 1 cm as touching.
constexpr float kTouchDistance = 0.01f;
// Groups that pair exactly what the engine's pair filter lets meet: the car with everything,
// triggers also with kinematic bodies, nothing else.
constexpr int kCarGroup = btBroadphaseProxy::DefaultFilter, kSolidGroup = btBroadphaseProxy::StaticFilter,
              kTriggerGroup = btBroadphaseProxy::SensorTrigger,
              kTrafficGroup = btBroadphaseProxy::KinematicFilter;
constexpr int kGripIterations = 4;
constexpr float kTwoPi = 6.28318531f;

// Friction coefficient at a slip, as the wheels' friction curves give it.
struct Curve {
    float extremumSlip, extremumValue, asymptoteSlip, asymptoteValue;
    // Flat at the peak up to the extremum slip, then a straight line down to the asymptote, then
    // flat again; the sign of the slip does not matter. With kForwardGrip a slip of 0.6 is halfway
    // down, giving 1 - 0.5 * 0.2 / 0.4 = 0.75. Zero slip gives the full peak, because callers use
    // the result as an upper limit on grip and not as the force itself.
    float At(float slip) const {
        float s = std::fabs(slip);
        if (s <= extremumSlip) return extremumValue;
        if (s >= asymptoteSlip) return asymptoteValue;
        return extremumValue +
               (asymptoteValue - extremumValue) * (s - extremumSlip) / (asymptoteSlip - extremumSlip);
    }
};
constexpr Curve kForwardGrip{0.4f, 1.0f, 0.8f, 0.5f}, kSideGrip{0.2f, 1.0f, 0.5f, 0.75f};

// Closest solid box under a wheel, ignoring the car and triggers: broadphase walk plus slab test.
struct BoxRay : btBroadphaseRayCallback {
    const btCollisionObject* ignore = nullptr;
    btVector3 from, to;
    // The fraction runs from 0 at from to 1 at to, and holds the nearest hit so far.
    float length = 0, fraction = 1;
    btVector3 normal{0, 1, 0};
    const btCollisionObject* hit = nullptr;

    // Called by the broadphase for each candidate. Every path returns true, so a miss or a
    // rejected object does not end the search; the nearest box wins through the comparison with
    // fraction.
    bool process(const btBroadphaseProxy* proxy) override {
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object == ignore || (object->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE))
            return true;
        if (object->getCollisionShape()->getShapeType() != BOX_SHAPE_PROXYTYPE)
            return true;  // only boxes here
        const auto& box = *static_cast<const btBoxShape*>(object->getCollisionShape());
        const btTransform& where = object->getWorldTransform();
        // Brings the ray into the box's own axes, where the box is three pairs of parallel planes.
        // The direction is only rotated and keeps its full length, so the t values below are
        // fractions of the whole ray.
        btVector3 o = where.invXform(from), d = where.getBasis().transpose() * (to - from);
        // Bullet shrinks a box's stored extents by its collision margin. Asking for them with the
        // margin gives back the size the box was made with.
        btVector3 half = box.getHalfExtentsWithMargin();
        float enter = -1e30f, leave = 1e30f, side = 0;
        int axis = -1;
        for (int i = 0; i < 3; ++i) {
            // A ray parallel to this pair of planes would divide by zero. It misses if it starts
            // outside them, otherwise this axis sets no limit.
            if (std::fabs(d[i]) < 1e-12f) {
                if (o[i] < -half[i] || o[i] > half[i]) return true;
                continue;
            }
            // Entering by the low face gives a normal of -1 on this axis, by the high face +1. For
            // a wheel 0.6 m above the ground the ray has o.y = 1.1 and d.y = -0.65, so t1 = 2.46
            // and t2 = 0.92. They are swapped, the ray enters at 0.92 and the normal points up.
            float t1 = (-half[i] - o[i]) / d[i], t2 = (half[i] - o[i]) / d[i], sign = -1;
            if (t1 > t2) std::swap(t1, t2), sign = 1;
            if (t1 > enter) enter = t1, axis = i, side = sign;
            leave = std::min(leave, t2);
            if (enter > leave) return true;
        }
        // A negative entry means the ray starts inside the box or has it behind, which is no hit.
        // On a tie the box found first is kept.
        if (axis < 0 || enter < 0 || enter > 1 || enter >= fraction) return true;
        btVector3 local(0, 0, 0);
        local[axis] = side;
        fraction = enter;
        normal = where.getBasis() * local;
        hit = object;
        m_lambda_max = fraction * length;
        return true;
    }
    // One BoxRay serves all four wheels, so the last result is cleared here. The two ends must
    // differ, since the direction is divided by the length. After a miss the normal is left over
    // from earlier and means nothing.
    bool Cast(btBroadphaseInterface& broadphase, const btVector3& a, const btVector3& b) {
        from = a;
        to = b;
        fraction = 1;
        hit = nullptr;
        btVector3 delta = b - a;
        length = delta.length();
        btVector3 dir = delta / length;
        // The broadphase tests its bounding boxes with the inverse direction and its signs. A zero
        // component gets a huge number in place of a division by zero.
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = dir[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        m_lambda_max = length;
        broadphase.rayTest(a, b, *this);
        return hit != nullptr;
    }
};

// The car controller's maths with its defaults: smoothed pedals, gearbox, torque curve, top speed.
struct PlainCar {
    // Pairs of engine speed, as a share of 6500 rpm, and share of peak torque. CurveAt needs the
    // first column rising.
    static constexpr float kCurve[5][2] = {{0, 0.6f}, {0.25f, 0.85f}, {0.6f, 1.0f}, {0.9f, 0.85f}, {1, 0.7f}};
    static constexpr float kRatios[6] = {3.6f, 2.1f, 1.4f, 1.05f, 0.85f, 0.7f};
    float gas = 0, steer = 0, rpm = 800, shiftTimer = 0;
    int gear = 0, targetGear = 0;
    bool shifting = false;
    float motor = 0, brake = 0, steerAngle = 0;  // per rear wheel; every wheel; front wheels

    // Linear between neighbouring points and held at the end values outside them. At 0.425,
    // halfway between 0.25 and 0.6, it gives 0.925.
    static float CurveAt(float x) {
        if (x <= kCurve[0][0]) return kCurve[0][1];
        for (int i = 1; i < 5; ++i)
            if (x <= kCurve[i][0])
                return kCurve[i - 1][1] + (kCurve[i][1] - kCurve[i - 1][1]) * (x - kCurve[i - 1][0]) /
                                              (kCurve[i][0] - kCurve[i - 1][0]);
        return kCurve[4][1];
    }
    void Update(float pedal, float wheel) {
        // Moves a fifth of the remaining way each step: a pedal of 0.6 gives 0.12, then 0.216. The
        // cap at 1 prevents overshoot with a longer step. During a gear change the gas falls
        // towards zero whatever the pedal says.
        gas += ((shifting ? 0.0f : std::clamp(pedal, 0.0f, 1.0f)) - gas) * std::min(1.0f, 10 * kDt);
        steer += (wheel - steer) * std::min(1.0f, 20 * kDt);
    }
    // Works from the gas and steer that Update left at the end of the previous step, and leaves
    // motor, brake and steerAngle for Wheels. It must therefore run before Wheels in each step.
    void FixedUpdate(const btRigidBody& body, float rearRpm) {
        btVector3 v = body.getLinearVelocity();
        // Column 2 of the basis is the car's own z axis in the world, so the speed is signed and
        // negative when rolling backwards.
        float forwardKmh = v.dot(body.getWorldTransform().getBasis().getColumn(2)) * 3.6f;
        float ratio = kRatios[gear] * 3.7f;
        // The engine follows the geared wheels but never drops below an idle that rises with the
        // gas. Rolling at 40 km/h turns the wheels at about 303 rpm, which first gear (3.6 * 3.7 =
        // 13.32) makes about 4040 rpm.
        float target = std::clamp(std::max(800.0f * (1 + gas), rearRpm * ratio), 0.0f, 6500.0f);
        rpm += (target - rpm) * std::min(1.0f, 10 * kDt);
        if (shifting) {
            // The ratio was taken before this point, so the new gear first counts in the next
            // step.
            if ((shiftTimer -= kDt) <= 0) gear = targetGear, shifting = false;
        } else {
            // The gear limits here keep the index within kRatios. Shifting up also needs some gas
            // and a speed below the limit.
            int next = rpm > 5800 && gear < 5 && gas > 0.1f && v.length() * 3.6f < 40 ? gear + 1
                       : rpm < 2500 && gear > 0                                       ? gear - 1
                                                                                      : gear;
            if (next != gear) targetGear = next, shifting = true, shiftTimer = 0.3f;
        }
        // No drive during a gear change or at the rev limit. The last factor fades the torque out
        // near the top speed: full up to 35 km/h, half at 37.5, none from 40.
        float torque = 0;
        if (!shifting && rpm < 6500)
            torque = 400 * CurveAt(rpm / 6500) * ratio * gas * std::clamp((40 - forwardKmh) / 5, 0.0f, 1.0f);
        motor = torque / 2;
        // Nothing up to 40 km/h, 1250 at 42.5 and the full 2500 from 45 on.
        brake = std::clamp((forwardKmh - 40) / 5, 0.0f, 1.0f) * 2500;  // the top-speed governor
        steerAngle = steer * 40;
    }
};

struct BulletLevel {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    // The shapes and objects vectors own everything; bodies, traffic and cars hold plain pointers
    // into objects.
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    // The moving bodies only, kinematic and dynamic, whose velocities are saved before each step.
    // Statics are not in it.
    std::vector<btRigidBody*> bodies;
    std::vector<btRigidBody*> traffic;
    struct CarSim {
        btRigidBody* body = nullptr;
        PlainCar driver;
        float wheelRpm[4] = {0, 0, 0, 0};
    };
    std::vector<CarSim> cars;
    int step = 0;

    // Touching pairs, keyed by the two objects' indices, diffed step to step; like the engine's,
    // a solid pair keeps its first 16 points for whoever handles the contact.
    struct Pair {
        // Both object indices packed in one number, as ScanPairs builds it. The points count goes
        // on past 16, so it may exceed what the two arrays hold.
        uint64_t key = 0;
        bool trigger = false;
        int points = 0;
        btVector3 impulse{0, 0, 0}, relativeVelocity{0, 0, 0};
        btVector3 point[16], normal[16];
    };
    std::vector<Pair> pairs, nextPairs;
    std::unordered_map<uint64_t, size_t> index, nextIndex;
    // Velocities and centres of mass from before the step, indexed by an object's user index.
    // Static objects keep their zeros.
    std::vector<btVector3> preLinear, preAngular, preCom;
    int enters = 0, stays = 0, exits = 0;

    btCollisionShape* Box(const Vector3& size) {
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(size.x, size.y, size.z) * 0.5f));
        return shapes.back().get();
    }
    // Gives each object its place in the vector as user index. The pair keys and the saved
    // velocities depend on it, so every object has to come in through here.
    void Add(std::unique_ptr<btCollisionObject> o) {
        o->setUserIndex(static_cast<int>(objects.size()));
        objects.push_back(std::move(o));
    }
    void AddStatic(const Vector3& at, const Vector3& size, bool trigger) {
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(Box(size));
        // Bullet multiplies the friction of the two bodies by default, so 0.7746 on each gives 0.6
        // between them.
        o->setFriction(kFriction);
        o->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z)));
        o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                             (trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
        // Bullet pairs two objects only if each one's mask accepts the other's group. Crates and
        // ground accept cars alone, bays accept traffic as well.
        world.addCollisionObject(o.get(), trigger ? kTriggerGroup : kSolidGroup,
                                 trigger ? kCarGroup | kTrafficGroup : kCarGroup);
        // With forced box updates turned off in the constructor, Bullet refreshes the bounds of
        // active objects only. Statics never move, so sleeping spares them that work.
        o->forceActivationState(ISLAND_SLEEPING);
        Add(std::move(o));
    }
    // A mass of zero makes a kinematic traffic car, anything above it a dynamic one. For the
    // dynamic one, Bullet keeps (1 - damping)^dt of the spin per step, so a damping of 1 -
    // 0.999^50, about 0.049, leaves exactly 0.999 each step.
    btRigidBody* AddBody(const Vector3& at, const Vector3& size, float mass) {
        btCollisionShape* shape = Box(size);
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        info.m_friction = kFriction;
        info.m_restitution = 0;
        auto body = std::make_unique<btRigidBody>(info);
        body->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z)));
        body->setSleepingThresholds(kSleepSpeed, kSleepSpeed);
        btRigidBody* raw = body.get();
        if (mass == 0) {
            // Moved by us, not static: without the static flag Bullet steps it like the engine's.
            body->setCollisionFlags((body->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                                    btCollisionObject::CF_KINEMATIC_OBJECT);
            body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
            world.addRigidBody(raw, kTrafficGroup, kCarGroup | kTriggerGroup);
            body->setGravity(btVector3(0, 0, 0));
            body->forceActivationState(DISABLE_DEACTIVATION);
        } else {
            // Angular drag 0.05 per second, as Bullet's per-step damping.
            body->setDamping(0, 1 - std::pow(1 - 0.05f * kDt, 1 / kDt));
            // Accepts every group, so what a car meets is decided by the masks on the other side,
            // and each of those includes kCarGroup.
            world.addRigidBody(raw, kCarGroup, btBroadphaseProxy::AllFilter);
        }
        bodies.push_back(raw);
        Add(std::move(body));
        return raw;
    }

    explicit BulletLevel(const Mix& mix) {
        // Has to come before any body is added: addRigidBody copies the world's gravity into the
        // body, and Wheels reads it from there.
        world.setGravity(btVector3(0, -9.81f, 0));
        world.setForceUpdateAllAabbs(false);
        AddStatic({0, -0.5f, 0}, {400, 1, 400}, false);
        for (int i = 0; i < mix.statics; ++i) AddStatic(StaticSpot(i), {2, 2, 2}, false);
        for (int i = 0; i < mix.bays; ++i) AddStatic(BaySpot(i), {4, 2, 6}, true);
        for (int i = 0; i < mix.traffic; ++i) {
            Vector3 p;
            float yaw;
            TrafficPose(i, mix.traffic, 0, p, yaw);
            traffic.push_back(AddBody(p, {1.8f, 1.5f, 4.0f}, 0));
        }
        cars.resize(mix.cars);
        for (int c = 0; c < mix.cars; ++c) cars[c].body = AddBody(CarSpot(c), kCarSize, 1200);
        // Sized once all objects exist, because ScanPairs looks up statics here too.
        preLinear.assign(objects.size(), btVector3(0, 0, 0));
        preAngular.assign(objects.size(), btVector3(0, 0, 0));
        preCom.assign(objects.size(), btVector3(0, 0, 0));
    }

    // Suspension, drive and grip of the four wheels, the same sums as the engine's wheels.
    void Wheels(CarSim& sim) {
        btRigidBody* car = sim.body;
        PlainCar& driver = sim.driver;
        float* wheelRpm = sim.wheelRpm;
        struct Contact {
            int wheel;
            btVector3 point, forward, side;
            float sideLimit, brakeLimit, sideMass, forwardMass, sideImpulse = 0, brakeImpulse = 0;
        };
        Contact contacts[4];
        int count = 0;
        const float travel = 0.3f, radius = 0.35f, sprung = 1200.0f / 4,
                    inertia = 0.5f * 20 * radius * radius;
        const btTransform& frame = car->getWorldTransform();
        btVector3 up = frame.getBasis().getColumn(1), ahead = frame.getBasis().getColumn(2);
        auto velocityAt = [](const btRigidBody& b, const btVector3& p) {
            return b.getVelocityInLocalPoint(p - b.getCenterOfMassPosition());
        };
        // The mass felt when pushing at a point in a direction: impulse equals this times the
        // wanted change of speed. It is lower away from the centre of mass, where part of the push
        // goes into turning the car.
        auto effectiveMass = [&](const btVector3& p, const btVector3& dir) {
            float d = car->computeImpulseDenominator(p, dir);
            return d > 1e-9f ? 1 / d : 0.0f;
        };
        BoxRay ray;
        ray.ignore = car;
        for (int i = 0; i < 4; ++i) {
            float motor = i >= 2 ? driver.motor : 0, steer = i < 2 ? driver.steerAngle : 0;
            float omega = wheelRpm[i] * kTwoPi / 60;
            // A sleeping car without drive is left asleep. Motor torque wakes it, which happens at
            // a rear wheel since only those are driven.
            if (!car->isActive()) {
                if (motor == 0) continue;
                car->activate();
            }
            btVector3 origin = frame * btVector3(kWheelSpots[i].x, kWheelSpots[i].y, kWheelSpots[i].z);
            btVector3 to = origin - up * (travel + radius);
            if (!ray.Cast(broadphase, origin, to)) {
                // In the air the motor spins the wheel up, and brake plus a small drag slow it.
                // The slowing stops at zero instead of turning the wheel backwards.
                omega += motor / inertia * kDt;
                float slow = (driver.brake + 0.25f) / inertia * kDt;
                omega = std::fabs(omega) <= slow ? 0.0f : omega - std::copysign(slow, omega);
                wheelRpm[i] = omega * 60 / kTwoPi;
                continue;
            }
            // How far the spring is extended, from 0 (fully pressed in) to 0.3 m. With the ground
            // 0.6 m below, the ray fraction 0.923 gives 0.6 - 0.35 = 0.25.
            float spring = std::clamp(ray.fraction * (travel + radius) - radius, 0.0f, travel);
            btVector3 point = origin.lerp(to, ray.fraction);
            btVector3 closing = velocityAt(*car, point);
            auto* hitBody = btRigidBody::upcast(ray.hit);
            // Only real bodies have a velocity to subtract. The statics are plain collision
            // objects, for which upcast returns null.
            if (hitBody) closing -= velocityAt(*hitBody, point);
            // A quarter of the weight (2943 N), a spring centred on 0.15 m and a damper. At an
            // extension of 0.15 at rest the wheel carries just its share, so the car settles with
            // its centre 0.5 m up. At the starting 0.25 the sum is -557 N, cut to zero because a
            // wheel cannot pull the car down.
            float force =
                std::max(0.0f, sprung * 9.81f + 35000 * (travel - spring - 0.15f) + 4500 * -closing.dot(up));
            car->applyForce(up * force, point - car->getCenterOfMassPosition());

            Contact& c = contacts[count++];
            c.wheel = i;
            c.point = point;
            btVector3 normal = ray.normal.normalized();
            btVector3 forward = quatRotate(btQuaternion(up, steer * SIMD_RADS_PER_DEG), ahead);
            // Flattened onto the surface, so grip pushes along the ground even when the car is
            // tilted.
            forward -= normal * forward.dot(normal);
            c.forward = forward.normalized();
            c.side = normal.cross(c.forward).normalized();
            btVector3 v = velocityAt(*car, point);
            // Slip is measured against the forward speed, but against at least 1 m/s, so a
            // standing car neither divides by zero nor shows a huge slip.
            float along = v.dot(c.forward), across = v.dot(c.side),
                  reference = std::max(std::fabs(along), 1.0f);
            // Friction times load is a force; times the step it is the largest impulse this wheel
            // may give sideways.
            c.sideLimit = kSideGrip.At(across / reference) * force * kDt;
            float forwardLimit = kForwardGrip.At((omega * radius - along) / reference) * force * kDt;
            // The brake can hold no more than the tyre grips. It is zero below the governor's
            // speed, and the brake part of the solve is then skipped.
            c.brakeLimit = std::min(driver.brake / radius * kDt, forwardLimit);
            c.sideMass = effectiveMass(point, c.side);
            c.forwardMass = effectiveMass(point, c.forward);
            float drive = std::clamp(motor / radius * kDt, -forwardLimit, forwardLimit);
            if (drive != 0) car->applyImpulse(c.forward * drive, point - car->getCenterOfMassPosition());
        }

        // What gravity and the suspension forces gathered above will add during the coming step.
        // The grip solve aims at the velocity after that, so the car does not creep sideways on a
        // slope. Gravity is added separately because Bullet has not yet put it into the total
        // force.
        btVector3 linearGain = (car->getGravity() + car->getTotalForce() * car->getInvMass()) * kDt;
        btVector3 angularGain = car->getInvInertiaTensorWorld() * car->getTotalTorque() * kDt;
        auto predicted = [&](const Contact& c) {
            btVector3 rel = c.point - car->getCenterOfMassPosition();
            return car->getLinearVelocity() + linearGain +
                   (car->getAngularVelocity() + angularGain).cross(rel);
        };
        // Each impulse changes the car's velocity at once, and so what the next wheel sees.
        // Repeating the round lets the four wheels agree.
        for (int iteration = 0; iteration < kGripIterations; ++iteration)
            for (int k = 0; k < count; ++k) {
                Contact& c = contacts[k];
                btVector3 v = predicted(c);
                if (c.sideMass > 0) {
                    // The limit applies to the impulse summed over all rounds, so a later round
                    // can take back part of an earlier one. With a mass of 300, a slide of 0.1 m/s
                    // and a limit of 20, the wanted -30 becomes -20.
                    float next =
                        std::clamp(c.sideImpulse - v.dot(c.side) * c.sideMass, -c.sideLimit, c.sideLimit);
                    car->applyImpulse(c.side * (next - c.sideImpulse),
                                      c.point - car->getCenterOfMassPosition());
                    c.sideImpulse = next;
                    v = predicted(c);
                }
                if (c.brakeLimit > 0 && c.forwardMass > 0) {
                    float next = std::clamp(c.brakeImpulse - v.dot(c.forward) * c.forwardMass, -c.brakeLimit,
                                            c.brakeLimit);
                    car->applyImpulse(c.forward * (next - c.brakeImpulse),
                                      c.point - car->getCenterOfMassPosition());
                    c.brakeImpulse = next;
                }
            }
        // Wheels on the ground take the speed at which they roll without slip, which PlainCar
        // reads in the next step. Wheels in the air already have theirs from above.
        for (int k = 0; k < count; ++k)
            wheelRpm[contacts[k].wheel] =
                predicted(contacts[k]).dot(contacts[k].forward) / radius * 60 / kTwoPi;
    }

    void ScanPairs() {
        // After the swap, pairs and index hold the previous step. The other two are cleared for
        // this one but keep their memory.
        std::swap(pairs, nextPairs);
        std::swap(index, nextIndex);
        nextPairs.clear();
        nextIndex.clear();
        for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
            btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
            const btCollisionObject* a = manifold->getBody0();
            const btCollisionObject* b = manifold->getBody1();
            for (int k = 0; k < manifold->getNumContacts(); ++k) {
                const btManifoldPoint& pt = manifold->getContactPoint(k);
                if (pt.getDistance() > kTouchDistance) continue;
                int ia = a->getUserIndex(), ib = b->getUserIndex();
                // The smaller index goes in the upper half, so a pair has one key whichever body
                // Bullet lists first: 7 and 3 give (3 << 32) | 7 either way.
                uint64_t key =
                    (static_cast<uint64_t>(std::min(ia, ib)) << 32) | static_cast<uint32_t>(std::max(ia, ib));
                auto [it, fresh] = nextIndex.try_emplace(key, nextPairs.size());
                if (fresh) {
                    Pair p;
                    p.key = key;
                    p.trigger = (a->getCollisionFlags() | b->getCollisionFlags()) &
                                btCollisionObject::CF_NO_CONTACT_RESPONSE;
                    nextPairs.push_back(p);
                }
                // Looked up after the push_back, which may move the vector's contents.
                Pair& pair = nextPairs[it->second];
                if (pair.trigger) continue;
                btVector3 point = (pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f;
                // The speed of impact is taken at the first point from the saved velocities, since
                // the solver has already changed the current ones.
                if (pair.points++ == 0) {
                    auto velocity = [&](int i) {
                        return preLinear[i] + preAngular[i].cross(point - preCom[i]);
                    };
                    pair.relativeVelocity = velocity(ia) - velocity(ib);
                }
                pair.impulse += pt.m_normalWorldOnB * pt.getAppliedImpulse();
                if (pair.points <= 16) {
                    pair.point[pair.points - 1] = point;
                    pair.normal[pair.points - 1] = pt.m_normalWorldOnB;
                }
            }
        }
        // Keys that are gone count as exits; keys present now are stays if the previous step had
        // them and enters if not.
        for (const Pair& old : pairs)
            if (!nextIndex.count(old.key)) ++exits;
        for (const Pair& now : nextPairs) ++(index.count(now.key) ? stays : enters);
    }

    // The order within a step matters: traffic poses, car controls, saved velocities, wheels,
    // Bullet, pair scan, and pedals last. Because the pedals are smoothed at the end, the first
    // step runs with no gas.
    void Run(int steps) {
        for (int s = 0; s < steps; ++s) {
            ++step;
            const int count = static_cast<int>(traffic.size());
            for (int i = 0; i < count; ++i) {
                Vector3 p;
                float yaw;
                TrafficPose(i, count, step, p, yaw);
                btTransform pose(btQuaternion(btVector3(0, 1, 0), yaw), btVector3(p.x, p.y, p.z));
                traffic[i]->setWorldTransform(pose);
                traffic[i]->activate();
            }
            for (CarSim& car : cars) {
                // The rear wheels' speeds come from the previous step's Wheels call.
                car.driver.FixedUpdate(*car.body, (std::fabs(car.wheelRpm[2]) + std::fabs(car.wheelRpm[3])) / 2);
                btVector3 spin = car.body->getAngularVelocity();
                // Limits the spin to 7 rad/s while keeping its axis. The check compares squares
                // (49) and needs a root only when the limit is passed.
                if (spin.length2() > 49) car.body->setAngularVelocity(spin * (7 / spin.length()));
            }
            // Saved before Wheels applies its impulses, so ScanPairs gets the motion the bodies
            // had on entering the step.
            for (size_t i = 0; i < bodies.size(); ++i) {
                int at = bodies[i]->getUserIndex();
                preLinear[at] = bodies[i]->getLinearVelocity();
                preAngular[at] = bodies[i]->getAngularVelocity();
                preCom[at] = bodies[i]->getCenterOfMassPosition();
            }
            for (CarSim& car : cars) Wheels(car);
            // Zero substeps makes Bullet take exactly one step of the given length, without saving
            // up or interpolating time.
            world.stepSimulation(kDt, 0, kDt);
            ScanPairs();
            for (CarSim& car : cars) car.driver.Update(0.6f, 0.35f);
        }
    }
    Vector3 carPosition() const {
        const btVector3& p = cars.front().body->getWorldTransform().getOrigin();
        return {p.x(), p.y(), p.z()};
    }
};

// The level is built before the clock starts and destroyed after the time is taken, so only Run is
// measured. A level type needs a constructor from Mix, Run and carPosition.
template <class Level>
double TimeSteps(const Mix& mix, Vector3& carAtEnd) {
    Level level(mix);
    auto start = std::chrono::steady_clock::now();
    level.Run(mix.steps);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    carAtEnd = level.carPosition();
    return seconds;
}

template <class Level>
void BM_Steps(benchmark::State& state) {
    SetConsoleLogging(false);
    const Mix& mix = kMixes[state.range(0)];
    state.SetLabel(mix.name);
    for (auto _ : state) {
        state.PauseTiming();
        // Building and tearing down happen with the timer paused, and each iteration starts from a
        // new world.
        auto level = std::make_unique<Level>(mix);
        state.ResumeTiming();
        level->Run(mix.steps);
        state.PauseTiming();
        level.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * mix.steps);
}
BENCHMARK(BM_Steps<EngineLevel>)->Name("BM_EngineSteps")->DenseRange(0, kMixCount - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Steps<BulletLevel>)->Name("BM_BulletDirectSteps")->DenseRange(0, kMixCount - 1)->Unit(benchmark::kMillisecond);

// Both in turn, best of seven each, so the ratio compares like with like on this machine: with
// other work on the machine, three rounds left the ratio swinging by a tenth from run to run.
// Where the first cars end up shows both sides drove the same run ("car_gap_m" stays small).
void BM_EngineOverBulletRatio(benchmark::State& state) {
    SetConsoleLogging(false);
    const Mix& mix = kMixes[state.range(0)];
    state.SetLabel(mix.name);
    // Starts far above any real time, so the first round always replaces it.
    double engine = 1e9, bullet = 1e9;
    Vector3 engineCar, bulletCar;
    for (auto _ : state) {
        for (int round = 0; round < 7; ++round) {
            engine = std::min(engine, TimeSteps<EngineLevel>(mix, engineCar));
            bullet = std::min(bullet, TimeSteps<BulletLevel>(mix, bulletCar));
        }
    }
    // Seconds for the whole run turned into microseconds per step: 0.05 s over 1000 steps is 50.
    state.counters["engine_us_per_step"] = engine / mix.steps * 1e6;
    state.counters["bullet_us_per_step"] = bullet / mix.steps * 1e6;
    state.counters["ratio"] = engine / bullet;
    // Each round overwrites both positions, so this is the distance after the last one.
    state.counters["car_gap_m"] = Vector3::Distance(engineCar, bulletCar);
}
// A single iteration, since the function already repeats the measurement itself.
BENCHMARK(BM_EngineOverBulletRatio)->DenseRange(0, kMixCount - 1)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
