/*
 * Runs the guide in simulated time and watches both the dialog and the requests for the content
 * switch. Town time passes by counted frames, while the backend's replies take real time, so waits
 * for the invitation pump frames against a real-time budget. The cases step over the 70 second
 * delay and check that nothing is asked before it, while another dialog is open or after the town
 * has gone.
 */
#include "plimora/world/MiboTownEvents.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "plimora/companions/NPCDialogUI.h"
#include "plimora/world/MiboTownTesting.h"
#include "plimora/world/TownTalkAssets.h"

namespace Plimora {
namespace {

using Testing::Json;
using Testing::Reply;

class MiboTownEventsTest : public Testing::MiboTownTest {
 protected:
  // Adding 0.5 rounds to the nearest count: if 1 / kFrame came out as 59.9999, a plain cast would
  // give 59.
  static constexpr int kFramesPerSecond = static_cast<int>(1 / kFrame + 0.5);

  void SetUp() override {
    MiboTownTest::SetUp();
    TownTalkAssets::Register();
    ASSERT_NO_FATAL_FAILURE(SignIn());
  }
  void ServeSwitch(const char* activation) {
    Json list = Json::array();
    // A null activation leaves the list empty, so the reply succeeds but holds no entry for the
    // guide.
    if (activation) list.push_back({{"contentStatusSeqNo", 1}, {"contentActivationYn", activation}});
    backend.Script("Common/GetContentStatus", Reply::Envelope(200, "ok", {{"contentStatus", list}}));
  }
  void PlaceEvents() {
    Load("MiboTown", [] { Engine::GameObject::Create("MiboTownEvents")->AddComponent<MiboTownEvents>(); });
  }
  // True when the guide's invitation comes up; a "no" waits a while after the switch was asked for.
  bool GuideShows(std::chrono::milliseconds budget = std::chrono::seconds(10)) {
    return engine.FramesUntilInRealTime(
        [] {
          // The short sleep gives the reply real time to arrive; frames alone could run through
          // far faster.
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
          const NPCDialogUI* box = NPCDialogUI::Current();
          return box && box->NpcName() == "Nimbi";
        },
        budget);
  }
};

TEST_F(MiboTownEventsTest, TheGuideInvitesOnlyAFirstTimeVisitorWhileTheSwitchIsOn) {
  const struct Case {
    const char* name;
    bool visitedStudio;
    const char* activation;  // null: the switch is missing
    bool invites;
  } cases[] = {{"switched on", false, "Y", true},
               {"switched off", false, "N", false},
               {"no such switch", false, nullptr, false},
               {"been at the studio", true, "Y", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The key stays in PlayerPrefs from row to row, so each row starts by removing it.
    Engine::PlayerPrefs::DeleteKey(MiboTownEvents::kVisitedStudioKey);
    if (c.visitedStudio) Engine::PlayerPrefs::SetString(MiboTownEvents::kVisitedStudioKey, "Y");
    ServeSwitch(c.activation);
    backend.ClearRecorded();
    PlaceEvents();
    engine.Frames(69 * kFramesPerSecond);
    EXPECT_TRUE(backend.Requests("Common/GetContentStatus").empty()) << "nothing before 70 s";
    EXPECT_EQ(NPCDialogUI::Current(), nullptr);
    // 69 s and 2 s make 71 s, just past the delay.
    engine.Frames(2 * kFramesPerSecond);
    if (!c.visitedStudio) {
      ASSERT_TRUE(FramesUntilReply([&] { return !backend.Requests("Common/GetContentStatus").empty(); }));
    }
    EXPECT_EQ(GuideShows(c.invites ? std::chrono::seconds(10) : std::chrono::seconds(2)), c.invites);
    EXPECT_EQ(backend.Requests("Common/GetContentStatus").size(), c.visitedStudio ? 0u : 1u);
    if (c.invites) {
      // The panel click moves the talk on to the box that carries the confirm button.
      NPCDialogUI::Current()->OnClickPanel();
      ASSERT_TRUE(engine.FramesUntil([] { return NPCDialogUI::Current() != nullptr; }, 60));
      EXPECT_EQ(NPCDialogUI::Current()->ConfirmText(), "보러가기");
      Engine::LogCapture log;
      NPCDialogUI::Current()->OnClickConfirmBtn();
      EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "StudioMiboMIRTGuidePopup"))
          << "the confirm asks for the guide popup";
    }
  }
}

TEST_F(MiboTownEventsTest, TheGuideWaitsForAnOpenDialogToClose) {
  ServeSwitch("Y");
  PlaceEvents();
  engine.Frames(60 * kFramesPerSecond);
  NPCDialogUI* other = NPCDialogUI::Show("PhotoNPC", "Say cheese!", false, false);
  // At 80 s the delay is over, so the open photo dialog alone holds the guide back before its
  // request.
  engine.Frames(20 * kFramesPerSecond);
  EXPECT_EQ(NPCDialogUI::Current(), other);
  EXPECT_TRUE(backend.Requests("Common/GetContentStatus").empty());
  other->OnClickPanel();
  EXPECT_TRUE(GuideShows());
}

TEST_F(MiboTownEventsTest, LeavingTheTownBeforeTheGuidesTimeCallsItOff) {
  ServeSwitch("Y");
  PlaceEvents();
  engine.Frames(30 * kFramesPerSecond);
  Load("Plaza");
  // 30 s before leaving and 60 s after make 90 s, more than the delay would have needed.
  engine.Frames(60 * kFramesPerSecond);
  EXPECT_FALSE(GuideShows(std::chrono::seconds(2)));
  EXPECT_TRUE(backend.Requests("Common/GetContentStatus").empty());
}

}  // namespace
}  // namespace Plimora
