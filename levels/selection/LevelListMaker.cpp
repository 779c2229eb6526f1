/*
 * Builds a paged grid of level icons by cloning a template, then lays them out. MakeList creates
 * the icons and page backgrounds, and FreashPosition places the icons, either from the grid
 * settings or from a stored list of positions. Awake can start the build by itself, and Update can
 * repeat the layout each frame. Everything works on the shared list, whose order decides an icon's
 * page, row and column.
 */
#include "levels/selection/LevelListMaker.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/serialize/Instantiate.h"
#include "engine/ui/RectTransform.h"

namespace {

// The copy joins the source's parent and takes over its local scale, so it appears at the
// template's size.
engine::GameObject* CloneBeside(engine::GameObject* source, const std::string& name) {
    engine::Transform* parent = source->transform()->parent();
    engine::GameObject* copy = engine::Instantiate(source, parent, false);
    copy->name = name;
    copy->transform()->SetLocalScale(source->transform()->localScale());
    return copy;
}

// UI icons are placed by anchored position, others by local position. GetNowLevelsPositions reads
// back the same way, so the two must be changed together.
void Place(engine::GameObject* icon, const engine::Vector3& at) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(icon->transform()))
        rect->SetAnchoredPosition3D(at);
    else
        icon->transform()->SetLocalPosition(at);
}

}  // namespace

int LevelListMaker::GetPageCountPer() const {
    return Columns() * Rows();
}

int LevelListMaker::GetLevelPage(int nowlevel) const {
    // Levels count from 1 and pages from 0: with 6 icons a page, levels 1 to 6 give page 0 and
    // level 7 gives page 1. Columns() * Rows() must not be zero.
    return (nowlevel - 1) / GetPageCountPer();
}

const std::vector<engine::Ref<engine::GameObject>>& LevelListMaker::MakeList(int number) {
    if (built_) return list;  // the templates are gone after the first build
    if (!copyLevel) {
        engine::LogError(gameObject()->name + ": LevelListMaker has no icon template", this);
        return list;
    }
    list.clear();
    const int perPage = GetPageCountPer();
    const std::string baseName = copyLevel->name;
    // The empty test makes at least one icon, even for a number of zero or less.
    for (int i = 0; list.empty() || static_cast<int>(list.size()) < number; ++i) {
        if (static_cast<int>(list.size()) >= kMaxIcons) return list;
        list.emplace_back(CloneBeside(copyLevel.get(), baseName + "_" + std::to_string(i)));
        const int made = static_cast<int>(list.size());
        const bool another = made < number;
        // Backgrounds are made just while more icons follow, so a full last page opens no empty
        // one. With 6 a page, 12 icons get pages 0 and 1, and a 13th adds page 2.
        if (!pagebg || !another) continue;
        if (made == 1) AddPageBackground(0);                         // behind the first page
        if (made % perPage == 0) AddPageBackground(made / perPage);  // the page the next icon opens
    }
    FreashPosition();
    // The templates go last, because every clone is copied from them.
    engine::Destroy(copyLevel.get());
    if (pagebg) engine::Destroy(pagebg.get());
    built_ = true;
    return list;
}

void LevelListMaker::AddPageBackground(int page) {
    engine::GameObject* background = CloneBeside(pagebg.get(), pagebg->name + "_" + std::to_string(page));
    const float along = pageDistance * static_cast<float>(page);
    Place(background, useYDir ? engine::Vector3{0, along, 0} : engine::Vector3{along, 0, 0});
    // Siblings draw in order, so the first one lies beneath the rest.
    background->transform()->SetAsFirstSibling();  // behind the icons
}

void LevelListMaker::FreashPosition() {
    if (useCustomPosition) {
        // Stops at the shorter of the two lists; icons without a stored position stay where they
        // are.
        for (size_t i = 0; i < list.size() && i < levelIconsPositions.size(); ++i)
            if (list[i]) Place(list[i].get(), levelIconsPositions[i]);
        return;
    }
    const int perPage = GetPageCountPer();
    const int columns = Columns();
    for (size_t i = 0; i < list.size(); ++i) {
        // A missing icon still uses up its index, so the icons after it keep their places.
        if (!list[i]) continue;
        const int index = static_cast<int>(i);
        // With 3 columns and 2 rows, index 10 falls on page 1, row (10 % 6) / 3 = 1, column 10 % 3
        // = 1. For distances of 100 across, -50 down and 400 a page, that is x = 400 + 100 = 500
        // and y = -50.
        const float page = static_cast<float>(index / perPage);
        const float row = static_cast<float>((index % perPage) / columns);
        const float column = static_cast<float>(index % columns);
        engine::Vector3 at =
            useYDir ? engine::Vector3{tileXDistance * column, pageDistance * page + tileYDistance * row, 0}
                    : engine::Vector3{pageDistance * page + tileXDistance * column, tileYDistance * row, 0};
        at.x += positionOffset.x;
        at.y += positionOffset.y;
        Place(list[i].get(), at);
    }
}

// Captures the current layout into levelIconsPositions, from which FreashPosition places the icons
// when useCustomPosition is set.
void LevelListMaker::GetNowLevelsPositions() {
    levelIconsPositions.clear();
    for (const auto& icon : list) {
        if (!icon) continue;
        auto* rect = dynamic_cast<engine::RectTransform*>(icon->transform());
        levelIconsPositions.push_back(rect ? rect->anchoredPosition3D() : icon->transform()->localPosition());
    }
}

void LevelListMaker::Awake() {
    if (autoMaker) MakeList(makeNumber);
}

void LevelListMaker::Update() {
    // While freashPosition is set the layout is redone every frame, so changed distances show at
    // once and icons moved by other code are put back.
    if (!list.empty() && freashPosition) FreashPosition();
}

void LevelListMaker::Describe(engine::TypeBuilder<LevelListMaker>& t) {
    t.Base<engine::Script>();
    t.Field("copyLevel", &LevelListMaker::copyLevel);
    t.Field("pagebg", &LevelListMaker::pagebg);
    t.Field("tileX", &LevelListMaker::tileX);
    t.Field("tileY", &LevelListMaker::tileY);
    t.Field("tileXDistance", &LevelListMaker::tileXDistance);
    t.Field("tileYDistance", &LevelListMaker::tileYDistance);
    t.Field("pageDistance", &LevelListMaker::pageDistance);
    t.Field("makeNumber", &LevelListMaker::makeNumber);
    t.Field("positionOffset", &LevelListMaker::positionOffset);
    t.Field("useYDir", &LevelListMaker::useYDir);
    t.Field("autoMaker", &LevelListMaker::autoMaker);
    t.Field("freashPosition", &LevelListMaker::freashPosition);
    t.Field("useCustomPosition", &LevelListMaker::useCustomPosition);
    t.Field("levelIconsPositions", &LevelListMaker::levelIconsPositions);
    t.Method("FreashPosition", &LevelListMaker::FreashPosition);
    t.Method("GetNowLevelsPositions", &LevelListMaker::GetNowLevelsPositions);
}
