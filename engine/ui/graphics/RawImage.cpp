/*
 * Sizes a raw image from its texture and describes it to the type registry.
 */
#include "engine/ui/graphics/RawImage.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/serialize/AssetCodec.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!texture || !rt) return;
    rt->SetAnchorMax(rt->anchorMin());
    // A texture 256 wide with a uv width of 0.5 gives a rect 128 wide.
    rt->SetSizeDelta(Vector2(texture->width * uvRect.width, texture->height * uvRect.height));
}

void RawImage::Describe(TypeBuilder<RawImage>& t) {
    t.Base<Graphic>();
    t.Field("texture", &RawImage::texture);
}

}  // namespace engine
