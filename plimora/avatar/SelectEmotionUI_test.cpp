/*
 * Runs the picker in two settings. The first fixture uses the signed-out rig with its tutorial and
 * checks what the body's animator plays. The second signs in against the dev backend and checks
 * which requests the picker causes. Both open it by clicking the client's emotion button.
 */
#include "plimora/avatar/SelectEmotionUI.h"

#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/ui/UIDriver.h"
#include "plimora/avatar/AvatarTesting.h"
#include "plimora/avatar/PlayerRigTesting.h"
#include "plimora/backend/NetworkManagerTesting.h"
#include "plimora/games/MissionInteraction.h"
#include "plimora/games/MissionSeqCode.h"
#include "plimora/games/MissionUIDataManager.h"
#include "plimora/ui/BundleTesting.h"

namespace Plimora {
namespace {

class SelectEmotionUITest : public Testing::PlayerRigTest {
 protected:
  void SetUp() override {
    // The base SetUp brings up the client root, which holds the picker, so the animation group and
    // the bundle come first.
    AvatarAnimationGroup::Register();
    bundle = UI::Testing::LoadDefaultBundle();
    PlayerRigTest::SetUp();
    picker = client->PlayerEmotionUI();
  }
  void TearDown() override {
    if (bundle) bundle->Unload(true);
    PlayerRigTest::TearDown();
  }
  // A failed ASSERT in here ends only this helper, not the test that called it.
  void Open() {
    ASSERT_TRUE(Engine::UIDriver::Click(client->EmotionButton()->gameObject()));
    engine.Frames(3);
    ASSERT_TRUE(picker->gameObject()->activeSelf());
  }
  bool Playing(const char* state) const { return BodyAnimator()->GetCurrentAnimatorStateInfo(0).IsName(state); }

  std::shared_ptr<Engine::AssetBundle> bundle;
  SelectEmotionUI* picker = nullptr;
};

TEST_F(SelectEmotionUITest, ListsTheShippedEmotesAndPlaysThePickedOneUntilItIsSwitchedOff) {
  Open();
  const std::vector<UI::ItemButton*> buttons = picker->ItemButtons();
  ASSERT_EQ(buttons.size(), 4u);
  EXPECT_TRUE(buttons[0]->ToggleButton()->isOn()) << "the entry with id 1 starts selected";

  ASSERT_TRUE(Engine::UIDriver::Click(buttons[1]->gameObject()));  // "Clap"
  engine.Frames(3);
  EXPECT_TRUE(Playing("Clap"));
  // The rig clears its reports at the end of its SetUp, so 1 means that this click raised
  // OnEmotionPlay once, not once per frame.
  EXPECT_EQ(Reports(Engine::Animator::StringToHash("Clap")), 1);
  EXPECT_TRUE(controller->IsPlayingEmotionAnimation());

  // Re-opening the picker while the emote plays switches its toggle off: back to "Idle".
  picker->OnClickCloseButton();
  engine.Frames(1);
  Open();
  engine.Frames(1);
  EXPECT_TRUE(Playing("Idle"));
  EXPECT_EQ(picker->ItemButtons().size(), 4u) << "rebuilt, not doubled";
}

// Signed in against the dev backend: the menu's usage reports and the clap mission.
class SelectEmotionUIReportTest : public Network::NetworkManagerTest {
 protected:
  void SetUp() override {
    NetworkManagerTest::SetUp();
    AvatarAnimationGroup::Register();
    bundle = UI::Testing::LoadDefaultBundle();
    Testing::RegisterCatalogue();
    LoadSceneWithPopups();
    SignInAndSettle();
    client = Plimora::Client::Instance();
    picker = client->PlayerEmotionUI();
    // The picker may already have run Init without a mission; opening it calls OnEnable, which
    // looks the component up again.
    mission = picker->gameObject()->AddComponent<MissionInteraction>();
    mission->dailyCode = static_cast<std::int32_t>(MissionDailyCode::CLICK_CLAP_BUTTON);
    Await(MissionUIDataManager::Instance()->LoadMissionList());  // the dev backend's missions
    SettleRequests();  // the loading indicator takes the taps while the player's requests run
  }
  void TearDown() override {
    MissionUIDataManager::CleanUpInstance();
    if (bundle) bundle->Unload(true);
    NetworkManagerTest::TearDown();
  }
  // Usage codes reported for the picker's own menu, in request order; a request without a code
  // counts as an empty string.
  std::vector<std::string> MenuUsage() {
    std::vector<std::string> codes;
    for (const auto& request : backend.Requests("Usage/CreateUserMenuUsage"))
      if (request.Field("menuCode") == "2223") codes.push_back(request.Field("usageCode").value_or(""));
    return codes;
  }

  std::shared_ptr<Engine::AssetBundle> bundle;
  Plimora::Client* client = nullptr;
  SelectEmotionUI* picker = nullptr;
  MissionInteraction* mission = nullptr;
};

TEST_F(SelectEmotionUIReportTest, ReportsTheMenuAndCompletesTheClapMissionOnlyOnce) {
  ASSERT_TRUE(Engine::UIDriver::Click(client->EmotionButton()->gameObject()));
  engine.Frames(2);
  ASSERT_TRUE(picker->gameObject()->activeSelf());
  const std::vector<UI::ItemButton*> buttons = picker->ItemButtons();
  ASSERT_EQ(buttons.size(), 4u);

  ASSERT_TRUE(Engine::UIDriver::Click(buttons[0]->gameObject()));  // "Hello": no mission
  engine.Frames(1);
  EXPECT_FALSE(mission->IsDone());
  // The second clap must not send another completion, so a single SetUserMissionV3 request is
  // expected below.
  for (int clap = 0; clap < 2; ++clap) {
    ASSERT_TRUE(Engine::UIDriver::Click(buttons[1]->gameObject()));
    engine.Frames(1);
  }
  EXPECT_TRUE(mission->IsDone());
  picker->OnClickCloseButton();
  // Requests finish asynchronously, so they are settled before being counted.
  SettleRequests();
  EXPECT_EQ(backend.Requests("Mission/SetUserMissionV3").size(), 1u);
  // The first code comes from OnEnable when the picker opens, the second from OnDisable when it
  // closes; both reach the same endpoint.
  EXPECT_EQ(MenuUsage(), (std::vector<std::string>{"2301", "2302"}));
}

}  // namespace
}  // namespace Plimora
