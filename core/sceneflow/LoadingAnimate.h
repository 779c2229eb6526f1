#pragma once
// The car that decorates the loading bar. It only holds its references: the picture stays still.
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace engine {
class RectTransform;
}

class Loading;

class LoadingAnimate : public engine::Script {
public:
    engine::Ref<Loading> loading;
    engine::Ref<engine::RectTransform> car;

    static void Describe(engine::TypeBuilder<LoadingAnimate>& t);
};
