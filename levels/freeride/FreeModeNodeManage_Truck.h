#pragma once
// Free ride's endless chain: mostly check points, otherwise a car body to hitch and a parking
// area in turn. Each completed node places the next one at once.
#include <memory>
#include <vector>

#include "levels/freeride/FreeModeNodeManage.h"

class FreeModeNodeManage_Truck : public FreeModeNodeManage {
public:
    static constexpr float kSortDelay = 2.0f;
    static constexpr float kFirstNodeDelay = 4.0f;

    std::shared_ptr<engine::Template> checkPointTemplate;
    std::vector<std::shared_ptr<engine::Template>> carBodyTemplates;
    std::shared_ptr<engine::Template> parkAreaTemplate;
    bool isCarBody = true;
    int checkPointRate = 80;

    void Start() override;
    void Init() override;
    void AddCheckPoint() override;
    void SortPosition();

    // The kind of node a draw of 0 to 99 gives, moving the body/parking turn on.
    std::shared_ptr<engine::Template> Choose(int draw);

    static void Describe(engine::TypeBuilder<FreeModeNodeManage_Truck>& t);
};
