#pragma once
// One page of the gallery strip (and the picture of the preview card): an image showing one
// screenshot record, or its empty colour when there is none.
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "gallery/ScreenshotData.h"

namespace engine {
class Image;
}
class MobileScreenshotManager;
class MobileScreenshotScrollView;

class MobileScreenshotElement : public engine::Script {
public:
    engine::Ref<engine::Image> image;  // its own unless set
    engine::Ref<MobileScreenshotScrollView> scrollView;
    // Decides the size pictures are decoded at; the scene's manager unless set.
    engine::Ref<MobileScreenshotManager> manager;
    engine::Color emptyColor = engine::Color::grey();
    engine::Vector3 positionVector;
    std::shared_ptr<ScreenshotData> data;

    void Awake() override;

    // Shows the record; nothing to do when it is already shown.
    void Load(const std::shared_ptr<ScreenshotData>& targetData);
    void ReLoad();
    void Clear();

    float Width() const;
    // x of the local position; setting it keeps y and z.
    float Position();
    void SetPosition(float x);
    // True while the page sits within half a page of the strip's viewing point.
    bool ShowedFlag() const;

    static void Describe(engine::TypeBuilder<MobileScreenshotElement>& t);

private:
    engine::Image* FindImage();
};
