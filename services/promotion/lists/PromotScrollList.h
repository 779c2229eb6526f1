#pragma once
// A list of promoted games in a scroll view: game cards made from one template and reused, the
// scroll content sized to the cards, markers for empty, loading-more and all-loaded states, and
// scrolling by value or by page. Its two variants ask the manager for the promoted games and for
// the further games page by page.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/serialize/Instantiate.h"
#include "engine/ui/RectTransform.h"
#include "services/promotion/PromotSystemManagers.h"
#include "services/promotion/views/PromotDetailFillItem.h"

namespace engine {
class ScrollRect;
class Scrollbar;
class LayoutGroup;
class LayoutElement;
}  // namespace engine

namespace PromotSystem {

enum class ScrollbarValueType { ZeroToOne = 0, OneToZero = 1 };

class PromotScrollList : public engine::Script {
public:
    engine::Ref<engine::ScrollRect> scrollRect;
    ScrollbarValueType scrollbarValueType = ScrollbarValueType::OneToZero;
    engine::Ref<engine::RectTransform> itemParent;
    engine::Ref<engine::LayoutGroup> layoutGroup;
    engine::Ref<PromotDetailFillItem> itemPrefab;
    int maxCountLimit = -1;
    bool showDebugLog = false;
    bool limitMinShowAreaSize = false;
    engine::Ref<engine::LayoutElement> layoutElementPreset;
    PromotGameList infos;
    std::vector<engine::Ref<PromotDetailFillItem>> items;
    std::vector<engine::Ref<engine::GameObject>> emptyItemFlags;
    std::vector<engine::Ref<engine::GameObject>> hasItemsFlags;
    std::vector<engine::Ref<engine::GameObject>> loadingMoreContentFlags;
    std::vector<engine::Ref<engine::GameObject>> dragToLoadMoreContentFlags;
    std::vector<engine::Ref<engine::GameObject>> hasLoadAllContentFlags;
    bool hasLoadAllContent = false;
    std::vector<engine::Ref<engine::LayoutElement>> additionElements;
    std::shared_ptr<GetGameInfoRequest> request = MakeIdleRequest();

    virtual void Init();
    virtual void LoadNextPage();

    void Start() override { Init(); }

    void SetInfos(const PromotGameList* list);
    void AddInfos(const PromotGameList* list);
    void FillInfos(int startIndex, int endIndex);
    void UpdateScrollSizeState();
    void CaculateScrollContentSize();
    float CaculateAdditionLayoutSize(engine::RectTransform::Axis axis);
    void SetSizeWithCurrentAnchors(engine::RectTransform::Axis axis, float size);

    void ScrollToStart();
    void ScrollToEnd();
    void ScrollToPosition(float scrollbarValue);
    void ScrollPageOffset(int pageStep);
    engine::Scrollbar* scrollbar() const;
    void GetItems();

    // Grows the pool to `count` clones of the template (destroyed entries dropped first); entry i
    // is active exactly when i < count, and a template living inside the list stays hidden.
    template <class T>
    static void MakeItems(std::vector<engine::Ref<T>>& list, T* templ, int count);
    static int GetMaxElementCount(float layoutSize, float elementSize, float elementSpace, float layoutPadding);
    static float GetMinLayoutSize(int elementCount, float elementSize, float elementSpace, float layoutPadding);

    static void Describe(engine::TypeBuilder<PromotScrollList>& t);

protected:
    bool RequestInFlight() const { return request && request->InRequesting(); }
    static std::shared_ptr<GetGameInfoRequest> MakeIdleRequest();

private:
    void DebugSize(const std::string& label, int count, float view, float size, float element, float space,
                   float padding) const;
};

// The promoted games, handed over once the manager has them.
class PromotScrollList_PromotGames : public PromotScrollList {
public:
    void Init() override;
    static void Describe(engine::TypeBuilder<PromotScrollList_PromotGames>& t);
};

// The further games, asked for page by page from the number already held.
class PromotScrollList_UnPromotGames : public PromotScrollList {
public:
    void Init() override;
    void LoadNextPage() override;
    static void Describe(engine::TypeBuilder<PromotScrollList_UnPromotGames>& t);
};

template <class T>
void PromotScrollList::MakeItems(std::vector<engine::Ref<T>>& list, T* templ, int count) {
    std::erase_if(list, [](const engine::Ref<T>& item) { return !item; });
    if (static_cast<int>(list.size()) < count && templ) {
        engine::GameObject* source = templ->gameObject();
        if (!source->activeSelf()) source->SetActive(true);
        while (static_cast<int>(list.size()) < count) {
            T* made = engine::Instantiate(templ, templ->transform()->parent(), false);
            if (!made) break;
            list.emplace_back(made);
        }
    }
    if (templ && templ->transform()->parent() && templ->gameObject()->activeSelf())
        templ->gameObject()->SetActive(false);
    for (size_t i = 0; i < list.size(); ++i) {
        engine::GameObject* object = list[i]->gameObject();
        const bool on = static_cast<int>(i) < count;
        if (object->activeSelf() != on) object->SetActive(on);
    }
}

}  // namespace PromotSystem
