#pragma once
// A panel that needs no code of its own; which menu panels use it is template data.
#include "engine/reflect/TypeBuilder.h"
#include "ui/panels/Widget.h"

namespace Norvik::Widget {

class UIW : public Widget {
public:
    static void Describe(engine::TypeBuilder<UIW>& t) { t.template Base<Widget>(); }

protected:
    void OnCreate() override {}
};

}  // namespace Norvik::Widget
