/*
 * Drives the web page panel through a simulated phone: one driver turns it, another decides when
 * the web view is set up and when a page finishes loading. That lets the tests stop Show in either
 * of its waits and close the panel there. The panel comes from the UI manager and is judged by the
 * canvas scaling, the view's visibility and the stored address. Where Update or a wait is
 * involved, frames are stepped between an act and its check.
 */
#include "plimora/media/WLWebViewUI.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/platform/NativePhone.h"
#include "engine/platform/OrientationDriver.h"
#include "engine/platform/WebViewDriver.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDriver.h"
#include "plimora/ui/BundleTesting.h"
#include "plimora/ui/UITesting.h"

namespace Plimora {
namespace {

constexpr const char* kPage = "https://guide.example/county";
// The canvas scaling before any page; neither layout uses it, so finding it again after a layout
// was applied shows a real restore.
const Engine::Vector2 kAppResolution{1920, 1080};

// The phone held sideways in the app's own landscape, and the panel from the shipped bundle.
class WLWebViewUITest : public UI::Testing::UISceneTest {
 protected:
  void SetUp() override {
    UISceneTest::SetUp();
    // Sideways from the start, so a new panel's isPortrait of false fits the screen and Update has
    // nothing to do.
    Engine::Screen::SetOrientation(Engine::ScreenOrientation::LandscapeLeft);
    Engine::OrientationDriver::Hold(Engine::DeviceOrientation::LandscapeLeft);
    bundle = UI::Testing::LoadDefaultBundle();
    ASSERT_NE(bundle, nullptr);
    Load("HarlinEducationTown");
  }
  void TearDown() override {
    // SetUp may have stopped before a bundle was there.
    if (bundle) bundle->Unload(true);
  }
  WLWebViewUI* Panel() { return ui().RequestGetUI<WLWebViewUI>(true); }
  static Engine::CanvasScaler& Scaler(WLWebViewUI& panel) {
    return *panel.GetComponentInParent<Engine::CanvasScaler>();
  }
  static Engine::Vector2 At(const Engine::Button* button) {
    return button->GetComponent<Engine::RectTransform>()->anchoredPosition();
  }
  // The scaling is set by ApplyLayout and the rest by PlaceParts, so a pass covers both.
  static void ExpectLayout(WLWebViewUI& panel, const WLWebViewUI::Layout& layout) {
    EXPECT_EQ(Scaler(panel).referenceResolution(), layout.referenceResolution);
    EXPECT_EQ(panel._canvasWebViewBlueprint->OffsetMin(), layout.webViewOffsetMin);
    EXPECT_EQ(panel._canvasWebViewBlueprint->OffsetMax(), layout.webViewOffsetMax);
    EXPECT_EQ(At(panel.backButton.get()), layout.backButtonPosition);
    EXPECT_EQ(At(panel.shareButton.get()), layout.shareButtonPosition);
  }

  std::shared_ptr<Engine::AssetBundle> bundle;
};

TEST_F(WLWebViewUITest, APageThatMayTurnFollowsThePhoneOnceEachWayAndTheCloseTurnsItBack) {
  WLWebViewUI* panel = Panel();
  ASSERT_NE(panel, nullptr);
  auto shown = panel->Show(kPage, "군 안내", true);
  // A load can be finished only once it has begun, and Show reaches it only after the view's
  // set-up.
  ASSERT_TRUE(engine.FramesUntil([&] { return panel->_canvasWebViewBlueprint->IsLoading(); }, 10));
  EXPECT_EQ(panel->_canvasWebViewBlueprint->Url(), kPage);
  EXPECT_EQ(panel->_canvasWebViewBlueprint->DragMode(), Engine::WebViewDragMode::DragToScroll);
  EXPECT_FALSE(panel->_canvasWebViewBlueprint->IsVisible()) << "hidden until the page has loaded";
  ASSERT_TRUE(Engine::WebViewDriver::FinishLoad(*panel->_canvasWebViewBlueprint));
  ASSERT_TRUE(engine.FramesUntil([&] { return shown.IsCompleted(); }, 10));
  EXPECT_TRUE(panel->_canvasWebViewBlueprint->IsVisible());
  EXPECT_EQ(panel->titleText->text(), "군 안내");

  // Each step lets the screen settle; a layout applied again every frame would overwrite the marker.
  const Engine::Vector2 marker{7, 7};
  // A marker row expects isPortrait to hold and no layout to be written. 1500 by 1500 is neither
  // wide nor high, and 1080 by 1920 after it is still portrait, so neither counts as a turn.
  const struct {
    const char* name;
    std::function<void()> act;
    bool portrait;
    const WLWebViewUI::Layout* layout;  // null: the marker stays
  } steps[] = {
      {"turned upright", [] { Engine::OrientationDriver::Hold(Engine::DeviceOrientation::Portrait); }, true,
       &WLWebViewUI::kPortraitLayout},
      {"held upright", [&] { Scaler(*panel).SetReferenceResolution(marker); }, true, nullptr},
      {"a square screen", [] { Engine::Screen::SetResolution(1500, 1500); }, true, nullptr},
      {"upright again", [] { Engine::Screen::SetResolution(1080, 1920); }, true, nullptr},
      {"turned sideways", [] { Engine::OrientationDriver::Hold(Engine::DeviceOrientation::LandscapeRight); }, false,
       &WLWebViewUI::kLandscapeLayout},
      {"held sideways", [&] { Scaler(*panel).SetReferenceResolution(marker); }, false, nullptr},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    step.act();
    engine.Frames(5);
    EXPECT_EQ(panel->isPortrait, step.portrait);
    if (step.layout) {
      ExpectLayout(*panel, *step.layout);
    } else {
      EXPECT_EQ(Scaler(*panel).referenceResolution(), marker);
    }
  }

  ASSERT_TRUE(Engine::UIDriver::Click(panel->backButton->gameObject()));
  engine.Frames(5);
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  EXPECT_FALSE(panel->_canvasWebViewBlueprint->IsVisible());
  // The marker was the last scaling in place, so 1920 by 1080 can come only from what Show
  // remembered.
  EXPECT_EQ(Scaler(*panel).referenceResolution(), kAppResolution);
  EXPECT_TRUE(panel->url.empty());
  EXPECT_FALSE(panel->supportPortrait);
  EXPECT_FALSE(Engine::Screen::autorotateToPortrait()) << "back to landscape only";
  EXPECT_GT(Engine::Screen::width(), Engine::Screen::height());
}

TEST_F(WLWebViewUITest, APageClosedBeforeItLoadedNeverShows) {
  const struct {
    const char* name;
    bool holdSetUp;  // closed while the phone still sets the view up
  } cases[] = {{"while the view is set up", true}, {"while the page loads", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before the load, so that the new view is created while set-up is held.
    Engine::WebViewDriver::HoldInitialization(c.holdSetUp);
    Load(std::string("Town") + (c.holdSetUp ? "A" : "B"));  // a fresh panel with a fresh view
    WLWebViewUI* panel = Panel();
    ASSERT_NE(panel, nullptr);
    Engine::WebView* view = panel->_canvasWebViewBlueprint.get();
    auto shown = panel->Show(kPage, "안내", true);
    engine.Frames(3);
    EXPECT_EQ(view->IsLoading(), !c.holdSetUp);
    panel->CloseUI();
    // Set-up completes only after the close: Show then wakes, finds its token cancelled and ends
    // without loading.
    if (c.holdSetUp) {
      EXPECT_EQ(Engine::WebViewDriver::InitializeHeld(), 1);
    }
    engine.Frames(3);
    // The result is not asserted, as no load is under way in the held case.
    Engine::WebViewDriver::FinishLoad(*view);
    ASSERT_TRUE(engine.FramesUntil([&] { return shown.IsCompleted(); }, 10));
    EXPECT_FALSE(view->IsVisible());
    EXPECT_EQ(Scaler(*panel).referenceResolution(), kAppResolution);
    if (c.holdSetUp) {
      EXPECT_TRUE(view->Url().empty()) << "no page is loaded for a closed panel";
      EXPECT_FALSE(Engine::Screen::autorotateToPortrait()) << "nor may the phone turn after the close";
    }
  }
}

TEST_F(WLWebViewUITest, AClosedPanelLeavesTheCanvasScalingWhenNoPageWasShown) {
  // Neither case gives Show a scaling to remember: the first never calls it, and the second
  // returns at the empty address. Hide must then leave the scaler alone.
  const struct {
    const char* name;
    std::function<void(WLWebViewUI&)> before;
  } cases[] = {
      {"opened and closed", [](WLWebViewUI&) {}},
      {"an empty address", [](WLWebViewUI& panel) { panel.Show("", "안내", true).Forget(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WLWebViewUI* panel = Panel();
    ASSERT_NE(panel, nullptr);
    c.before(*panel);
    engine.Frames(2);
    panel->CloseUI();
    engine.Frames(2);
    EXPECT_EQ(Scaler(*panel).referenceResolution(), kAppResolution);
    EXPECT_FALSE(panel->_canvasWebViewBlueprint->IsVisible());
  }
}

TEST_F(WLWebViewUITest, TheBrowserButtonOpensTheShownPageOnly) {
  WLWebViewUI* panel = Panel();
  ASSERT_NE(panel, nullptr);
  panel->Show(kPage, "안내", false).Forget();
  // Tapped without stepping a frame: the address is stored before Show's first wait, so the button
  // need not wait for the page.
  ASSERT_TRUE(Engine::UIDriver::Click(panel->shareButton->gameObject()));
  EXPECT_EQ(Engine::NativePhone::OpenedUrls(), std::vector<std::string>{kPage});
  panel->CloseUI();
  // Called directly, past the button; the emptied address makes it do nothing.
  panel->OnButtonToWebBrowser();
  EXPECT_EQ(Engine::NativePhone::OpenedUrls().size(), 1u) << "a closed panel forgot its page";
}

}  // namespace
}  // namespace Plimora
