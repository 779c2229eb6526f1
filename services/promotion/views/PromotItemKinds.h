#pragma once
// The view kinds that differ only in where their game comes from: the house interstitial, the
// full-screen house interstitial, the short-video view and a view for a chosen set of resource
// types (which sits in scene templates and refreshes itself).
#include <vector>

#include "services/promotion/PromotReadiness.h"
#include "services/promotion/views/PromotItem.h"

namespace PromotSystem {

class PromotInterstital : public PromotItem {
public:
    static constexpr const char* kTemplateName = "PromotInterstital";
    bool IsPromotInfoReady() override;
    PromotGame GetPromotInfo(const PromotGame& cullItem) override;
    static void Describe(engine::TypeBuilder<PromotInterstital>& t);
};

class PromotFullScreenInterstital : public PromotItem {
public:
    static constexpr const char* kTemplateName = "PromotFullScreenInterstital";
    bool IsPromotInfoReady() override;
    PromotGame GetPromotInfo(const PromotGame& cullItem) override;
    static void Describe(engine::TypeBuilder<PromotFullScreenInterstital>& t);
};

class PromotVideo : public PromotItem {
public:
    bool IsPromotInfoReady() override;
    PromotGame GetPromotInfo(const PromotGame& cullItem) override;
    static void Describe(engine::TypeBuilder<PromotVideo>& t);
};

class PromotItem_UnSpecialItem : public PromotItem {
public:
    std::vector<PromotResourceType> resourceTypes;
    // Replaced by the manager's ready group for these types.
    PromotReadyGroup targetGroup;

    bool IsPromotInfoReady() override;
    PromotGame GetPromotInfo(const PromotGame& cullItem) override;
    static void Describe(engine::TypeBuilder<PromotItem_UnSpecialItem>& t);
};

}  // namespace PromotSystem
