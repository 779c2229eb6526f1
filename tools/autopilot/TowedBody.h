#pragma once
// The body (a trailer) the driven vehicle has hooked on, if any. While one is towed the autopilot
// leaves it out of its own clearance checks (it rides right behind the coupling) and plans only
// forward ways into a bay: backing a trailer round a turn folds it.
namespace engine {
class Rigidbody;
}
namespace kits {
class CarController;
}

class TowedBody {
public:
    // The towed body's rigid body, or null when nothing is hooked on.
    static engine::Rigidbody* Of(const kits::CarController& car);
};
