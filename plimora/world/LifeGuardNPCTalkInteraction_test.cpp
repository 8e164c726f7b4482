/*
 * Checks the guard's talk from the help button to the bubble, for the town's owner and for a
 * visitor. PlaceGuard builds the NPC with its own bubble, button and mission, and the tests then
 * call the interaction methods directly in place of a walking player. Says and Shown read the
 * outcome, while Frames turns seconds into frame counts for the 3 s lines.
 */
#include "plimora/world/LifeGuardNPCTalkInteraction.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/Canvas.h"
#include "plimora/session/SessionManager.h"
#include "plimora/ui/UIBuild.h"
#include "plimora/world/TalkTesting.h"

namespace Plimora {
namespace {

class LifeGuardNPCTalkInteractionTest : public Testing::TalkTest {
 protected:
  void TearDown() override {
    // The mission report goes nowhere here; it ends before the test does.
    engine.FramesUntilInRealTime([] { return Engine::WebRequest::TEST_InFlight() == 0; });
    TalkTest::TearDown();
  }
  // The guard as its scene places it: a bubble over it, a help button, a mission of the place.
  LifeGuardNPCTalkInteraction* PlaceGuard() {
    Engine::GameObject* npc = Engine::GameObject::Create("LifeGuard");
    // Stays inactive until every field is set, because Awake reads the bubble and the button.
    npc->SetActive(false);
    Engine::GameObject* talk = Engine::GameObject::Create("NPCTalkSimple", npc->transform());
    talk->AddComponent<Engine::Canvas>()->SetRenderMode(Engine::RenderMode::WorldSpace);
    bubble = talk->AddComponent<NPCTalkSimpleUI>();
    bubble->_talkingObject = Engine::GameObject::Create("Talking", talk->transform());
    bubble->_talkText = UI::UIBuild::MakeLabel("Text", bubble->_talkingObject->transform(), "", {300, 100});
    bubble->_talkingObject->SetActive(false);
    auto* guard = npc->AddComponent<LifeGuardNPCTalkInteraction>();
    // With a scene object already given, Awake does not load the talk blueprint.
    guard->_npcTalkSceneObject = talk;
    guard->helpButton = UI::UIBuild::MakeButton("Help", talk->transform(), "?", {100, 100}, {0, 0});
    // One talk of two lines: the random draw has a single choice, so the order of lines is known.
    guard->_talks = {{{"물놀이는 안전하게!", "준비운동 했나요?"}}};
    mission = npc->AddComponent<MissionInteraction>();
    mission->dailyCode = 801;
    npc->SetActive(true);
    return guard;
  }
  bool Says(const std::string& line) const { return bubble->IsTalking() && bubble->TalkText() == line; }
  static int Frames(double seconds) { return static_cast<int>(seconds / kFrame + 0.5); }

  NPCTalkSimpleUI* bubble = nullptr;
  MissionInteraction* mission = nullptr;
};

TEST_F(LifeGuardNPCTalkInteractionTest, HelpTalksLineByLineAndAPressAgainStartsOverAndLeavingEndsIt) {
  LifeGuardNPCTalkInteraction* guard = PlaceGuard();
  EXPECT_FALSE(Shown(guard->helpButton.get())) << "hidden until the player comes";
  guard->OnStartInteraction();
  ASSERT_TRUE(Shown(guard->helpButton.get()));
  EXPECT_FALSE(bubble->IsTalking()) << "no talk before a press";

  // Must exist before the press, because the request is logged during it.
  Engine::LogCapture requests;
  guard->helpButton->onClick.Invoke();
  EXPECT_TRUE(Says("물놀이는 안전하게!"));
  EXPECT_TRUE(requests.Contains(Engine::LogType::Log, "Request Mission Seq No : 801"))
      << "the place's mission is reported";
  // Stops two frames short of 3 s, when the first line must still stand.
  engine.Frames(Frames(3.0) - 2);
  EXPECT_TRUE(Says("물놀이는 안전하게!"));
  ASSERT_TRUE(engine.FramesUntil([&] { return Says("준비운동 했나요?"); }, 5)) << "the next line after 3 s";

  guard->helpButton->onClick.Invoke();
  EXPECT_TRUE(Says("물놀이는 안전하게!")) << "a new talk from its first line";
  // Half of a line's time, so the player leaves with a timer still pending.
  engine.Frames(Frames(1.5));
  guard->OnFinshInteraction();
  EXPECT_FALSE(Shown(guard->helpButton.get()));
  EXPECT_FALSE(bubble->IsTalking());
  // That timer runs out about 1.5 s into this wait, and must not bring up the second line.
  engine.Frames(Frames(4.0));
  EXPECT_FALSE(bubble->IsTalking()) << "the ended talk does not come back";
}

TEST_F(LifeGuardNPCTalkInteractionTest, AVisitorGetsNoHelpButton) {
  // Set before the guard is placed, since Awake already checks access and skips the button's
  // listener.
  SessionManager::Instance()->SetMode(SessionManager::SessionMode::Guest);
  LifeGuardNPCTalkInteraction* guard = PlaceGuard();
  guard->OnStartInteraction();
  EXPECT_FALSE(Shown(guard->helpButton.get()));
  // Called directly to show that Talk refuses by itself, not just because the button is hidden.
  guard->Talk();
  EXPECT_FALSE(bubble->IsTalking());
  EXPECT_FALSE(mission->IsDone());
  // The mode sits on the shared session manager, so it is put back.
  SessionManager::Instance()->SetMode(SessionManager::SessionMode::Single);
}

}  // namespace
}  // namespace Plimora
