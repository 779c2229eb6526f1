/*
 * Replaces the base timing with two calls by name, then picks a template by random draw whenever a
 * node is due. The first node comes two seconds after the sort, so it is taken from the sorted
 * list. Later ones follow from the completion event that AddNode hooks up.
 */
#include "levels/freeride/FreeModeNodeManage_Truck.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/serialize/Template.h"

void FreeModeNodeManage_Truck::Start() {
    Init();
}

void FreeModeNodeManage_Truck::Init() {
    Invoke("SortPosition", kSortDelay);
    Invoke("AddCheckPoint", kFirstNodeDelay);
}

void FreeModeNodeManage_Truck::SortPosition() {
    SortByPlayer();
}

std::shared_ptr<engine::Template> FreeModeNodeManage_Truck::Choose(int draw) {
    // Inclusive: at rate 80 the draws 0 to 80 pass, which is 81 of 100. Check points leave the
    // body and parking turn as it was.
    if (checkPointRate >= draw) return checkPointTemplate;
    if (isCarBody) {
        // Flipped before the list is tested, so the turn moves on in either case. Draws 90, 10, 95
        // give a body, a check point and a parking area.
        isCarBody = false;
        if (carBodyTemplates.empty()) return nullptr;
        return carBodyTemplates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(carBodyTemplates.size())))];
    }
    isCarBody = true;
    return parkAreaTemplate;
}

void FreeModeNodeManage_Truck::AddCheckPoint() {
    engine::Log(gameObject()->name + " -> AddCheckPoint " + std::to_string(engine::Time::realtimeSinceStartup()), this);
    AddNode(Choose(engine::Random::Range(0, 100)));
}

void FreeModeNodeManage_Truck::Describe(engine::TypeBuilder<FreeModeNodeManage_Truck>& t) {
    t.Base<FreeModeNodeManage>();
    t.Field("checkPointTemplate", &FreeModeNodeManage_Truck::checkPointTemplate);
    t.Field("carBodyTemplates", &FreeModeNodeManage_Truck::carBodyTemplates);
    t.Field("parkAreaTemplate", &FreeModeNodeManage_Truck::parkAreaTemplate);
    t.Field("isCarBody", &FreeModeNodeManage_Truck::isCarBody);
    t.Field("checkPointRate", &FreeModeNodeManage_Truck::checkPointRate);
    t.Method("SortPosition", &FreeModeNodeManage_Truck::SortPosition);
}
