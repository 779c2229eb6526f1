#include "engine/ui/UIBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* UIBehaviour::rectTransform() const {
    // A replaced transform is always a new allocation, so comparing the pointer is enough.
    Transform* t = transform();
    if (t != cachedTransform_) {
        cachedTransform_ = t;
        cachedRect_ = ComponentCast<RectTransform>(t);
    }
    return cachedRect_;
}

void UIBehaviour::Awake() {
    // UI components live in rects; an object built in code gets one on first use.
    if (!rectTransform() && gameObject()) gameObject()->AddComponent<RectTransform>();
}

void UIBehaviour::Describe(TypeBuilder<UIBehaviour>& t) { t.Base<Script>(); }

}  // namespace engine
