#pragma once
// Builds a paged grid of icons from one template: clones it as often as a list needs, puts a page
// background behind each page and lays the icons out in rows, columns and pages. The level grid,
// the map list and the garage's car list are built with it; their owners fill each clone.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

class LevelListMaker : public engine::Script {
public:
    static constexpr int kMaxIcons = 1000000;

    engine::Ref<engine::GameObject> copyLevel;
    engine::Ref<engine::GameObject> pagebg;
    int tileX = 5;
    int tileY = 2;
    float tileXDistance = 10.0f;
    float tileYDistance = 10.0f;
    float pageDistance = 1280.0f;
    int makeNumber = 30;
    engine::Vector2 positionOffset;
    bool useYDir = false;
    bool autoMaker = false;
    bool freashPosition = false;
    bool useCustomPosition = false;
    std::vector<engine::Vector3> levelIconsPositions;
    std::vector<engine::Ref<engine::GameObject>> list;

    // Builds once; a second call returns the icons already made.
    const std::vector<engine::Ref<engine::GameObject>>& MakeList(int number);
    // At least 1 even when the grid settings say less.
    int GetPageCountPer() const;
    int GetLevelPage(int nowlevel) const;
    const std::vector<engine::Ref<engine::GameObject>>& GetIconList() const { return list; }
    void FreashPosition();
    void GetNowLevelsPositions();

    void Awake() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<LevelListMaker>& t);

private:
    int Columns() const { return tileX < 1 ? 1 : tileX; }
    int Rows() const { return tileY < 1 ? 1 : tileY; }
    void AddPageBackground(int page);
    bool built_ = false;
};
