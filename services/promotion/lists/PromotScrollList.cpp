/*
 * Fills a scrolling list with game cards and sizes its content to fit them. Records arrive through
 * SetInfos or AddInfos into infos, FillInfos puts them on the cards in items, and
 * UpdateScrollSizeState then sets the state markers and has the content size worked out from the
 * record count, the layout group and the preset card size. The two derived lists differ in their
 * source: one replaces its records with each answer, the other adds page after page.
 * hasLoadAllContent ends that paging, and a request in flight blocks a second one.
 */
#include "services/promotion/lists/PromotScrollList.h"

#include <cmath>

#include "core/helpers/FloatText.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Scrollbar.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "kits/tween/Tweens.h"
#include "kits/tween/UiTweens.h"
#include "services/promotion/protocol/PromotDebug.h"

namespace PromotSystem {

using Axis = engine::RectTransform::Axis;

namespace {

engine::RectTransform* RectOf(engine::Component* c) {
    return c ? dynamic_cast<engine::RectTransform*>(c->transform()) : nullptr;
}

int CeilDiv(int n, int d) {
    // A grid that fits no whole card across has no usable size; count one per line rather than divide by 0.
    if (d <= 0) d = 1;
    // Rounds up: 7 cards at 3 per line give (7 + 2) / 3 = 3 lines, and 0 cards give 0.
    return (n + d - 1) / d;
}

}  // namespace

std::shared_ptr<GetGameInfoRequest> PromotScrollList::MakeIdleRequest() {
    auto idle = std::make_shared<GetGameInfoRequest>();
    idle->state = PromotResourceInfoLoaderState::None;
    return idle;
}

// Shows what infos already holds; the derived versions run this before asking for records.
void PromotScrollList::Init() {
    FillInfos(0, -1);
    UpdateScrollSizeState();
}

void PromotScrollList::LoadNextPage() {
    UpdateScrollSizeState();
}

void PromotScrollList::SetInfos(const PromotGameList* list) {
    infos.clear();
    AddInfos(list);
}

void PromotScrollList::AddInfos(const PromotGameList* list) {
    // An empty or null answer is taken to mean that the source has no more.
    if (!list || list->empty()) {
        hasLoadAllContent = true;
    } else {
        const int start = static_cast<int>(infos.size());
        int take = static_cast<int>(list->size());
        // A limit of 0 or less means no limit. With a limit of 10, 8 records held and 5 arriving,
        // 13 is over, so 2 are taken and loading ends. Landing exactly on the limit doesn't end
        // it; the next answer does.
        if (maxCountLimit > 0 && start + take > maxCountLimit) {
            take = std::max(0, maxCountLimit - start);
            hasLoadAllContent = true;
        }
        infos.insert(infos.end(), list->begin(), list->begin() + take);
        // Only the new cards are filled, so the display events of earlier ones aren't sent again.
        FillInfos(start, -1);
    }
    UpdateScrollSizeState();
}

// endIndex is inclusive, and a negative one means up to the last record.
void PromotScrollList::FillInfos(int startIndex, int endIndex) {
    const int held = static_cast<int>(infos.size());
    MakeItems(items, itemPrefab.get(), held);
    std::vector<int> filled;
    for (int i = std::max(0, startIndex); i < held && (endIndex < 0 || i <= endIndex); ++i) {
        if (i >= static_cast<int>(items.size())) break;
        PromotDetailFillItem* card = items[i].get();
        if (itemParent && card->transform()->parent() != itemParent.get())
            card->transform()->SetParent(itemParent.get(), false);
        if (itemPrefab) card->transform()->SetLocalScale(itemPrefab->transform()->localScale());
        card->FillInfo(infos[i]);
        filled.push_back(i);
    }
    // Sent in a second pass, once the cards in the range hold their records, with true on the last
    // one only: three cards get false, false, true.
    for (size_t k = 0; k < filled.size(); ++k)
        items[filled[k]]->SendDisplayedPromotEvent(k + 1 == filled.size());
}

// The loading and drag-to-load states exclude each other, and neither applies once
// hasLoadAllContent is set.
void PromotScrollList::UpdateScrollSizeState() {
    const bool hasCards = !items.empty();
    const bool inFlight = RequestInFlight();
    PromotDetailFillItem::SetActive(emptyItemFlags, !hasCards);
    PromotDetailFillItem::SetActive(hasItemsFlags, hasCards);
    PromotDetailFillItem::SetActive(loadingMoreContentFlags, hasCards && inFlight && !hasLoadAllContent);
    PromotDetailFillItem::SetActive(dragToLoadMoreContentFlags, hasCards && !inFlight && !hasLoadAllContent);
    PromotDetailFillItem::SetActive(hasLoadAllContentFlags, hasLoadAllContent);
    CaculateScrollContentSize();
    // Once more after the layout has settled; a list gone by then is left alone.
    engine::Ref<PromotScrollList> self(this);
    kits::Tweens::DelayedCall(0.5f, [self] {
        if (self) self->CaculateScrollContentSize();
    }).SetOwner(this);
}

void PromotScrollList::DebugSize(const std::string& label, int count, float view, float size, float element,
                                 float space, float padding) const {
    if (!showDebugLog) return;
    PromotDebug::Log(label + std::to_string(count) + FloatText::Format(view) + " target Size " +
                         FloatText::Format(size) + " element Size " + FloatText::Format(element) + " Space " +
                         FloatText::Format(space) + " --> " + FloatText::Format(padding),
                     this);
}

// Works out the content's length along the scroll axis: extra elements, cards, the gaps between
// them and the padding at both ends. Without a scroll rect, layout group or card size the content
// is left as it is.
void PromotScrollList::CaculateScrollContentSize() {
    if (!layoutElementPreset && itemPrefab) layoutElementPreset = itemPrefab->GetComponent<engine::LayoutElement>();
    if (!scrollRect || !layoutGroup || !layoutElementPreset) return;
    engine::RectTransform* viewRect = RectOf(scrollRect.get());
    const engine::Vector2 view = viewRect ? viewRect->rect().size() : engine::Vector2();
    const int n = static_cast<int>(infos.size());
    const float w = layoutElementPreset->minWidth;
    const float h = layoutElementPreset->minHeight;
    const engine::RectOffset& pad = layoutGroup->padding;
    Axis axis;
    float size;
    float viewSize;
    if (auto* horizontal = dynamic_cast<engine::HorizontalLayoutGroup*>(layoutGroup.get())) {
        axis = Axis::Horizontal;
        // Five cards 100 wide with spacing 10 and padding of 20 on each side need 500 + 40 + 40 =
        // 580, plus any extra elements.
        size = CaculateAdditionLayoutSize(axis) + w * n + horizontal->spacing * (n - 1) + pad.left + pad.right;
        viewSize = view.x;
        DebugSize("HorizontalLayoutGroup :", n, view.x, size, w, horizontal->spacing, pad.horizontal());
    } else if (auto* vertical = dynamic_cast<engine::VerticalLayoutGroup*>(layoutGroup.get())) {
        axis = Axis::Vertical;
        size = CaculateAdditionLayoutSize(axis) + h * n + vertical->spacing * (n - 1) + pad.top + pad.bottom;
        viewSize = view.y;
        DebugSize("HorizontalLayoutGroup :", n, view.y, size, h, vertical->spacing, pad.vertical());
    } else if (auto* grid = dynamic_cast<engine::GridLayoutGroup*>(layoutGroup.get())) {
        // A grid is sized along one axis, so it must scroll in exactly one direction.
        if (scrollRect->horizontal == scrollRect->vertical) return;
        grid->cellSize = {w, h};
        const engine::Vector2 area = itemParent ? itemParent->rect().size() : engine::Vector2();
        if (scrollRect->horizontal) {
            axis = Axis::Horizontal;
            // The height fixes how many rows fit, and the card count then decides the columns.
            const int rows = GetMaxElementCount(area.y, h, grid->spacing.y, static_cast<float>(pad.vertical()));
            const int columns = CeilDiv(n, rows);
            size = CaculateAdditionLayoutSize(axis) + w * columns + grid->spacing.x * (columns - 1) + pad.left +
                   pad.right;
            viewSize = view.x;
            DebugSize("GridLayoutGroup  horizontal:", n, view.x, size, w, grid->spacing.x, pad.horizontal());
        } else {
            axis = Axis::Vertical;
            // With an area 640 wide, cards of 200, spacing 20 and padding 20 in all, 640 / 220
            // rounds down to 2 per row, so 7 cards take 4 rows.
            const int perRow = GetMaxElementCount(area.x, w, grid->spacing.x, static_cast<float>(pad.horizontal()));
            const int rows = CeilDiv(n, perRow);
            size = CaculateAdditionLayoutSize(axis) + h * rows + grid->spacing.y * (rows - 1) + pad.top + pad.bottom;
            viewSize = view.y;
            DebugSize("GridLayoutGroup  vertical:", n, view.y, size, h, grid->spacing.y, pad.vertical());
        }
    } else {
        return;
    }
    // Keeps short content from being smaller than the view: 430 in a view of 600 becomes 600.
    if (limitMinShowAreaSize) size = std::max(size, viewSize);
    SetSizeWithCurrentAnchors(axis, size);
}

// Adds up only the elements' own lengths, with no spacing between them. A null entry is logged and
// skipped; one whose own object is switched off takes no room.
float PromotScrollList::CaculateAdditionLayoutSize(Axis axis) {
    float sum = 0.0f;
    for (size_t i = 0; i < additionElements.size(); ++i) {
        engine::LayoutElement* element = additionElements[i].get();
        if (!element) {
            engine::LogError(gameObject()->name + " additionElements[" + std::to_string(i) + "] is null!", this);
            continue;
        }
        if (!element->gameObject()->activeSelf()) continue;
        if (engine::RectTransform* rect = RectOf(element))
            sum += axis == Axis::Horizontal ? rect->rect().width : rect->rect().height;
    }
    return sum;
}

void PromotScrollList::SetSizeWithCurrentAnchors(Axis axis, float size) {
    if (!scrollRect || !scrollRect->content) return;
    engine::RectTransform* content = scrollRect->content.get();
    content->SetSizeWithCurrentAnchors(axis, size);
    // Anchors at opposite corners make a separate item parent follow the content's size. The
    // content itself is left out, as new anchors would disturb the size just set.
    if (itemParent && itemParent.get() != content) {
        itemParent->SetAnchorMin({0.0f, 0.0f});
        itemParent->SetAnchorMax({1.0f, 1.0f});
        itemParent->SetPivot({0.5f, 0.5f});
        itemParent->SetOffsetMin({0.0f, 0.0f});
        itemParent->SetOffsetMax({1.0f, 1.0f});
    }
}

// Solves count * size + (count - 1) * space + padding <= layoutSize for the count, which is why
// one spacing is added before dividing. The result can be 0 or less in a narrow area; CeilDiv then
// counts one per line.
int PromotScrollList::GetMaxElementCount(float layoutSize, float elementSize, float elementSpace,
                                         float layoutPadding) {
    const float step = elementSize + elementSpace;
    if (step <= 0.0f) return 0;
    return static_cast<int>(std::floor((layoutSize - layoutPadding + elementSpace) / step));
}

// The reverse of GetMaxElementCount: 3 cards of 100 with spacing 10 and padding 20 need 300 + 20 +
// 20 = 340, and 340 gives 3 back.
float PromotScrollList::GetMinLayoutSize(int elementCount, float elementSize, float elementSpace,
                                         float layoutPadding) {
    return elementCount * elementSize + (elementCount - 1) * elementSpace + layoutPadding;
}

engine::Scrollbar* PromotScrollList::scrollbar() const {
    if (!scrollRect) return nullptr;
    // When both directions scroll, the vertical bar is used.
    return scrollRect->vertical ? scrollRect->verticalScrollbar.get() : scrollRect->horizontalScrollbar.get();
}

void PromotScrollList::ScrollToPosition(float scrollbarValue) {
    engine::Scrollbar* bar = scrollbar();
    if (!bar) return;
    kits::TweenScrollbarValue(bar, scrollbarValue, 0.5f).SetUpdate(true).SetOwner(this);
}

void PromotScrollList::ScrollToStart() {
    // A OneToZero bar stands at 1 at the start of the list, the other kind at 0.
    ScrollToPosition(scrollbarValueType == ScrollbarValueType::OneToZero ? 1.0f : 0.0f);
}

void PromotScrollList::ScrollToEnd() {
    ScrollToPosition(scrollbarValueType == ScrollbarValueType::OneToZero ? 0.0f : 1.0f);
}

void PromotScrollList::ScrollPageOffset(int pageStep) {
    engine::Scrollbar* bar = scrollbar();
    if (!bar) return;
    const float size = bar->size();
    // A handle as long as the bar has nothing to scroll.
    if (size >= 1.0f) return;
    const float direction = scrollbarValueType == ScrollbarValueType::OneToZero ? -1.0f : 1.0f;
    // The bar's 0 to 1 covers the content minus one view, so a page is size / (1 - size) of it. A
    // handle of 0.25 gives 0.333 per page: on a OneToZero bar one page forward from 1 goes to
    // 0.667. Clamping stops a long jump at the ends.
    ScrollToPosition(std::clamp(bar->value() + size / (1.0f - size) * pageStep * direction, 0.0f, 1.0f));
}

// Takes the layout references from the hierarchy: the content's first child becomes the item
// parent, replacing an earlier one, and supplies the layout group. A scrollRect already set is
// kept.
void PromotScrollList::GetItems() {
    if (!scrollRect) scrollRect = GetComponentInChildren<engine::ScrollRect>(true);
    if (!scrollRect || !scrollRect->content) return;
    engine::Transform* content = scrollRect->content.get();
    if (!content->children().empty()) {
        itemParent = dynamic_cast<engine::RectTransform*>(content->children().front());
        if (itemParent) layoutGroup = itemParent->gameObject()->GetComponent<engine::LayoutGroup>();
    }
}

void PromotScrollList_PromotGames::Init() {
    PromotScrollList::Init();
    if (RequestInFlight()) {
        PromotDebug::Log("In Requesting", gameObject());
        return;
    }
    PromotSystemManagers* m = PromotSystemManagers::Instance();
    if (!m) return;
    // The answer may come after the list is gone, so the callback checks a Ref instead of using
    // this.
    engine::Ref<PromotScrollList> self(this);
    request = m->GetPromotGameInfos(gameObject(), [self](const PromotGameList* games) {
        if (self) self->SetInfos(games);
    });
}

void PromotScrollList_UnPromotGames::Init() {
    PromotScrollList::Init();
    if (RequestInFlight()) {
        PromotDebug::Log("In Requesting", gameObject());
        return;
    }
    PromotSystemManagers* m = PromotSystemManagers::Instance();
    if (!m) return;
    // Paging starts over from 0, and AddInfos would otherwise put the first page behind the
    // records already held.
    infos.clear();
    engine::Ref<PromotScrollList> self(this);
    request = m->GetUnPromotGameInfos(gameObject(), [self](const PromotGameList* games) {
        if (self) self->AddInfos(games);
    }, 0);
}

void PromotScrollList_UnPromotGames::LoadNextPage() {
    if (!hasLoadAllContent) {
        PromotSystemManagers* m = PromotSystemManagers::Instance();
        if (RequestInFlight()) {
            PromotDebug::Log("In Requesting", gameObject());
        } else if (m) {
            engine::Ref<PromotScrollList> self(this);
            // Passing the count held makes the next page follow on: with 20 records in infos it
            // asks from 20, where Init asks from 0.
            request = m->GetUnPromotGameInfos(gameObject(), [self](const PromotGameList* games) {
                if (self) self->AddInfos(games);
            }, static_cast<int>(infos.size()));
        }
    }
    // Comes after the new request is stored, so the markers can already show the loading state.
    UpdateScrollSizeState();
}

void PromotScrollList::Describe(engine::TypeBuilder<PromotScrollList>& t) {
    t.Base<engine::Script>();
    t.Field("scrollRect", &PromotScrollList::scrollRect);
    t.Field("scrollbarValueType", &PromotScrollList::scrollbarValueType);
    t.Field("itemParent", &PromotScrollList::itemParent);
    t.Field("layoutGroup", &PromotScrollList::layoutGroup);
    t.Field("itemPrefab", &PromotScrollList::itemPrefab);
    t.Field("maxCountLimit", &PromotScrollList::maxCountLimit);
    t.Field("showDebugLog", &PromotScrollList::showDebugLog);
    t.Field("limitMinShowAreaSize", &PromotScrollList::limitMinShowAreaSize);
    t.Field("layoutElementPreset", &PromotScrollList::layoutElementPreset);
    t.Field("emptyItemFlags", &PromotScrollList::emptyItemFlags);
    t.Field("hasItemsFlags", &PromotScrollList::hasItemsFlags);
    t.Field("loadingMoreContentFlags", &PromotScrollList::loadingMoreContentFlags);
    t.Field("dragToLoadMoreContentFlags", &PromotScrollList::dragToLoadMoreContentFlags);
    t.Field("hasLoadAllContentFlags", &PromotScrollList::hasLoadAllContentFlags);
    t.Field("additionElements", &PromotScrollList::additionElements);
    t.Method("LoadNextPage", &PromotScrollList::LoadNextPage);
    t.Method("ScrollToStart", &PromotScrollList::ScrollToStart);
    t.Method("ScrollToEnd", &PromotScrollList::ScrollToEnd);
    t.Method("ScrollToPosition", &PromotScrollList::ScrollToPosition);
    t.Method("ScrollPageOffset", &PromotScrollList::ScrollPageOffset);
    t.Method("CaculateScrollContentSize", &PromotScrollList::CaculateScrollContentSize);
}
void PromotScrollList_PromotGames::Describe(engine::TypeBuilder<PromotScrollList_PromotGames>& t) {
    t.Base<PromotScrollList>();
}
void PromotScrollList_UnPromotGames::Describe(engine::TypeBuilder<PromotScrollList_UnPromotGames>& t) {
    t.Base<PromotScrollList>();
}

}  // namespace PromotSystem
