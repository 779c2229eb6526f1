#pragma once
// The loading scene's progress bar and percentage, following its Loading every frame.
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class Loading;

class LoadingBar : public engine::Script {
public:
    engine::Ref<engine::Image> bar;
    engine::Ref<Loading> loading;
    engine::Ref<engine::Text> text;

    void Start() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<LoadingBar>& t);
};
