/*
 * Opens promotion boards the way a player does, through the button on the action strip, and checks
 * which popup appears and where its buttons lead. OpenBoard walks from a fresh board to its popup,
 * and ButtonOf finds the button that a case clicks. The results are read from the phone's opened
 * addresses, the web view panel, the full-screen viewer and the backend's recorded requests. These
 * are shared by all cases, so each case clears or counts them before its click.
 */
#include "plimora/world/HarlinInteractionPopup.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/NativePhone.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIDriver.h"
#include "plimora/media/WLWebViewUI.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/world/HarlinPromotionInteraction.h"
#include "plimora/world/StudioTesting.h"

namespace Plimora {
namespace {

class HarlinInteractionPopupTest : public Testing::StudioTest {
 protected:
  void SetUp() override {
    HarlinInteractionPopup::RegisterTemplates();  // listed when the UI registers
    StudioTest::SetUp();
  }
  // Waits in real time until no web request is in flight, so that none started by a test is still
  // running while the base tears the studio down.
  void TearDown() override {
    engine.FramesUntilInRealTime([] { return Engine::WebRequest::TEST_InFlight() == 0; });
    StudioTest::TearDown();
  }
  // The active list may also hold popups of other kinds, or ones closed or hidden, so all three
  // conditions are checked. Null means that no board popup is showing.
  static HarlinInteractionPopup* OpenPopup() {
    for (const auto& popup : UI::PlimoraUIManager::Instance().ActivePopups())
      if (auto* board = dynamic_cast<HarlinInteractionPopup*>(popup.get()))
        if (!board->IsClosed() && board->gameObject()->activeInHierarchy()) return board;
    return nullptr;
  }
  // The board's own popup, opened by its button on the action strip.
  HarlinInteractionPopup* OpenBoard(std::int32_t popupIndex) {
    auto* board = Engine::GameObject::Create("PromotionBoard")->AddComponent<HarlinPromotionInteraction>();
    // Setting the index after the component is added is early enough, because OnButtonClicked
    // reads it only at the click.
    board->popupIndex = popupIndex;
    engine.Frames(1);
    board->OnStartInteraction();
    engine.Frames(1);
    UI::ActionUIButton* watch = board->ActionUIButton();
    EXPECT_NE(watch, nullptr);
    if (!watch || !Engine::UIDriver::Click(watch->gameObject())) return nullptr;
    engine.Frames(1);
    // Ends the interaction begun above, so that no earlier board is still being interacted with
    // when the next one is made.
    board->OnFinshInteraction();
    return OpenPopup();
  }
  // Searches inactive children too and compares the whole caption; null when no button carries it.
  static Engine::Button* ButtonOf(HarlinInteractionPopup* popup, const std::string& caption) {
    for (Engine::Button* button : popup->GetComponentsInChildren<Engine::Button>(true)) {
      auto* label = button->GetComponentInChildren<Engine::Text>(true);
      if (label && label->text() == caption) return button;
    }
    return nullptr;
  }
};

TEST_F(HarlinInteractionPopupTest, EachBoardOpensThePopupOfItsOwnIndex) {
  for (const std::int32_t index : {0, 1, 2}) {
    SCOPED_TRACE(index);
    HarlinInteractionPopup* popup = OpenBoard(index);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->gameObject()->name(), "HarlinInteractionPopup_" + std::to_string(index));
    popup->ClosePopup();
    engine.Frames(30);
  }
  // With no template for index 7 the manager returns no popup and the click shows nothing. The
  // popup of index 2 was closed above, so OpenPopup cannot return it here.
  EXPECT_EQ(OpenBoard(7), nullptr) << "a board without a popup of its index opens nothing";
}

TEST_F(HarlinInteractionPopupTest, ThePopupsButtonsOpenTheirLinkOrPlayTheirVideo) {
  // Makes the asset request fail, so the viewer never gets a video for the seq no and must still
  // be loading when the last case looks.
  backend.Script("Asset/GetAndDownloadMediaAsset", Dev::Reply::Envelope(10101, "no such asset"));
  MediaViewUI* viewer = client->FullScreenMediaView();
  ASSERT_NE(viewer, nullptr);
  struct Case {
    std::int32_t index;
    const char* caption;
    bool closes;
    const char* browser;      // the address the phone's browser got, if any
    const char* webPage;      // the address the in-app web view panel got, if any
    const char* videoLink;    // the link the full-screen viewer got, if any
    const char* assetSeqNo;   // the media asset asked for, if any
  };
  const Case cases[] = {
      {2, "특산물 장터", false, "https://harlin.example/market", "", "", ""},
      {0, "관광 안내", true, "", "https://harlin.example/tour", "", ""},
      {0, "홍보 영상", true, "", "", "https://video.example/watch?v=harlin-tour", ""},
      {1, "영상 보기", true, "", "", "", "-103"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    // The viewer is shared, so the video of the case before is closed first; the asset case
    // expects no link after the promotion video's.
    viewer->OnClickClose();
    backend.ClearRecorded();
    // The list of opened addresses is not cleared between cases, so only its growth counts: one
    // more for the market link, none for the others.
    const std::size_t opened = Engine::NativePhone::OpenedUrls().size();
    HarlinInteractionPopup* popup = OpenBoard(c.index);
    ASSERT_NE(popup, nullptr);
    // A popup that closed itself may be gone after the frames below, so the end of the loop goes
    // through this reference instead of the bare pointer.
    Engine::Ref<HarlinInteractionPopup> kept(popup);
    Engine::Button* button = ButtonOf(popup, c.caption);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(Engine::UIDriver::Click(button->gameObject()));
    EXPECT_EQ(popup->IsClosed(), c.closes);
    if (*c.browser) {
      ASSERT_EQ(Engine::NativePhone::OpenedUrls().size(), opened + 1);
      EXPECT_EQ(Engine::NativePhone::OpenedUrls().back(), c.browser);
    } else {
      EXPECT_EQ(Engine::NativePhone::OpenedUrls().size(), opened);
    }
    // The panel must exist even when no page was opened; its address and active state tell the two
    // apart.
    WLWebViewUI* page = UI::PlimoraUIManager::Instance().PeekUI<WLWebViewUI>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->url, c.webPage);
    EXPECT_EQ(page->gameObject()->activeSelf(), *c.webPage != '\0');
    if (*c.webPage) {
      EXPECT_TRUE(page->supportPortrait) << "the county pages may turn with the phone";
    }
    page->CloseUI();
    EXPECT_EQ(viewer->YoutubeUrl(), c.videoLink);
    if (*c.assetSeqNo) {
      // The request goes out some time after the click, so it is waited for instead of being
      // looked up at once.
      auto sent = backend.WaitForRequest("Asset/GetAndDownloadMediaAsset", std::chrono::seconds(10));
      ASSERT_TRUE(sent.has_value());
      EXPECT_EQ(sent->Field("assetSeqNo"), c.assetSeqNo);
      EXPECT_TRUE(viewer->IsVideoLoading()) << "an asset that cannot be had leaves the viewer loading";
    } else {
      EXPECT_TRUE(backend.Requests("Asset/GetAndDownloadMediaAsset").empty());
    }
    engine.FramesUntilInRealTime([] { return Engine::WebRequest::TEST_InFlight() == 0; });
    if (kept && !kept->IsClosed()) kept->ClosePopup();
    engine.Frames(30);
  }
}

}  // namespace
}  // namespace Plimora
