/*
 * Opens the gallery on folders of real pictures and checks that a few recycled pages are enough to
 * show any number of them. Each test writes its files, opens the gallery through the manager and
 * steps a frame so that the pages fill, then moves by steps or by a drag and compares records,
 * sprites, index text and positions. The strip's index runs on without limit while the record
 * index wraps around, which is what most checks here depend on. The order matters: files must be
 * written before Show, because that is when the folder is read.
 */
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "gallery/MobileScreenshotElement.h"
#include "gallery/MobileScreenshotScrollView.h"
#include "gallery/tests/GalleryTemplateFixture.h"

using namespace engine;

namespace {

class MobileScreenshotScrollViewTest : public GalleryTemplateFixture {
protected:
    // Collects the pages in use: children without the element component and inactive ones are left
    // out. The result is a snapshot, so tests fetch it again after moving.
    std::vector<MobileScreenshotElement*> Pages() {
        std::vector<MobileScreenshotElement*> pages;
        for (Transform* child : view->pageRoot->children())
            if (auto* page = child->gameObject()->GetComponent<MobileScreenshotElement>())
                if (child->gameObject()->activeSelf()) pages.push_back(page);
        return pages;
    }
    std::string IndexText() { return view->pageIndexText->text; }
    bool Shown(const Ref<Button>& arrow) { return arrow->gameObject()->activeSelf(); }
    // After a step the strip settles within its move time.
    void Settle() { tw.StepSeconds(view->pageMoveDuration + 0.05); }
};

TEST_F(MobileScreenshotScrollViewTest, ThirtyScreenshotsPageThroughThreeRecycledPages) {
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->gameObject()->activeSelf());  // closed until asked
    const std::vector<std::string> paths = Shots(30);
    ASSERT_EQ(paths.size(), 30u);
    manager->Show(0);
    tw.Step();
    ASSERT_TRUE(view->gameObject()->activeSelf());
    EXPECT_EQ(TimeManager::scale(), 0.0f);

    const float d = view->pageDistance();
    // Runs to 30 inclusive, so the last round checks the wrap: step 30 shows record 0 again.
    for (int step = 0; step <= 30; ++step) {
        SCOPED_TRACE(step);
        const std::vector<MobileScreenshotElement*> pages = Pages();
        // Still three page objects after every step, so pages are moved and refilled, not added.
        ASSERT_EQ(pages.size(), 3u);
        ASSERT_EQ(view->currentData()->path, paths[step % 30]);
        const MobileScreenshotElement* inView = view->currentElement();
        ASSERT_NE(inView->image->sprite, nullptr);
        EXPECT_EQ(inView->image->sprite, view->currentData()->sprite);
        EXPECT_TRUE(inView->ShowedFlag());
        // Element takes the strip's running index, which may lie outside the list: at step 0 the
        // left neighbour is -1 and shows record 29, at step 29 the right one is 30 and shows
        // record 0.
        EXPECT_EQ(view->Element(step + 1)->data->path, paths[(step + 1) % 30]);  // the neighbours wait
        EXPECT_EQ(view->Element(step - 1)->data->path, paths[(step + 29) % 30]);
        char expected[16];
        std::snprintf(expected, sizeof expected, "%02d / 30", step % 30 + 1);
        EXPECT_EQ(IndexText(), expected);
        for (MobileScreenshotElement* page : pages)
            EXPECT_LE(std::fabs(page->Position() + view->PagePosition()), 1.25f * d);
        view->PageStep(1);
        Settle();
    }

    // Opening again rebuilds from the folder: no extra pages and no doubled records.
    manager->Hide();
    EXPECT_EQ(TimeManager::scale(), 1.0f);
    manager->Show(0);
    manager->Show(0);
    tw.Step();
    EXPECT_EQ(manager->dataList->size(), 30u);
    EXPECT_EQ(Pages().size(), 3u);
    EXPECT_EQ(view->currentData()->path, paths[0]);
}

TEST_F(MobileScreenshotScrollViewTest, StepsWrapAroundAndLongRunsStayNearZero) {
    const std::vector<std::string> paths = Shots(5);
    manager->Show(4);
    tw.Step();
    // The number is padded to the width of the total, so 5 pictures give one digit where 30 give
    // two.
    EXPECT_EQ(IndexText(), "5 / 5");
    view->PageStep(1);
    Settle();
    EXPECT_EQ(IndexText(), "1 / 5");
    EXPECT_EQ(view->currentData()->path, paths[0]);

    // Thirty quick presses add up; past 25 pages the positions are moved back by whole loops.
    float farthest = 0.0f;
    for (int i = 0; i < 30; ++i) {
        view->PageStep(1);
        // One frame is shorter than a move, so each press arrives while the strip is still under
        // way and adds to the target.
        tw.Step();
        farthest = std::max(farthest, std::fabs(view->targetPagePosition));
    }
    Settle();
    // The 25 pages allowed plus the one press that passes them. Moving back by whole loops of 5
    // leaves the record index unchanged, so 5 plus 30 presses still ends on record 0.
    EXPECT_LE(farthest, view->pageDistance() * 26.0f);
    EXPECT_EQ(view->currentData()->path, paths[35 % 5]);
    EXPECT_EQ(view->currentElement()->image->sprite, view->currentData()->sprite);
}

TEST_F(MobileScreenshotScrollViewTest, EmptyOneAndCorruptFolders) {
    manager->Show(0);
    tw.Step();
    EXPECT_TRUE(view->emptyListTip->activeSelf());
    EXPECT_FALSE(Shown(view->leftButton));
    EXPECT_FALSE(Shown(view->rightButton));
    EXPECT_EQ(IndexText(), "0 / 0");
    EXPECT_EQ(view->loadingFlag->localScale(), Vector3(0, 0, 0));

    const std::vector<std::string> one = Shots(1);
    manager->Show(0);
    tw.Step();
    EXPECT_FALSE(view->emptyListTip->activeSelf());
    EXPECT_FALSE(Shown(view->rightButton));
    // With a single record both neighbours wrap onto it, so every page shows the same picture and
    // the arrows have nothing to offer.
    for (MobileScreenshotElement* page : Pages()) EXPECT_EQ(page->data->path, one[0]);

    // A file that does not decode is left out with a log line; the others page as usual.
    const std::vector<std::string> paths = Shots(3);
    // The name is a valid screenshot name, so the listing accepts the file and only decoding can
    // reject it.
    ASSERT_TRUE(
        files::WriteAllText(MobileScreenshotManager::GetScreenshotFolder() + ShotName(7), "not a picture"));
    manager->Show(0);
    tw.Step(2);  // the spinner turns for the frame before the pages are filled
    EXPECT_TRUE(tw.log().Contains(
        "Screenshot does not decode: " + MobileScreenshotManager::GetScreenshotFolder() + ShotName(7)));
    ASSERT_EQ(manager->dataList->size(), 3u);
    EXPECT_TRUE(Shown(view->rightButton));
    EXPECT_EQ(IndexText(), "1 / 3");
    EXPECT_EQ(view->currentData()->path, paths[0]);
    EXPECT_EQ(view->loadingFlag->localScale(), Vector3(0, 0, 0));
}

TEST_F(MobileScreenshotScrollViewTest, PreloadLimitBoundsTheDecodedPictures) {
    struct Case {
        int limit, wantLimit, wantPages, wantLoaded;
    };
    // Even limits are raised to the next odd number so that the window is symmetrical: 4 becomes 5
    // and loads records 2 to 6 around record 4, 2 becomes 3 and loads 3 to 5. The smaller window
    // leaves room for only one page.
    for (const Case c : {Case{4, 5, 3, 5}, Case{2, 3, 1, 3}}) {
        SCOPED_TRACE(c.limit);
        MobileScreenshotManager::_instance = nullptr;
        manager = MobileScreenshotManager::Instance();
        view = manager->scrollViewCanvas.get();
        // Has to be set before Show, which loads pictures according to it.
        view->preLoadDataLimit = c.limit;
        Shots(9);
        manager->Show(4);
        tw.Step();
        EXPECT_EQ(view->preLoadDataLimit, c.wantLimit);
        EXPECT_EQ(static_cast<int>(Pages().size()), c.wantPages);
        int loaded = 0;
        for (int i = 0; i < 9; ++i) {
            const bool near = std::abs(i - 4) <= c.wantLimit / 2;
            EXPECT_EQ((*manager->dataList)[i]->tex != nullptr, near) << i;
            loaded += (*manager->dataList)[i]->tex != nullptr;
        }
        EXPECT_EQ(loaded, c.wantLoaded);
        // Removes this manager and its view, so that the next case does not find them with an
        // adjusted limit and loaded pictures.
        Destroy(manager->gameObject());
        tw.Step();
    }
}

TEST_F(MobileScreenshotScrollViewTest, ADragSettlesOnTheNearestPage) {
    ScriptedInput& input = ScriptedInput::Install(tw.world());
    Shots(4);
    manager->Show(0);
    tw.Step();
    const float d = view->pageDistance();
    struct Case {
        float pages;
        int settlesOn;
    };
    // Half a page is the dividing line: 0.6 of a page goes on to record 1, 0.4 falls back to
    // record 0.
    for (const Case c : {Case{0.6f, 1}, Case{0.4f, 0}}) {
        SCOPED_TRACE(c.pages);
        view->ShowPageElement(0, true);
        tw.Step();
        // A slow drag from right to left across the page, released where it ends.
        input.MouseDrag({{1000, 380}, {1000 - c.pages * d, 380}}, 40);
        // The drag lasts 40 frames: after 20 it is still going on, after 45 the button has been
        // released.
        tw.Step(20);
        EXPECT_TRUE(view->onDraging);
        tw.Step(25);
        EXPECT_FALSE(view->onDraging);
        Settle();
        EXPECT_EQ(view->CurrentDataIndex(), c.settlesOn);
        // Moving forward shifts the strip to the left, so page n rests at -n times the page
        // distance.
        EXPECT_FLOAT_EQ(view->PagePosition(), -d * c.settlesOn);
    }
}

}  // namespace
