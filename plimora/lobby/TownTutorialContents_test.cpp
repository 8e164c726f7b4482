/*
 * Plays the three town contents of the first-visit tutorial from start to end: the movement
 * practice, the walk to the twin-home zone and the closing talk. StartTownContent picks one by
 * progress 0, 1 or 2, and the test then taps talks, answers the question, moves the player or
 * raises an event. The checks follow what a user would notice (guides, overlay parts, lines) along
 * with the progress that decides which content comes next. Contents and the mascot are held by
 * reference where a test must see that they are gone.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "plimora/avatar/CameraController.h"
#include "plimora/avatar/PlayerControlUI.h"
#include "plimora/floorplan/DwellprintManager.h"
#include "plimora/games/MissionInteraction.h"
#include "plimora/games/MissionSeqCode.h"
#include "plimora/games/MissionUIDataManager.h"
#include "plimora/lobby/CharacterTutorialContent.h"
#include "plimora/lobby/DwellprintTutorialContent.h"
#include "plimora/lobby/NimbiGuideTutorialContent.h"
#include "plimora/lobby/TutorialTesting.h"
#include "plimora/world/NPCTalkSimpleUI.h"

namespace Plimora {
namespace {

using State = CharacterTutorialContent::CharactertutorialState;

class TownTutorialContentsTest : public Testing::TutorialTest {
 protected:
  // The town at the progress, the tutorial running and that progress's content live.
  void StartTownContent(int progress) {
    // The order matters: the scene is loaded before the tutorial starts, and the progress is
    // written before StartFirstTownTutorial, which chooses the content by it.
    Engine::SceneManager::LoadScene("MiboTown");
    engine.Frames(1);
    manager->StartTutorial();
    manager->SetProgress("MiboTown", progress);
    manager->StartFirstTownTutorial();
    ASSERT_NE(manager->CurrentTutorialContent(), nullptr);
  }
  // The practice offered: the greeting tapped through and the question shown.
  CharacterTutorialContent* OfferPractice() {
    // A missing content is reported here without stopping the test, so callers check the returned
    // pointer themselves.
    StartTownContent(0);
    auto* content = Live<CharacterTutorialContent>();
    EXPECT_NE(content, nullptr);
    EXPECT_EQ(TapThroughTalk(), 2) << "the greeting's two lines";
    EXPECT_TRUE(Asks()) << "the practice question";
    return content;
  }
  bool ControlsOn(CharacterTutorialContent* content) const {
    // Camera and blocker are read together because SetControllerEnable switches them as a pair, in
    // opposite directions.
    return client->CameraController()->enabled() && !content->_touchblockObj->activeSelf();
  }
};

TEST_F(TownTutorialContentsTest, ThePracticeMovesThenJumpsWithinReachInThreeAxesAndHandsOnToTheTwinHome) {
  StartTownContent(0);
  auto* content = Live<CharacterTutorialContent>();
  ASSERT_NE(content, nullptr);
  EXPECT_FALSE(ControlsOn(content)) << "the controls stay off until the practice is chosen";
  EXPECT_FALSE(client->MainCanvas()->activeSelf());
  EXPECT_EQ(TapThroughTalk(), 2);
  ASSERT_NE(content->Nimbi(), nullptr);
  EXPECT_LT(Engine::Vector3::Distance(content->Nimbi()->transform()->position(),
                                      CharacterTutorialContent::kAppearPosition), 0.01f);
  Answer(false);  // cancel: the practice

  EXPECT_EQ(content->State(), State::Move);
  EXPECT_TRUE(ControlsOn(content));
  EXPECT_TRUE(client->PlayerControlUI()->JoyStickGuide()->activeSelf());
  EXPECT_TRUE(content->_moveText->transform()->parent()->gameObject()->activeSelf());
  auto* bubble = content->Nimbi()->GetComponentInChildren<NPCTalkSimpleUI>();
  ASSERT_NE(bubble, nullptr);
  EXPECT_EQ(bubble->TalkText(), "여기로 와님비!");

  const Engine::Vector3 move = content->_moveDistTransform->position();
  // The two positions bracket the reach: 1.6 to the side must not count and 1.4 must, so the limit
  // lies between them.
  PutPlayerAt(move + Engine::Vector3{1.6f, 0, 0});
  EXPECT_EQ(content->State(), State::Move) << "1.6 away is out of reach";
  PutPlayerAt(move + Engine::Vector3{1.4f, 0, 0});
  // Done also marks the pause between stages. The state stays there until the talk is tapped
  // through, and then the jump stage begins.
  EXPECT_EQ(content->State(), State::Done);
  EXPECT_FALSE(client->PlayerControlUI()->JoyStickGuide()->activeSelf());
  EXPECT_EQ(TapThroughTalk(), 1) << "the move talk";
  EXPECT_EQ(content->State(), State::Jump);
  EXPECT_TRUE(client->PlayerControlUI()->JumpGuide()->activeSelf());

  const Engine::Vector3 jump = content->_jumpDistTransform->position();
  // The player stands exactly under the target, 2 units lower. A distance measured on the ground
  // alone would be zero here and end the stage without a jump.
  PutPlayerAt({jump.x, jump.y - 2, jump.z});
  EXPECT_EQ(content->State(), State::Jump) << "standing under the raised target is not reaching it";
  PutPlayerAt(jump);
  EXPECT_EQ(content->State(), State::Done);
  // The reference is taken before the last talk, while the mascot still exists, and reads as empty
  // once the object is destroyed.
  Engine::Ref<Engine::GameObject> nimbi = content->Nimbi();
  EXPECT_EQ(TapThroughTalk(), 1) << "the jump talk";

  engine.Frames(1);
  EXPECT_FALSE(nimbi) << "the mascot goes";
  EXPECT_EQ(manager->Progress("MiboTown"), 1);
  EXPECT_NE(Live<DwellprintTutorialContent>(), nullptr) << "the next content starts at once";
}

TEST_F(TownTutorialContentsTest, ConfirmingTheQuestionOrTheSkipControlEndsWithoutAnyStage) {
  // Both ways out run in one test. OfferPractice loads the town again and sets the progress back
  // to 0, so the second pass does not depend on how the first one ended.
  for (const bool useSkipControl : {false, true}) {
    SCOPED_TRACE(useSkipControl ? "skip control" : "confirm answer");
    CharacterTutorialContent* content = OfferPractice();
    ASSERT_NE(content, nullptr);
    if (useSkipControl) {
      EXPECT_TRUE(Engine::UIDriver::Click(content->transform()->Find("Canvas/SkipButton")->gameObject()));
      engine.Frames(1);
    } else {
      Answer(true);
    }
    EXPECT_EQ(content->State(), State::Done);
    EXPECT_FALSE(client->PlayerControlUI()->JoyStickGuide()->activeSelf()) << "no move stage";
    // Skipping jumps straight to the last talk: one line is tapped, where the full practice has
    // one after the move and another after the jump.
    EXPECT_EQ(TapThroughTalk(), 1) << "only the jump talk";
    EXPECT_EQ(manager->Progress("MiboTown"), 1);
    EXPECT_NE(Live<DwellprintTutorialContent>(), nullptr);
    EXPECT_EQ(NPCDialogUI::Current(), nullptr) << "no line is left over";
  }
}

TEST_F(TownTutorialContentsTest, TheTwinHomeContentWalksToTheZoneAndEndsWhenTheFlowMovesTheUserHome) {
  StartTownContent(1);
  auto* content = Live<DwellprintTutorialContent>();
  ASSERT_NE(content, nullptr);
  DwellprintZone* zone = content->_tutorialZone.get();
  ASSERT_NE(zone, nullptr);
  EXPECT_TRUE(zone->gameObject()->activeInHierarchy());
  // The template calls DeActivateCol on the zone, while the running content needs the trigger
  // enabled so that the player can set it off.
  EXPECT_TRUE(zone->_triggerCol->enabled());
  EXPECT_FALSE(client->PlayerControlUI()->gameObject()->activeSelf()) << "no joystick meanwhile";
  const Engine::Vector3 walkedTo = content->_enterDwellprintArea->PlayerSettingTransform()->position();
  EXPECT_LT(Engine::Vector3::Distance(client->Player()->transform()->position(), walkedTo), 0.01f);

  // Raising the event directly ends the content without playing through the whole twin-home flow.
  DwellprintManager::OnMoveToHomeStaticEvent.Invoke();
  EXPECT_EQ(manager->Progress("MiboTown"), 2);
  EXPECT_FALSE(zone->_mole->IsAppear());
  EXPECT_TRUE(client->PlayerControlUI()->gameObject()->activeSelf()) << "the hide set is back";
  EXPECT_EQ(manager->CurrentTutorialContent(), content) << "the home's load starts the next one";

  // Putting the progress back to 1 makes a leftover listener visible: if the ended content still
  // reacted, the event would move it to 2 again.
  manager->SetProgress("MiboTown", 1);
  DwellprintManager::OnMoveToHomeStaticEvent.Invoke();
  EXPECT_EQ(manager->Progress("MiboTown"), 1) << "an ended content no longer listens";
}

TEST_F(TownTutorialContentsTest, TheClosingContentMarksTheAccountAndEndsTheTutorialAlsoWhenRefused) {
  const struct {
    int code;
    bool complete;
  } cases[] = {{200, true}, {500, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    ASSERT_NO_FATAL_FAILURE(SignInAndSettle());
    auto& user = Network::MiboNetworkManager::Instance().GetUserData();
    // The mark is cleared in each pass, so the value checked at the end comes from this pass's
    // answer.
    user.SetUserTutorialCompleteYn(false);
    // The answers are scripted before the content starts, because the content sends the completion
    // request while it runs.
    backend.Script("Account/SetUserTutorialComplete", Network::Reply::Envelope(c.code, "answer"));
    backend.Script("Mission/SetUserMissionV3", Network::Reply::Envelope(200, "ok"));
    // A fresh manager loads its missions in each pass, so mission state from the accepted case
    // does not carry into the refused one.
    MissionUIDataManager::CleanUpInstance();
    Await(MissionUIDataManager::Instance()->LoadMissionList());  // the dev backend's missions
    Engine::LogCapture log;
    StartTownContent(2);
    Engine::Ref<TutorialContent> content = Live<NimbiGuideTutorialContent>();
    ASSERT_TRUE(content);
    content->gameObject()->AddComponent<MissionInteraction>()->challengeCode =
        static_cast<std::int32_t>(MissionChallengeCode::COMPLETE_TUTORIAL);  // taken on the first frame

    // The closing talk has two lines and the thanks one, so 2 + 1 = 3 taps after code 200, and 2
    // after code 500.
    EXPECT_EQ(TapThroughTalk(), c.complete ? 3 : 2) << "the closing talk, and the thanks only when marked";
    EXPECT_EQ(backend.Requests("Account/SetUserTutorialComplete").size(), 1u);
    // The tutorial has to end in both cases; a refusal by the backend must not leave the user
    // stuck in it.
    ASSERT_TRUE(engine.FramesUntil([&] { return !manager->IsTutorialStarted(); }));
    engine.Frames(1);
    EXPECT_FALSE(content) << "the content goes";
    EXPECT_EQ(NPCDialogUI::Current(), nullptr);
    EXPECT_EQ(user.userTutorialCompleteYn(), c.complete);
    EXPECT_EQ(log.Contains(Engine::LogType::Warning, "사용자 튜토리얼 미션 실패!"), !c.complete);
    // Requests are settled before counting, otherwise a mission request still on its way could
    // pass for none in the refused case.
    SettleRequests();
    EXPECT_EQ(backend.Requests("Mission/SetUserMissionV3").size(), c.complete ? 1u : 0u);
    // Recorded requests are cleared so that the next pass counts its own; the expected single
    // completion request would otherwise become two.
    backend.ClearRecorded();
  }
  MissionUIDataManager::CleanUpInstance();
}

}  // namespace
}  // namespace Plimora
