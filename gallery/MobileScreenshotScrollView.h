#pragma once
// The gallery: a looping horizontal strip showing one screenshot at a time, dragged or stepped
// with arrows. However many pictures there are, only 2n + 1 page objects exist (n on each side
// of the page in view); they hop from one end of the strip to the other as it scrolls and take
// the record that belongs at their new place.
//
// While page k is in view the content (pageRoot) sits at x = -k * d, d being the page width plus
// pagesOffset. Any whole number names a record: indices are taken modulo the record count.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "gallery/ScreenshotData.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace engine
class MobileScreenshotElement;
class MobileScreenshotManager;

using ScreenshotDataList = std::vector<std::shared_ptr<ScreenshotData>>;

class MobileScreenshotScrollView : public engine::Script {
public:
    bool setTimeScale = true;  // the game time stands still while the gallery is open
    engine::Ref<MobileScreenshotManager> manager;
    int preLoadCountInSidee = 1;  // n: pages kept on each side of the page in view
    // -1: every loaded picture stays loaded; else an odd number of records around the page in
    // view that keep their pictures.
    int preLoadDataLimit = -1;
    bool loop = true;  // without it the arrows stop at the first and last page
    // The manager's own list, read in place; newest first.
    std::shared_ptr<ScreenshotDataList> dataList = std::make_shared<ScreenshotDataList>();
    std::vector<engine::Ref<MobileScreenshotElement>> screenshotElementList;
    engine::Ref<MobileScreenshotElement> elementTemplate;  // kept inactive; pages are its copies
    engine::Color elementEmptyColor = engine::Color::grey();
    engine::Ref<engine::RectTransform> showPosition;  // centre of the viewing window
    float pagesOffset = 10.0f;
    engine::Vector3 pageLocalPositionVector;
    engine::Ref<engine::RectTransform> pageRoot;
    float targetPagePosition = 0.0f;
    float pageMoveSpeed = 800.0f;  // recomputed so every move takes pageMoveDuration
    float pageMoveDuration = 1.0f;
    int loopClampCount = 5;                      // positions are brought back toward 0 past this many loops
    engine::Ref<engine::Transform> loadingFlag;  // spinner while the page in view has no picture
    float rotationSpeed = 360.0f;
    engine::Ref<engine::Button> leftButton;
    engine::Ref<engine::Button> rightButton;
    engine::Ref<engine::GameObject> emptyListTip;
    engine::Ref<engine::Text> pageIndexText;
    std::string pageIndexFormat;
    int _currentDataIndex = 0;
    int _targetDataIndex = 0;
    bool onDraging = false;

    // Shows the records; showIndex >= 0 jumps to that page, -1 stays where the strip is.
    void Load(const std::shared_ptr<ScreenshotDataList>& list, int showIndex);
    // Builds the pages, once.
    void Init();
    // Arrow buttons: steps from the page being moved to, so quick presses add up.
    void PageStep(int step) { PageStep(step, false); }
    void PageStep(int step, bool withoutTween);
    void ShowPageElement(int targetIndex, bool withoutTween);

    void OnBeginDrag();
    void OnDrag() {}
    void OnEndDrag();

    float pageDistance() const;
    float PagePosition();
    void SetPagePosition(float x);
    float LimitPosition() const { return pageDistance() * static_cast<float>(preLoadCountInSidee); }
    int CurrentDataIndex();
    void SetCurrentDataIndex(int value);
    int TargetDataIndex() const { return CaculatePageIndex(targetPagePosition); }
    void SetTargetDataIndex(int value);

    MobileScreenshotElement* currentElement() { return Element(_currentDataIndex); }
    std::shared_ptr<ScreenshotData> currentData() const { return Data(_currentDataIndex); }
    MobileScreenshotElement* Element(int index) const;
    std::shared_ptr<ScreenshotData> Data(int index) const;
    static int RepeatIndex(int index, int Count);
    int DataIndex(const MobileScreenshotElement* elemet) const;
    int DataIndex(int screenshotElementIndex) const;
    int CaculatePageIndex(float position) const;
    bool InPreLoadRange(int index, int showedIndex) const;

    void FreshPagePosition();
    void FreshIndexTextInfo(int index);
    void FreshElementDatas(int targetIndex);
    void LoadAllSprites();

    void Update() override;
    void Reset();

    static void Describe(engine::TypeBuilder<MobileScreenshotScrollView>& t);

private:
    int Count() const { return dataList ? static_cast<int>(dataList->size()) : 0; }
    void RecyclePages();
    void TurnSpinner();
};
