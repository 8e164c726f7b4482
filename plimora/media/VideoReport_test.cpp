/*
 * Drives the report panel by simulated taps and checks what reaches the test backend, what the
 * popup says and which objects survive. SetUp builds an indoor panel and a popup on one canvas;
 * the tests then open a report with Open, pick a reason by toggle index where one is wanted, and
 * tap buttons found by name. Answers take time to come, so the tests tick until the popup is up
 * before they read its text.
 */
#include "plimora/media/VideoReport.h"

#include <gtest/gtest.h>

#include "engine/assets/Blueprints.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UITestScene.h"
#include "plimora/core/Client.h"
#include "plimora/media/MediaTesting.h"
#include "plimora/session/SessionManager.h"
#include "plimora/ui/PlimoraUIPanelManagerBase.h"
#include "plimora/ui/PopupUI.h"
#include "plimora/ui/UIBlueprints.h"
#include "plimora/world/EventHallIndoorUI.h"

namespace Plimora {
namespace {

// The event hall's indoor panel holding the shipped report panel, and the scene's message popup.
class VideoReportTest : public Testing::MediaTest {
 protected:
  void SetUp() override {
    MediaTest::SetUp();
    LoadSceneWithPopups();
    // The template has to be registered before the Get below looks it up by the same path.
    VideoReport::RegisterTemplate();
    Engine::Canvas* canvas = Engine::UITestScene::MakeCanvas(1920, 1080, "IndoorCanvas", 3);
    Engine::GameObject* panel = Engine::GameObject::Create("EventHallIndoorUI", canvas->transform());
    hall = panel->AddComponent<EventHallIndoorUI>();
    hall->videoReportPanel = Engine::Blueprints::Get(VideoReport::kBlueprintPath);
    canvas->gameObject()->AddComponent<UI::PlimoraUIPanelManager>();
    UI::UIBlueprints::BuildPopupUI(*Engine::GameObject::Create("PopupUI", canvas->transform()));
    joystick = Client::Instance()->PlayerControlUI();
    ASSERT_NE(joystick, nullptr);
    video.assetSeqNo = 77;
  }
  VideoReport* Open() {
    VideoReport* report = hall->ShowvideoReportPanel(video);
    EXPECT_NE(report, nullptr);
    return report;
  }
  static void Pick(VideoReport* report, int reason) {
    ASSERT_TRUE(Engine::UIDriver::Click(report->toggles[static_cast<std::size_t>(reason)]->gameObject()));
  }
  static Engine::GameObject* Child(VideoReport* report, const char* name) {
    return report->transform()->Find(name)->gameObject();
  }

  EventHallIndoorUI* hall = nullptr;
  PlayerControlUI* joystick = nullptr;
  Network::MediaData video;
};

TEST_F(VideoReportTest, TheReasonsCodeGoesAgainstTheVisitedHostAndOnlyTheLastReasonCarriesTheText) {
  struct Case {
    int reason;
    std::int32_t host;
    const char* code;
    const char* description;
  };
  // Both rounds type the same text. Reason 3 keeps it, with code 4804 and host 1002; reason 1
  // sends code 4802 with an empty description, and host -1 is replaced by the user's own number.
  const Case cases[] = {{3, 1002, "4804", "광고 영상입니다"}, {1, -1, "4802", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    SessionManager::Instance()->SetHostUserSeqNo(c.host);
    // The backend's record grows over the rounds, so each is measured against its own start.
    const std::size_t before = Sent("Asset/SetMediaAssetReport");
    VideoReport* report = Open();
    // A Ref turns false once its object is destroyed, which is how the closing is seen after the
    // tap.
    const Engine::Ref<Engine::GameObject> panel(report->gameObject());
    engine.Frames(1);  // the panel takes taps once it is laid out, at the end of its frame
    Pick(report, c.reason);
    report->inputField->SetText("광고 영상입니다");
    ASSERT_TRUE(Engine::UIDriver::Click(Child(report, "ReportButton")));
    engine.Frames(1);
    EXPECT_FALSE(panel) << "the panel closes without waiting for the answer";
    EXPECT_TRUE(hall) << "its parent stays";
    ASSERT_TRUE(TickUntil([&] { return UI::PopupUI::Instance()->GetState(); }));
    EXPECT_EQ(UI::PopupUI::Instance()->_popupContent->text(), VideoReport::kReportedMessage);
    // Left open, the popup would satisfy the next round's wait at once, before that round's answer
    // came.
    UI::PopupUI::Instance()->Hide();
    ASSERT_EQ(Sent("Asset/SetMediaAssetReport"), before + 1);
    const Dev::RecordedRequest sent = backend.Requests("Asset/SetMediaAssetReport").back();
    EXPECT_EQ(sent.Field("mediaAssetSeqNo"), "77");
    EXPECT_EQ(sent.Field("ownerUserSeqNo"), std::to_string(c.host == -1 ? user : c.host)) << "one's own screen";
    EXPECT_EQ(sent.Field("reportTypeCode"), c.code);
    EXPECT_EQ(sent.Field("reportDescriptionContent"), c.description);
  }
}

TEST_F(VideoReportTest, WithoutAReasonNothingIsSentAndClosingGivesTheJoystickBack) {
  VideoReport* report = Open();
  EXPECT_FALSE(joystick->IsHandleShown()) << "the panel stops the joystick";
  ASSERT_TRUE(Engine::UIDriver::Click(Child(report, "ReportButton")));
  engine.Frames(1);
  // The tap on send must leave the panel alive, as OnClickReport returns ahead of its close when
  // no code is picked.
  ASSERT_TRUE(report);
  EXPECT_TRUE(report->gameObject()->activeInHierarchy());

  const Engine::Ref<Engine::GameObject> panel(report->gameObject());
  ASSERT_TRUE(Engine::UIDriver::Click(Child(report, "CloseButton")));
  engine.Frames(1);
  EXPECT_FALSE(panel);
  EXPECT_TRUE(hall);
  EXPECT_TRUE(joystick->IsHandleShown());
  EXPECT_EQ(Sent("Asset/SetMediaAssetReport"), 0u);
}

TEST_F(VideoReportTest, AFailedReportSaysSo) {
  // The scripted 500 answer takes the failure callback, which has to work although the panel
  // closed on the tap.
  backend.Script("Asset/SetMediaAssetReport", Dev::Reply::Envelope(500, "down"));
  VideoReport* report = Open();
  Pick(report, 0);
  ASSERT_TRUE(Engine::UIDriver::Click(Child(report, "ReportButton")));
  ASSERT_TRUE(TickUntil([&] { return UI::PopupUI::Instance()->GetState(); }));
  EXPECT_EQ(UI::PopupUI::Instance()->_popupContent->text(), VideoReport::kReportFailedMessage);
}

}  // namespace
}  // namespace Plimora
