#pragma once
// Feeds raw device presses to the pointer receivers on its object, at most one event a frame:
// the first touch (in touch order) that began or ended this frame; when none did, a press or
// release of the left mouse button. Canceled touches are never passed on.
#include "engine/core/Script.h"

namespace kits {

class TouchDispatcher : public engine::Script {
public:
    static constexpr int kMousePointerId = 255;

    void Update() override;

    static void Describe(engine::TypeBuilder<TouchDispatcher>& t);
};

}  // namespace kits
