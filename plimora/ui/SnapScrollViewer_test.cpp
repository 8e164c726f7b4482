/*
 * Drives a carousel of 800-wide pages through its arrows, its automatic advance and its close
 * button. Open builds the panel and fills it, ShowPage jumps to a page without a slide, and
 * FinishSlide runs frames until the slide is over. Results are read from the content's x offset,
 * the order of the page names and the state of the arrows.
 */
#include "plimora/ui/SnapScrollViewer.h"

#include <gtest/gtest.h>

#include "engine/ui/UIDriver.h"
#include "plimora/ui/UIBuild.h"
#include "plimora/ui/UITesting.h"

namespace Plimora::UI {
namespace {

constexpr float kPage = 800;

// As the notice screens do: one page per entry, then the first page selected.
class NoticeCarousel : public SnapScrollViewer {
 public:
  NoticeCarousel() = default;
  NoticeCarousel(const NoticeCarousel& other) = default;

  void Fill(int pages) {
    for (int i = 0; i < pages; ++i) AddItem()->gameObject()->SetName("Page" + std::to_string(i));
    // The content built in Open has no layout group or size fitter, so its width is set by hand.
    // Slide needs it to find the far end: 3 pages give 2400 - 800 = 1600.
    scrollArea->SetSizeDelta({kPage * static_cast<float>(pages), 400});
    selectIdx = 0;
    totalCount = pages;
    // Needs totalCount to be set already, as it decides whether there are arrows at all.
    SetButtonState(0);
  }
};

class SnapScrollViewerTest : public Testing::UISceneTest {
 protected:
  void Open(int pages, bool autoScrolling) {
    Load("Lobby", [this] {
      SceneCanvas("SceneCanvas", 0, [this](Engine::Transform* canvas) {
        carousel = PanelUnder<NoticeCarousel>(canvas, "NoticePanel", false);
        UIBuild::Stretch(*carousel->gameObject());
        Engine::RectTransform* view = UIBuild::Child("Scroll", carousel->transform(), {kPage, 400});
        auto* scroll = view->gameObject()->AddComponent<Engine::ScrollRect>();
        scroll->SetVertical(false);
        Engine::RectTransform* content = UIBuild::Child("Content", view, {kPage, 400}, {}, {0, 0.5f}, {0, 0.5f});
        content->SetPivot({0, 0.5f});
        scroll->SetContent(content);
        Engine::RectTransform* holder = UIBuild::Child("Templates", carousel->transform(), {kPage, 400});
        // The page template lives under an inactive holder, so it is not shown as a page itself.
        holder->gameObject()->SetActive(false);
        carousel->scrollItem = UIBuild::Child("Page", holder, {kPage, 400})->gameObject()->AddComponent<SnapScrollViewerItem>();
        carousel->scrollRect = scroll;
        carousel->scrollArea = content;
        carousel->leftButton = UIBuild::MakeButton("Left", carousel->transform(), "<", {100, 100}, {-600, 0});
        carousel->rightButton = UIBuild::MakeButton("Right", carousel->transform(), ">", {100, 100}, {600, 0});
        carousel->closeButton = UIBuild::MakeButton("Close", carousel->transform(), "X", {100, 100}, {800, 400});
      });
    });
    // Opened before the pages are added, so OnEnable, which makes both arrows interactable, runs
    // before Fill sets their real state.
    ui().OpenUI(carousel, true);
    carousel->IsAutoScrolling = autoScrolling;
    carousel->Fill(pages);
    engine.Frames(1);
  }
  Engine::RectTransform* content() const { return carousel->scrollArea.get(); }
  std::vector<std::string> Order() const {
    std::vector<std::string> out;
    for (Engine::Transform* page : content()->children()) out.push_back(page->gameObject()->name());
    return out;
  }
  // Leaves index, offset and arrows as a slide to that page would in an unwrapped row: page 2 sits
  // at x = -1600. All three must agree, since Slide picks its wrap from the offset and the
  // handlers from the index.
  void ShowPage(int index) {
    carousel->selectIdx = index;
    content()->SetAnchoredPosition({-kPage * static_cast<float>(index), 0});
    carousel->SetButtonState(index);
  }
  // Frames last 0.02 s, so 40 of them give 0.8 s, twice the length of a slide.
  void FinishSlide() { ASSERT_TRUE(engine.FramesUntil([&] { return !carousel->IsPlaying(); }, 40)); }

  NoticeCarousel* carousel = nullptr;
};

TEST_F(SnapScrollViewerTest, OnTheLastPageTheAutomaticAdvanceWrapsTheFirstPageBehindIt) {
  Open(3, true);
  ShowPage(2);
  // Just short of the 2 s trigger, so nothing may have moved yet.
  engine.Frames(95);  // 1.9 s
  EXPECT_FALSE(carousel->IsPlaying());
  EXPECT_EQ(Order(), (std::vector<std::string>{"Page0", "Page1", "Page2"}));
  ASSERT_TRUE(engine.FramesUntil([&] { return carousel->IsPlaying(); }, 10));
  // The reordering happens at the start of the slide, before the content has travelled.
  EXPECT_EQ(Order(), (std::vector<std::string>{"Page1", "Page2", "Page0"}));
  EXPECT_EQ(carousel->selectIdx, 0);
  FinishSlide();
  // The wrap took x from -1600 to -800, and the slide brought it back to -1600.
  EXPECT_FLOAT_EQ(content()->anchoredPosition().x, -2 * kPage) << "the moved first page is in view";
  // The arrows follow selectIdx, now 0, and not the offset, which is still at the far end.
  EXPECT_FALSE(carousel->leftButton->interactable());
  EXPECT_TRUE(carousel->rightButton->interactable());
  EXPECT_FLOAT_EQ(carousel->AutoScrollingTime(), 0);
}

TEST_F(SnapScrollViewerTest, APressDuringASlideIsIgnoredAndLeftWrapsFromTheFirstPage) {
  Open(3, false);
  ASSERT_TRUE(Engine::UIDriver::Click(carousel->rightButton->gameObject()));
  ASSERT_TRUE(carousel->IsPlaying());
  // Were this press taken, selectIdx would end at 2 rather than 1.
  carousel->rightButton->onClick.Invoke();
  FinishSlide();
  EXPECT_EQ(carousel->selectIdx, 1);
  EXPECT_FLOAT_EQ(content()->anchoredPosition().x, -kPage);

  ShowPage(0);
  carousel->leftButton->onClick.Invoke();  // off at the first page for the user, not for code
  // Page2 came to the front and x went from 0 to -800; the slide then ends at 0 with Page2 in
  // view.
  EXPECT_EQ(Order(), (std::vector<std::string>{"Page2", "Page0", "Page1"}));
  EXPECT_EQ(carousel->selectIdx, 2);
  FinishSlide();
  EXPECT_FLOAT_EQ(content()->anchoredPosition().x, 0);
  EXPECT_FALSE(carousel->rightButton->interactable());
}

TEST_F(SnapScrollViewerTest, ASinglePageNeverAdvancesAndHasNoArrows) {
  Open(1, true);
  // 3 s, well past the trigger time; a count below 2 stops Update before it adds any time.
  engine.Frames(150);
  EXPECT_FALSE(carousel->IsPlaying());
  EXPECT_EQ(carousel->selectIdx, 0);
  EXPECT_FLOAT_EQ(content()->anchoredPosition().x, 0);
  EXPECT_FALSE(carousel->leftButton->interactable());
  EXPECT_FALSE(carousel->rightButton->interactable());
}

TEST_F(SnapScrollViewerTest, ClosingDestroysThePagesAndClosesThePanel) {
  Open(3, false);
  // Starts away from the first page, so the scroll position checked below has really been reset.
  ShowPage(1);
  ASSERT_TRUE(Engine::UIDriver::Click(carousel->closeButton->gameObject()));
  EXPECT_EQ(content()->childCount(), 0);
  EXPECT_FLOAT_EQ(carousel->scrollRect->horizontalNormalizedPosition(), 0);
  EXPECT_FALSE(carousel->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Plimora::UI
