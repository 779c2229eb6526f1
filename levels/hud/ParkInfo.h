#pragma once
// The progress bar a parking bay shows while the vehicle holds its place: an image whose fill
// shows how much of the hold is done.
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace engine {
class Image;
}

class ParkInfo : public engine::Script {
public:
    engine::Ref<engine::Image> bar;

    void SetBar(float t);

    static void Describe(engine::TypeBuilder<ParkInfo>& t);

private:
    bool warned_ = false;
};
