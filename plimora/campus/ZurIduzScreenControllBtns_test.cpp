/*
 * Checks the control row against a real screen made from the shipped blueprint, inside the campus
 * scene whose canvas holds the row. Most steps go through the button group: set the screen's
 * content and flags, show the row for that screen, read which controls are bound, hide it and
 * check that nothing is left. Two helpers carry the checks, one listing what a player could use,
 * the other confirming that all nine controls are hidden and without listeners. The static binding
 * steps are also tried directly on single controls.
 */
#include "plimora/campus/ZurIduzScreenControllBtns.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/assets/Blueprints.h"
#include "engine/core/Objects.h"
#include "plimora/campus/ZurIduzInteractionBtnGroup.h"
#include "plimora/campus/ZurIduzScene.h"
#include "plimora/campus/ZurIduzTesting.h"

namespace Plimora {
namespace {

using Names = std::set<std::string>;

class ZurIduzScreenControllBtnsTest : public Testing::ZurIduzTest {
 protected:
  // The base set-up must run first, as the door and the move rely on it. The group and row are
  // looked up only after arrival, because they belong to the campus canvas.
  void SetUp() override {
    ZurIduzTest::SetUp();
    PlaceDoor({0, 0, 5})->MoveToZurIduz();
    ASSERT_TRUE(InArea("PARK_OUTSIDE", "NQ_R&D_Outside"));
    group = ZurIduzInteractionBtnGroup::Instance();
    ASSERT_TRUE(group && group->ScreenControllBtns());
    row = group->ScreenControllBtns();
  }
  // A campus screen of the shipped blueprint with its control.
  MediaControlInteraction* MakeScreen() {
    Engine::GameObject* made = Engine::Instantiate(Engine::Blueprints::Get(ZurIduzScene::kMediaScreen));
    auto* control = made->GetComponent<MediaControlInteraction>();
    // An EXPECT, since gtest's ASSERT macros return without a value and cannot be used in a
    // function that returns one. A failure is recorded, but the test runs on.
    EXPECT_TRUE(control && control->mediaScreen);
    return control;
  }
  // The row's controls on show, each with at least one listener.
  Names Bound() const {
    Names shown;
    // A control counts only if it is visible through all its parents and has a listener. With the
    // row hidden the result is therefore empty, whatever is bound, so call this while the row is
    // shown.
    const auto note = [&](Engine::Component* control, std::size_t listeners, const char* name) {
      if (control && control->gameObject()->activeInHierarchy() && listeners > 0) shown.insert(name);
    };
    note(row->_reportBtn.get(), row->_reportBtn->onClick.GetRuntimeListenerCount(), "report");
    note(row->_fullScreenBtn.get(), row->_fullScreenBtn->onClick.GetRuntimeListenerCount(), "full");
    note(row->_prevPageBtn.get(), row->_prevPageBtn->onClick.GetRuntimeListenerCount(), "prev");
    note(row->_nextPageBtn.get(), row->_nextPageBtn->onClick.GetRuntimeListenerCount(), "next");
    note(row->_videoPlayToggle.get(), row->_videoPlayToggle->onValueChanged.GetRuntimeListenerCount(), "play");
    note(row->_soundMutetoggle.get(), row->_soundMutetoggle->onValueChanged.GetRuntimeListenerCount(), "mute");
    note(row->_youtubeUploadBtn.get(), row->_youtubeUploadBtn->onClick.GetRuntimeListenerCount(), "link");
    note(row->_mediaUploadBtn.get(), row->_mediaUploadBtn->onClick.GetRuntimeListenerCount(), "album");
    note(row->_pdfUploadBtn.get(), row->_pdfUploadBtn->onClick.GetRuntimeListenerCount(), "document");
    return shown;
  }
  // Every control hidden and without a listener.
  bool Cleared() const {
    // Looks at each control's own active flag, not at the hierarchy. The row is usually hidden
    // when this is asked, and then even a forgotten control would look inactive in the hierarchy.
    for (Engine::Button* b : {row->_reportBtn.get(), row->_fullScreenBtn.get(), row->_prevPageBtn.get(),
                              row->_nextPageBtn.get(), row->_youtubeUploadBtn.get(), row->_mediaUploadBtn.get(),
                              row->_pdfUploadBtn.get()})
      if (b->gameObject()->activeSelf() || b->onClick.GetRuntimeListenerCount() > 0) return false;
    for (Engine::Toggle* t : {row->_videoPlayToggle.get(), row->_soundMutetoggle.get()})
      if (t->gameObject()->activeSelf() || t->onValueChanged.GetRuntimeListenerCount() > 0) return false;
    return true;
  }

  // Borrowed from the scene's canvas and fetched anew for each test.
  ZurIduzInteractionBtnGroup* group = nullptr;
  ZurIduzScreenControllBtns* row = nullptr;
};

// Every employee gets what fits the screen's content and its flags; none clears the lot.
TEST_F(ZurIduzScreenControllBtnsTest, TheRowFollowsTheContentKindAndTheScreensFlags) {
  const Names uploads = {"link", "album", "document"};
  // Takes its set by value, so the additions stay in the copy. For the image case, {"report",
  // "full"} becomes five names with the three uploads.
  const auto with = [&](Names names) {
    names.insert(uploads.begin(), uploads.end());
    return names;
  };
  // The flags are switched all together. The two cases with flags off show which controls have no
  // flag: a document keeps its page buttons, while a video is left with nothing.
  const struct Case {
    const char* name;
    AssetTypeCode content;
    bool flags;
    Names expected;
  } cases[] = {
      {"empty", AssetTypeCode::None, true, uploads},
      {"image", AssetTypeCode::Image, true, with({"report", "full"})},
      {"video", AssetTypeCode::Video, true, with({"report", "full", "play", "mute"})},
      {"site link", AssetTypeCode::URL, true, with({"report", "full", "play", "mute"})},
      {"document", AssetTypeCode::PDF, true, with({"report", "full", "prev", "next"})},
      {"document, flags off", AssetTypeCode::PDF, false, {"prev", "next"}},
      {"video, flags off", AssetTypeCode::Video, false, {}},
  };
  // One screen serves all cases, so a binding left over from one case would show up in the next.
  MediaControlInteraction* control = MakeScreen();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (bool* flag : {&control->showReportButton, &control->showFullScreenButton, &control->showPlayButton,
                       &control->showSoundButton, &control->showAlbumUploadButton, &control->showPDFUploadButton,
                       &control->showYoutubeUploadButton})
      *flag = c.flags;
    // Content and flags are set before the row is shown, because the expected controls depend on
    // both at that moment.
    control->mediaScreen->SetScreenContent(c.content);
    group->ShowScreenControllBtn(control);
    EXPECT_TRUE(row->gameObject()->activeSelf());
    // Whole sets are compared, so a control too many fails just like one missing.
    EXPECT_EQ(Bound(), c.expected);
    group->HideScreenControllBtn();
    // The row itself must go too, apart from its controls being cleared.
    EXPECT_FALSE(row->gameObject()->activeSelf());
    EXPECT_TRUE(Cleared());
  }
  row->SetTargetBoard(control);
  row->SetTargetBoard(nullptr);
  EXPECT_TRUE(Cleared()) << "no target leaves nothing bound";
  EXPECT_EQ(row->TargetBoard(), nullptr);
}

// New media on the screen re-lays the row for its kind; once the player left, it lays nothing.
TEST_F(ZurIduzScreenControllBtnsTest, NewContentRebindsTheRowOnlyWhileTheScreenIsServed) {
  MediaControlInteraction* control = MakeScreen();
  MediaScreenBase* screen = control->mediaScreen.get();
  screen->SetScreenContent(AssetTypeCode::Video);
  group->ShowScreenControllBtn(control);
  ASSERT_TRUE(Bound().contains("play"));
  screen->SetScreenContent(AssetTypeCode::PDF);
  // The test raises the change event itself after setting the content; the rebinding checked below
  // hangs on this event.
  screen->onScreenContentChanged.Invoke(screen);
  const Names bound = Bound();
  EXPECT_FALSE(bound.contains("play")) << "the video's toggles went with the video";
  EXPECT_TRUE(bound.contains("next"));
  // A count of 2 would mean the page action was bound twice for one change, and one click would
  // then turn two pages.
  EXPECT_EQ(row->_nextPageBtn->onClick.GetRuntimeListenerCount(), 1u) << "bound once, not on top of the old";
  group->HideScreenControllBtn();
  // An image would bring at least the full-screen control if the row were still served, so an
  // empty row shows that the event no longer reaches it.
  screen->SetScreenContent(AssetTypeCode::Image);
  screen->onScreenContentChanged.Invoke(screen);
  EXPECT_TRUE(Cleared());
}

// Calls the steps without a screen's logic in between, so the listener counts and values come from
// the row's code alone.
TEST_F(ZurIduzScreenControllBtnsTest, TheBindingStepsAddTheirListenerAndTouchOnlyTheControlsGiven) {
  Engine::Button* report = row->_reportBtn.get();
  Engine::Toggle* play = row->_videoPlayToggle.get();
  int clicks = 0;
  ZurIduzScreenControllBtns::ActiveButton(report, [&] { ++clicks; });
  // The two actions add different amounts, so the sum tells which ran: 1 or 10 would mean one
  // listener was lost, 11 means both ran once.
  ZurIduzScreenControllBtns::ActiveButton(report, [&] { clicks += 10; });
  report->onClick.Invoke();
  EXPECT_EQ(clicks, 11) << "listeners already there stay";

  // Starts from off without notifying, so that switching to true below is a real change. Were the
  // toggle already on, zero calls would prove nothing.
  play->SetIsOnWithoutNotify(false);
  int changes = 0;
  ZurIduzScreenControllBtns::ActiveToggle(play, true, [&](bool) { ++changes; });
  EXPECT_TRUE(play->isOn());
  EXPECT_EQ(changes, 0) << "the starting state calls no new action";
  // The counter going to 1 proves that the action was bound after all and only missed the starting
  // value.
  play->SetIsOn(false);
  EXPECT_EQ(changes, 1);

  // Each call passes one control and null for the other, so the control left out must keep its
  // state until its own turn.
  ZurIduzScreenControllBtns::DeactiveButton(nullptr, play);
  EXPECT_FALSE(play->gameObject()->activeSelf());
  EXPECT_EQ(play->onValueChanged.GetRuntimeListenerCount(), 0u);
  EXPECT_TRUE(report->gameObject()->activeSelf()) << "the button was not given";
  ZurIduzScreenControllBtns::DeactiveButton(report, nullptr);
  EXPECT_EQ(report->onClick.GetRuntimeListenerCount(), 0u);

  row->OnSetTargetMediaBoard();
  // Own flags are read here as well, since this test does not show the row.
  EXPECT_TRUE(row->_mediaUploadBtn->gameObject()->activeSelf() && row->_pdfUploadBtn->gameObject()->activeSelf());
  row->HideAllBtns();
  EXPECT_FALSE(row->_mediaUploadBtn->gameObject()->activeSelf() || row->_pdfUploadBtn->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Plimora
