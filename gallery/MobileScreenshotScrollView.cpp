/*
 * Drives the strip from one value, the content's x position, from which the index in view is
 * computed. Load prunes the record list, builds the pages on first use and jumps to a page. Arrow
 * steps and the end of a drag then set a target position and a speed. Update moves the content
 * toward that target, moves pages that fell out of range to the other end, and fills the pages
 * around the index in view. Strip indices can be negative or exceed the record count, so they are
 * wrapped wherever a page or record is looked up.
 */
#include "gallery/MobileScreenshotScrollView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/TimeManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/serialize/Instantiate.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "gallery/MobileScreenshotElement.h"
#include "gallery/MobileScreenshotManager.h"

namespace {

// Zero counts as one digit, since the loop starts from 1 and stops below 10.
int DigitCount(int value) {
    int digits = 1;
    for (value = std::abs(value); value >= 10; value /= 10) ++digits;
    return digits;
}

// Pads with leading zeros: value 7 with digits 2 gives "07". A value wider than digits is written
// in full.
std::string Padded(int value, int digits) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%0*d", digits, value);
    return buffer;
}

void ShowArrow(engine::Button* arrow, bool on) {
    if (!arrow) return;
    arrow->SetInteractable(on);
    arrow->gameObject()->SetActive(on);
}

}  // namespace

float MobileScreenshotScrollView::pageDistance() const {
    const MobileScreenshotElement* page = elementTemplate.get();
    return (page ? page->Width() : 0.0f) + pagesOffset;
}

// Reads the root afresh because dragging moves it from outside this class. Without a root the last
// value read is returned.
float MobileScreenshotScrollView::PagePosition() {
    if (engine::RectTransform* root = pageRoot.get()) pageLocalPositionVector = root->localPosition();
    return pageLocalPositionVector.x;
}

void MobileScreenshotScrollView::SetPagePosition(float x) {
    engine::RectTransform* root = pageRoot.get();
    if (!root) return;
    pageLocalPositionVector = root->localPosition();
    pageLocalPositionVector.x = x;
    root->SetLocalPosition(pageLocalPositionVector);
}

// The cached _currentDataIndex is only as fresh as the last call here. currentElement and
// currentData read the cache, not the position.
int MobileScreenshotScrollView::CurrentDataIndex() {
    _currentDataIndex = CaculatePageIndex(PagePosition());
    return _currentDataIndex;
}

// The target has to be set first, because the content is then placed at the targetPagePosition
// computed there.
void MobileScreenshotScrollView::SetCurrentDataIndex(int value) {
    SetTargetDataIndex(value);
    _currentDataIndex = value;
    SetPagePosition(targetPagePosition);
}

// Speed is the distance left divided by the duration: with d = 500 and a duration of 1, one page
// runs at 500 units per second and two pages at 1000. A duration of zero or less gives infinite
// speed instead of a division by zero.
void MobileScreenshotScrollView::SetTargetDataIndex(int value) {
    targetPagePosition = -pageDistance() * static_cast<float>(value);
    _targetDataIndex = value;
    const float distance = std::fabs(targetPagePosition - PagePosition());
    pageMoveSpeed = pageMoveDuration > 0.0f ? distance / pageMoveDuration : INFINITY;
}

// Rounds to the nearest page, then negates, because page k sits at -k * d. With d = 100, position
// -260 truncates to -2, lies beyond -250 and becomes -3, so the result is 3. At exactly -250 it
// stays 2. A distance of zero or less yields page 0.
int MobileScreenshotScrollView::CaculatePageIndex(float position) const {
    const float d = pageDistance();
    if (d <= 0.0f) return 0;
    int k = static_cast<int>(position / d);
    if (position > 0.0f && position > d * static_cast<float>(k) + 0.5f * d) ++k;
    if (position < 0.0f && position < d * static_cast<float>(k) - 0.5f * d) --k;
    return -k;
}

// In C++ the remainder takes the sign of index, so -1 % 5 is -1 and needs Count added to become 4.
// A Count of zero gives 0, so callers must check for an empty list before using the result as a
// subscript.
int MobileScreenshotScrollView::RepeatIndex(int index, int Count) {
    if (Count <= 0) return 0;
    const int r = index % Count;
    return r < 0 ? r + Count : r;
}

MobileScreenshotElement* MobileScreenshotScrollView::Element(int index) const {
    if (screenshotElementList.empty()) return nullptr;
    return screenshotElementList[RepeatIndex(index, static_cast<int>(screenshotElementList.size()))].get();
}

std::shared_ptr<ScreenshotData> MobileScreenshotScrollView::Data(int index) const {
    const int count = Count();
    if (count == 0) return ScreenshotData::Empty;
    return (*dataList)[RepeatIndex(index, count)];
}

// Matches by ScreenshotData::Equals, not by pointer, and searches from the end, so among equal
// records the highest index wins. The result is -1 when nothing matches.
int MobileScreenshotScrollView::DataIndex(const MobileScreenshotElement* elemet) const {
    if (!elemet || !dataList) return -1;
    for (int i = Count() - 1; i >= 0; --i)
        if (ScreenshotData::Equals((*dataList)[i].get(), elemet->data.get())) return i;
    return -1;
}

int MobileScreenshotScrollView::DataIndex(int screenshotElementIndex) const {
    return DataIndex(Element(screenshotElementIndex));
}

// Distance is measured both directly and around the end of the list. With a limit of 5 (a = 2) and
// 10 records, showing 0 keeps 9 because 10 - 9 = 1, and showing 9 keeps 0 because -9 + 10 = 1.
// Both arguments must already be wrapped into 0..count-1.
bool MobileScreenshotScrollView::InPreLoadRange(int index, int showedIndex) const {
    const int a = (preLoadDataLimit - 1) / 2;
    const int count = Count();
    const int ahead = index - showedIndex;
    const int behind = showedIndex - index;
    return index == showedIndex || (ahead > 0 && ahead <= a) || count - ahead <= a ||
           (behind > 0 && behind <= a) || ahead + count <= a;
}

void MobileScreenshotScrollView::Init() {
    // A limit too small for the pages reduces the pages per side: limit 3 with 2 per side leaves
    // 1. An even limit is then raised to the next odd number, 4 to 5, so both sides get the same
    // share. Repeating this on a later Load changes nothing.
    if (preLoadDataLimit != -1) {
        if (preLoadDataLimit < 2 * preLoadCountInSidee + 1) preLoadCountInSidee = (preLoadDataLimit - 1) / 2;
        preLoadDataLimit = preLoadDataLimit / 2 * 2 + 1;
    }
    if (!screenshotElementList.empty()) return;
    MobileScreenshotElement* source = elementTemplate.get();
    if (!source) {
        engine::LogError("MobileScreenshotScrollView: no page template, the gallery shows nothing", this);
        return;
    }
    engine::GameObject* sourceObject = source->gameObject();
    // The template is switched off before it is copied, and each copy is switched on after its
    // place, colour and scrollView are set.
    sourceObject->SetActive(false);
    engine::Transform* parent = sourceObject->transform()->parent();
    const int pages = 2 * preLoadCountInSidee + 1;
    const int digits = DigitCount(pages);
    const float d = pageDistance();
    for (int i = 0; i < pages; ++i) {
        MobileScreenshotElement* page = engine::Instantiate(source, parent, false);
        if (!page) continue;
        engine::Transform* t = page->transform();
        // Page i starts at i * d. RecyclePages later shifts it by whole multiples of pages * d, so
        // the page at strip place p stays number p modulo the page count, which Element relies on.
        t->SetLocalPosition({d * static_cast<float>(i), 0.0f, 0.0f});
        t->SetLocalRotation(sourceObject->transform()->localRotation());
        t->SetLocalScale(sourceObject->transform()->localScale());
        page->gameObject()->name = "Element_" + Padded(i, digits);
        page->emptyColor = elementEmptyColor;
        page->scrollView = this;
        page->gameObject()->SetActive(true);
        screenshotElementList.emplace_back(page);
    }
}

void MobileScreenshotScrollView::Load(const std::shared_ptr<ScreenshotDataList>& list, int showIndex) {
    dataList = list ? list : std::make_shared<ScreenshotDataList>();
    Init();
    // Must run before the count is taken, since it can remove records and so change the arrows,
    // the tip and the wrapping below.
    LoadAllSprites();
    const int count = Count();
    ShowArrow(leftButton.get(), count >= 2);
    ShowArrow(rightButton.get(), count >= 2);
    if (engine::GameObject* tip = emptyListTip.get()) tip->SetActive(count == 0);
    if (showIndex >= 0) SetCurrentDataIndex(showIndex);
    // Pages are emptied so that none keeps a record from the previous list; Update fills them
    // again.
    for (const engine::Ref<MobileScreenshotElement>& page : screenshotElementList)
        if (page) page->Clear();
    const int inView = CurrentDataIndex();
    // Brings a far strip index back to its plain one: index 12 with 5 records reopens at page 2.
    // An empty list passes -1, and the counter then reads "0 / 0".
    ShowPageElement(count > 0 ? std::clamp(RepeatIndex(inView, count), 0, count - 1) : -1, true);
}

// Erases from the shared list itself, so the manager's list loses the same records and later
// indices move down.
void MobileScreenshotScrollView::LoadAllSprites() {
    if (!dataList) return;
    MobileScreenshotManager* owner = manager ? manager.get() : MobileScreenshotManager::Instance();
    // A file that does not decode (its error is logged by the record) or has gone since the
    // folder was listed gets no page: the strip never stops on a picture it cannot show.
    std::erase_if(*dataList, [owner](const std::shared_ptr<ScreenshotData>& record) {
        return !record || !record->Load(*owner);
    });
}

// Starts from the target, not from the content's current place. After a drag the target is the
// page where the drag ended, so the next step counts from there.
void MobileScreenshotScrollView::PageStep(int step, bool withoutTween) {
    ShowPageElement(CaculatePageIndex(targetPagePosition) + step, withoutTween);
}

void MobileScreenshotScrollView::ShowPageElement(int targetIndex, bool withoutTween) {
    const int count = Count();
    if (count >= 2 && std::abs(targetIndex) > count * loopClampCount) {
        // However long the player scrolls one way, positions stay within a few loops of 0; the
        // shift is a whole number of loops, so the picture in view stays the same.
        const int loops = count * loopClampCount;
        // With 3 records and loopClampCount 5, loops is 15 pages: index 16 becomes 1 and content
        // at -15d moves to 0, leaving one page to travel. This has to precede SetTargetDataIndex,
        // which measures from the content's position; otherwise the strip would run back across
        // all the pages.
        const float shift = pageDistance() * static_cast<float>(loops);
        const float sign = targetIndex > 0 ? 1.0f : -1.0f;
        targetPagePosition += sign * shift;
        SetPagePosition(PagePosition() + sign * shift);
        targetIndex -= targetIndex > 0 ? loops : -loops;
    }
    // Load enables both arrows before calling this, so the end stops set here are the ones that
    // last.
    if (!loop && count >= 2) {
        if (engine::Button* left = leftButton.get()) left->SetInteractable(targetIndex != 0);
        if (engine::Button* right = rightButton.get()) right->SetInteractable(targetIndex < count - 1);
    }
    SetTargetDataIndex(targetIndex);
    if (withoutTween) {
        _currentDataIndex = targetIndex;
        SetPagePosition(targetPagePosition);
    }
    const float distance = std::fabs(targetPagePosition - PagePosition());
    pageMoveSpeed = pageMoveDuration > 0.0f ? distance / pageMoveDuration : INFINITY;
    _targetDataIndex = CaculatePageIndex(targetPagePosition);
    FreshIndexTextInfo(_targetDataIndex);
}

void MobileScreenshotScrollView::OnBeginDrag() {
    onDraging = true;
    SetTargetDataIndex(CurrentDataIndex());
}

// Settles on the nearest page: released at -620 with d = 500, the index is 1, the target -500, and
// the remaining 120 units are spread over pageMoveDuration.
void MobileScreenshotScrollView::OnEndDrag() {
    onDraging = false;
    SetTargetDataIndex(CurrentDataIndex());
}

void MobileScreenshotScrollView::FreshPagePosition() {
    // During a drag the position belongs to the gesture; moving toward the target here would pull
    // against it. Just the counter follows.
    if (onDraging) {
        FreshIndexTextInfo(CurrentDataIndex());
        return;
    }
    // Unscaled time keeps the strip moving while Update holds the game's time scale at 0.
    const float step = pageMoveSpeed * engine::Time::unscaledDeltaTime;
    SetPagePosition(engine::Mathf::MoveTowards(PagePosition(), targetPagePosition, step));
}

void MobileScreenshotScrollView::RecyclePages() {
    const int pages = static_cast<int>(screenshotElementList.size());
    const float d = pageDistance();
    if (pages == 0 || d <= 0.0f) return;
    const float content = PagePosition();
    // With one page per side and d = 100, reach is 125 and hop 300. A page at -180 from the window
    // lands at 120. One at -130 goes to 170, past reach, so the second loop returns it to -130.
    // Each page thus ends above reach - hop and no further than reach.
    const float reach = d * static_cast<float>(preLoadCountInSidee) + 0.25f * d;
    const float hop = d * static_cast<float>(pages);
    for (const engine::Ref<MobileScreenshotElement>& ref : screenshotElementList) {
        MobileScreenshotElement* page = ref.get();
        if (!page) continue;
        float x = page->Position();
        while (x + content < -reach) x += hop;
        while (x + content > reach) x -= hop;
        if (x != page->positionVector.x) page->SetPosition(x);
    }
}

void MobileScreenshotScrollView::TurnSpinner() {
    engine::Transform* spinner = loadingFlag.get();
    if (!spinner) return;
    MobileScreenshotElement* page = Count() > 0 ? currentElement() : nullptr;
    const engine::Image* picture = page ? page->image.get() : nullptr;
    const bool waiting = page && (!picture || !picture->sprite || !page->data || !page->data->sprite);
    if (!waiting) {
        // Zero scale hides the spinner while its object stays active.
        spinner->SetLocalScale({0, 0, 0});
        return;
    }
    spinner->SetLocalScale({1, 1, 1});
    spinner->Rotate({0.0f, 0.0f, rotationSpeed * engine::Time::unscaledDeltaTime});
}

void MobileScreenshotScrollView::FreshElementDatas(int targetIndex) {
    if (screenshotElementList.empty()) return;
    // The same strip index picks both page and record, each wrapped by its own count: index 7 with
    // 3 pages and 5 records puts record 2 on page 1. With fewer records than pages, a record
    // appears on several pages.
    auto fill = [this](int index) {
        if (MobileScreenshotElement* page = Element(index)) page->Load(Data(index));
    };
    fill(targetIndex);
    for (int i = 1; i <= preLoadCountInSidee; ++i) {
        fill(targetIndex + i);
        fill(targetIndex - i);
    }
    const int count = Count();
    if (preLoadDataLimit == -1 || preLoadDataLimit <= 2 * preLoadCountInSidee + 1 ||
        count <= preLoadDataLimit)
        return;
    const int shown = RepeatIndex(targetIndex, count);
    // Runs each frame, so pictures are released as the strip moves away from them. The records
    // stay in the list, and indices do not shift.
    for (int i = 0; i < count; ++i)
        if (!InPreLoadRange(i, shown) && (*dataList)[i]) (*dataList)[i]->Dispose();
}

void MobileScreenshotScrollView::FreshIndexTextInfo(int index) {
    engine::Text* text = pageIndexText.get();
    if (!text) return;
    const int count = Count();
    pageIndexFormat = "D" + std::to_string(DigitCount(count));
    if (count == 0) {
        text->text = "0 / 0";
        return;
    }
    const int digits = DigitCount(count);
    // Wraps first, then adds 1 for display: index -1 with 12 records reads "12 / 12", index 2
    // reads "03 / 12".
    text->text = Padded(RepeatIndex(index, count) + 1, digits) + " / " + Padded(count, digits);
}

void MobileScreenshotScrollView::Reset() { MobileScreenshotManager::NameAfterType(*this); }

// Order matters: pages are placed for the content's new position, and the index is computed last
// so the records match that position.
void MobileScreenshotScrollView::Update() {
    if (setTimeScale) TimeManager::SetScale(0);
    FreshPagePosition();
    RecyclePages();
    TurnSpinner();
    FreshElementDatas(CurrentDataIndex());
}

// Registers the settings and scene references; running state such as the list, the pages, the
// target and the drag flag is left out.
void MobileScreenshotScrollView::Describe(engine::TypeBuilder<MobileScreenshotScrollView>& t) {
    t.Base<engine::Script>();
    t.Field("setTimeScale", &MobileScreenshotScrollView::setTimeScale);
    t.Field("manager", &MobileScreenshotScrollView::manager);
    t.Field("preLoadCountInSidee", &MobileScreenshotScrollView::preLoadCountInSidee);
    t.Field("preLoadDataLimit", &MobileScreenshotScrollView::preLoadDataLimit);
    t.Field("loop", &MobileScreenshotScrollView::loop);
    t.Field("elementTemplate", &MobileScreenshotScrollView::elementTemplate);
    t.Field("elementEmptyColor", &MobileScreenshotScrollView::elementEmptyColor);
    t.Field("showPosition", &MobileScreenshotScrollView::showPosition);
    t.Field("pagesOffset", &MobileScreenshotScrollView::pagesOffset);
    t.Field("pageRoot", &MobileScreenshotScrollView::pageRoot);
    t.Field("pageMoveDuration", &MobileScreenshotScrollView::pageMoveDuration);
    t.Field("loopClampCount", &MobileScreenshotScrollView::loopClampCount);
    t.Field("loadingFlag", &MobileScreenshotScrollView::loadingFlag);
    t.Field("rotationSpeed", &MobileScreenshotScrollView::rotationSpeed);
    t.Field("leftButton", &MobileScreenshotScrollView::leftButton);
    t.Field("rightButton", &MobileScreenshotScrollView::rightButton);
    t.Field("emptyListTip", &MobileScreenshotScrollView::emptyListTip);
    t.Field("pageIndexText", &MobileScreenshotScrollView::pageIndexText);
    // PageStep is overloaded, so the cast selects the one-argument form for the arrow buttons.
    t.Method("PageStep",
             static_cast<void (MobileScreenshotScrollView::*)(int)>(&MobileScreenshotScrollView::PageStep));
    t.Method("OnBeginDrag", &MobileScreenshotScrollView::OnBeginDrag);
    t.Method("OnDrag", &MobileScreenshotScrollView::OnDrag);
    t.Method("OnEndDrag", &MobileScreenshotScrollView::OnEndDrag);
    t.Method("Reset", &MobileScreenshotScrollView::Reset);
}
