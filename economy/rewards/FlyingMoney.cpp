/*
 * Registers the label under its base GetRewardAnim, adding no fields.
 */
#include "economy/rewards/FlyingMoney.h"

#include "engine/reflect/TypeBuilder.h"

void FlyingMoney::Describe(engine::TypeBuilder<FlyingMoney>& t) {
    t.Base<GetRewardAnim>();
}
