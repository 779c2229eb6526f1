/*
 * Hands out stored positions from the front of one list, moves each to a second list, and refills
 * the first when it runs dry. AddNode joins the parts: it takes a position, makes a node from a
 * template, hooks its end to AddCheckPoint and starts it a moment later. AddCheckPoint is virtual
 * and empty in the base, so the chain goes on only where a derived class places another node
 * there. Sorting has to come before the first AddNode for the nearest position to be used first.
 */
#include "levels/freeride/FreeModeNodeManage.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/serialize/Instantiate.h"
#include "engine/serialize/Template.h"
#include "kits/tween/Tweens.h"
#include "levels/nodes/MissionNode.h"
#include "levels/rule/LevelRuleLink.h"

void FreeModeNodeManage::Init() {
    engine::Ref<FreeModeNodeManage> self(this);
    kits::Tweens::DelayedCall(1.0f, [self] {
        if (!self) return;
        engine::Log("Init00000000", self.get());
        self->SortByPlayer();
    }, true).SetOwner(this);
}

// Without a vehicle the list keeps the order it has, and nodes can still be placed.
void FreeModeNodeManage::SortByPlayer() {
    engine::GameObject* vehicle = LevelRuleLink::PlayerVehicle();
    if (!vehicle) {
        engine::LogWarning(gameObject()->name + ": no player vehicle to sort the node positions by", this);
        return;
    }
    SortPositions(vehicle->transform()->position());
}

void FreeModeNodeManage::SortPositions(const engine::Vector3& position) {
    std::stable_sort(notUsedPositions.begin(), notUsedPositions.end(),
                     [&position](const engine::Ref<NodePosition>& a, const engine::Ref<NodePosition>& b) {
                         // A live position goes before a lost one and two lost ones count as
                         // equal, which keeps the ordering strict as the sort requires.
                         if (!a || !b) return static_cast<bool>(a);  // lost positions last
                         return engine::Vector3::Distance(a->_position(), position) <
                                engine::Vector3::Distance(b->_position(), position);
                     });
}

// Takes the front entry, with no random draw. Positions A, B, C come out as A, B, C and then A
// again, because the refill keeps the order of use and does not sort anew.
NodePosition* FreeModeNodeManage::GetRamdomPosition() {
    auto alive = [](const engine::Ref<NodePosition>& p) { return static_cast<bool>(p); };
    notUsedPositions.erase(std::remove_if(notUsedPositions.begin(), notUsedPositions.end(),
                                          [&](const auto& p) { return !alive(p); }),
                           notUsedPositions.end());
    if (notUsedPositions.empty()) {
        for (const auto& used : UsedPositions)
            if (used) notUsedPositions.push_back(used);
        UsedPositions.clear();
    }
    if (notUsedPositions.empty()) return nullptr;
    // Copied before the erase, which shifts the next entry into the place a reference would point
    // to.
    engine::Ref<NodePosition> taken = notUsedPositions.front();
    notUsedPositions.erase(notUsedPositions.begin());
    UsedPositions.push_back(taken);
    return taken.get();
}

engine::GameObject* FreeModeNodeManage::CopyObj(const std::shared_ptr<engine::Template>& source,
                                               engine::Transform* parent) {
    engine::GameObject* made = engine::Instantiate(source, parent);
    if (!made) return nullptr;
    if (!made->activeSelf()) made->SetActive(true);
    made->transform()->SetLocalScale({1, 1, 1});
    made->transform()->SetLocalPosition({});
    made->transform()->SetLocalEulerAngles({});
    return made;
}

engine::GameObject* FreeModeNodeManage::AddNode(const std::shared_ptr<engine::Template>& source) {
    // Checked before a position is taken, so a missing template uses none up.
    if (!source) {
        if (!warnedNoTemplate_)
            engine::LogWarning(gameObject()->name + ": a free-ride node template is missing; nothing placed", this);
        warnedNoTemplate_ = true;
        return nullptr;
    }
    NodePosition* place = GetRamdomPosition();
    if (!place) {
        if (!warnedNoPositions_)
            engine::LogWarning(gameObject()->name + ": no node positions; free ride places no nodes", this);
        warnedNoPositions_ = true;
        return nullptr;
    }
    engine::GameObject* made = CopyObj(source, transform());
    MissionNode* node = made ? made->GetComponentInChildren<MissionNode>(true) : nullptr;
    if (!node) {
        engine::LogWarning(gameObject()->name + ": " + source->label() + " carries no mission node; nothing placed",
                           this);
        if (made) engine::Destroy(made);
        return nullptr;
    }
    // World values go on the node itself, so its place is right even when it sits deeper in the
    // template.
    node->transform()->SetPosition(place->_position());
    node->transform()->SetEulerAngles(place->transform()->eulerAngles());

    engine::Ref<FreeModeNodeManage> self(this);
    engine::Ref<engine::GameObject> done(node->gameObject());
    // Both Refs are tested since either object may be gone by then. The next node is placed before
    // the finished one's 15 seconds begin, so the two can stand on the map together.
    node->overEvent = [self, done] {
        if (self) self->AddCheckPoint();
        if (done) engine::Destroy(done.get(), kDoneNodeLifetime);
    };
    node->MissionInit();
    engine::Ref<MissionNode> started(node);
    kits::Tweens::DelayedCall(kStartDelay, [started] {
        if (started) started->MissionStart();
    }, true).SetOwner(this);
    return made;
}

void FreeModeNodeManage::GetPositions() {
    // Both lists are emptied first, so running it again adds no duplicates and makes every
    // position unused.
    notUsedPositions.clear();
    UsedPositions.clear();
    for (NodePosition* p : gameObject()->GetComponentsInChildren<NodePosition>(true)) notUsedPositions.emplace_back(p);
}

void FreeModeNodeManage::Describe(engine::TypeBuilder<FreeModeNodeManage>& t) {
    t.Base<engine::Script>();
    t.Field("notUsedPositions", &FreeModeNodeManage::notUsedPositions);
    t.Field("UsedPositions", &FreeModeNodeManage::UsedPositions);
    t.Method("Init", &FreeModeNodeManage::Init);
    // Bound through the base, yet the call reaches a derived class's version because the method is
    // virtual.
    t.Method("AddCheckPoint", &FreeModeNodeManage::AddCheckPoint);
    t.Method("GetPositions", &FreeModeNodeManage::GetPositions);
}
