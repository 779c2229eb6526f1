/*
 * Makes the list view's two enums and two script classes known to the reflection system.
 */
#include "kits/listview/ListViewTypes.h"

#include "engine/reflect/Codec.h"
#include "engine/reflect/TypeRegistry.h"
#include "kits/listview/ListView.h"
#include "kits/listview/ListViewCell.h"

namespace kits {

void RegisterListViewTypes(engine::TypeRegistry& registry) {
    // The enum tables are registered without the registry parameter; only the two classes below go
    // into the registry passed in.
    engine::RegisterEnum<ListView::ScrollDirection>(
        {{"Horizontal", ListView::ScrollDirection::Horizontal}, {"Vertical", ListView::ScrollDirection::Vertical}});
    engine::RegisterEnum<ListView::TweenType>({{"Immediate", ListView::TweenType::Immediate},
                                               {"Linear", ListView::TweenType::Linear},
                                               {"EaseOutQuad", ListView::TweenType::EaseOutQuad}});
    registry.Register<ListViewCell>();
    registry.Register<ListView>();
}

}  // namespace kits
