/*
 * Registers the shared routed-button members and adds none; its behaviour comes from the base
 * classes unchanged.
 */
#include "economy/rewards/RewardWatchAdButtonItem.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/serialize/AssetCodec.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

void RewardWatchAdButtonItem::Describe(engine::TypeBuilder<RewardWatchAdButtonItem>& t) {
    DescribeRouted(t);
}
