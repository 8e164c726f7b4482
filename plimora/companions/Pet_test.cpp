/*
 * Runs a pet made from its template on an engine whose clock moves only when a test asks for
 * frames, and checks following, jumping, dressing, care prompts, animations and the changes for
 * decorating. The fixture registers blueprints and layers before it creates the pet and its owner.
 * Tests about following or prompts then bind the two with Init; the others work on the pet alone.
 * Each frame lasts 0.02 s, so waits in seconds are turned into frame counts.
 */
#include "plimora/companions/Pet.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/assets/Blueprints.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestEngine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "plimora/avatar/Player.h"
#include "plimora/companions/NPCDialogUI.h"
#include "plimora/companions/PetBlueprints.h"
#include "plimora/companions/PetTypes.h"
#include "plimora/companions/PetWearTesting.h"

namespace Plimora {
namespace {

constexpr int kPetFloorLayer = 8;
// Used only when no layer is called Water yet, so tests must look the layer up by name instead of
// using this number.
constexpr int kPetWaterLayer = 9;

// A terrier made from the pet template, and a bare owner at the origin.
class PetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PetBlueprints::Register();
    const std::string path = "Essentials/Blueprints/Pets/" + std::string(PetTypes::Name(7301));
    // SetUp runs before every test, so the path is registered only if it is not known yet.
    if (!Engine::Blueprints::IsRegistered(path)) Engine::Blueprints::Register(path, &Pet::BuildTemplate);
    ASSERT_TRUE(Engine::LayerMask::SetLayerName(kPetFloorLayer, "Floor"));
    if (Engine::LayerMask::NameToLayer("Water") < 0) {
      ASSERT_TRUE(Engine::LayerMask::SetLayerName(kPetWaterLayer, "Water"));
    }
    pet = PetManager::CreatePet(7301, nullptr);
    ASSERT_NE(pet, nullptr);
    owner = Engine::GameObject::Create("Player")->AddComponent<Player>();
  }
  Engine::Rigidbody* Body() const { return pet->GetComponent<Engine::Rigidbody>(); }
  Engine::Animator* PetAnimator() const { return pet->GetComponent<Engine::Animator>(); }
  // Runs frames of the test clock until the condition holds, for at most `seconds`.
  template <class Pred>
  bool RunUntil(Pred&& condition, double seconds) {
    // The condition is tested before each frame and once more after the last, so it may run many
    // times and must not change anything. A limit of 3 s allows about 150 frames.
    for (int i = 0; i < static_cast<int>(seconds / kFrame) && !condition(); ++i) engine.Frames(1);
    return condition();
  }
  void RunFor(double seconds) { engine.Frames(static_cast<int>(seconds / kFrame)); }
  static std::string ShownPrompt() { return NPCDialogUI::Current() ? NPCDialogUI::Current()->Content() : ""; }

  static constexpr double kFrame = 0.02;
  Engine::TestEngine engine{kFrame};
  Pet* pet = nullptr;
  Player* owner = nullptr;
};

TEST_F(PetTest, ThePetStandsWithinThreeUnitsAndFollowsBeyondAfterTheFramesMovement) {
  pet->Init(owner, PetData{});
  EXPECT_EQ(pet->transform()->position(), (Engine::Vector3{-3, 0.5f, -3})) << "placed beside the owner";
  // There is no floor in this test; a kinematic body keeps gravity from pulling the pet down while
  // its distance is checked.
  Body()->SetIsKinematic(true);
  struct Case {
    float distance;
    bool follows;
  };
  // The two distances lie just either side of the three-unit limit. The owner is at the origin, so
  // x alone is the distance.
  for (const Case& c : {Case{2.9f, false}, Case{3.1f, true}}) {
    SCOPED_TRACE(c.distance);
    pet->transform()->SetPosition({c.distance, 0, 0});
    engine.Frames(1);
    EXPECT_EQ(PetAnimator()->GetBool("Walk"), c.follows);
    const float now = pet->transform()->position().x;
    if (c.follows) {
      EXPECT_LT(now, c.distance) << "it walked towards the owner";
    } else {
      EXPECT_FLOAT_EQ(now, c.distance);
    }
  }

  // Far below the owner (fallen through the floor): put back at once, its fall stopped.
  Body()->SetIsKinematic(false);
  // One frame must bring the pet back to the owner's height and cancel the speed of -20. The bound
  // of -1 leaves room for the gravity of that single frame.
  pet->transform()->SetPosition({5, -12, 0});
  Body()->SetVelocity({0, -20, 0});
  engine.Frames(1);
  EXPECT_NEAR(pet->transform()->position().y, 0, 0.5f);
  EXPECT_GT(Body()->velocity().y, -1) << "its fall was stopped";

  // Following is switched off before the pet is moved to 8, far beyond three units, so only this
  // flag can hold it there.
  pet->SetShouldFollowPlayer(false);
  pet->transform()->SetPosition({8, 0, 0});
  Body()->SetIsKinematic(true);
  engine.Frames(3);
  EXPECT_FLOAT_EQ(pet->transform()->position().x, 8) << "a pet told to stay stays";
}

TEST_F(PetTest, AJumpIsOneKickThatOnlyFloorOrWaterEnds) {
  struct Case {
    const char* ground;
    int layer;
    bool lands;
  };
  // The wall case has to stay last: its jump never ends, and a pet still jumping ignores the next
  // Jump.
  for (const Case& c : {Case{"Floor", Engine::LayerMask::NameToLayer("Floor"), true},
                        Case{"Water", Engine::LayerMask::NameToLayer("Water"), true}, Case{"a wall's top", 0, false}}) {
    SCOPED_TRACE(c.ground);
    Engine::GameObject* ground = Engine::GameObject::Create("Ground");
    ground->SetLayer(c.layer);
    // The box is one unit high, so its top lies at y 0, just under the pet's start at 0.01.
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<Engine::BoxCollider>()->SetSize({20, 1, 20});
    pet->transform()->SetPosition({0, 0.01f, 0});
    // The same pet serves all cases, so the speed left from the previous one is cleared before it
    // settles for five frames.
    Body()->SetVelocity(Engine::Vector3::zero());
    engine.Frames(5);

    pet->Jump();
    ASSERT_TRUE(pet->IsJumping());
    engine.Frames(1);
    const float rising = Body()->velocity().y;
    EXPECT_GT(rising, 5);
    pet->Jump();
    engine.Frames(1);
    // Gravity alone has to lower the speed here; a second kick would raise it again.
    EXPECT_LT(Body()->velocity().y, rising) << "a second jump in the air adds nothing";
    // On the wall's top the whole 3 s pass without an end to the jump, although the pet has come
    // down.
    EXPECT_EQ(RunUntil([&] { return !pet->IsJumping(); }, 3), c.lands);
    EXPECT_LT(pet->transform()->position().y, 0.5f) << "it came down again";
    // Removed at once, so that the next case does not start with two grounds.
    Engine::DestroyImmediate(ground);
  }
}

TEST_F(PetTest, DecorationsComeFromTheTableAndTheShoesDressEveryPaw) {
  // The ids stand in the order necklace, cap, cloth, shoes.
  pet->ApplyChanges({2101, 2201, 2301, 2401});
  Testing::ExpectPetWearing(*pet, true);

  // Another cap replaces the first; an item without a model and 0 leave their slots empty.
  pet->ApplyChanges({2102, 2202, 777, 0});
  // Counted without running a frame, so the old cap must already be gone when ApplyChanges
  // returns.
  EXPECT_EQ(pet->_capRoot->childCount(), 1);
  EXPECT_EQ(pet->_clothRoot->childCount(), 0);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Testing::PetPaw(*pet, i).first->childCount(), 0);
  // The pet keeps the ids as they were given, even 777, which put no model on it.
  EXPECT_EQ(pet->Decoration(), (PetDecorationInfo{2102, 2202, 777, 0}));
}

TEST_F(PetTest, ACarePromptWaitsForAHugToEndAndTheNextComesLater) {
  NPCDialogUI::RegisterTemplate();
  pet->Init(owner, PetData{});
  Body()->SetIsKinematic(true);
  // Stops one second before the hug prompt is due. The hug starts there, and 1.5 s later the
  // prompt is half a second late but still held back.
  RunFor(Pet::INTERACTION_HUG - 1);
  pet->Hug();
  ASSERT_TRUE(pet->IsInteracting());
  RunFor(1.5);
  EXPECT_EQ(NPCDialogUI::Current(), nullptr) << "not during the hug";
  ASSERT_TRUE(RunUntil([] { return NPCDialogUI::Current() != nullptr; }, 3));
  EXPECT_FALSE(pet->IsInteracting()) << "right after the hug's end";
  EXPECT_EQ(NPCDialogUI::Current()->NpcName(), "PetNPC");
  EXPECT_EQ(NPCDialogUI::Current()->Content(), "안아주세요!");
  EXPECT_EQ(NPCDialogUI::Current()->ConfirmText(), "안아주러 가기");
  EXPECT_EQ(NPCDialogUI::Current()->CancelText(), "다음에");

  // A pause held by an open screen holds the feed prompt back, one resume too many does no harm.
  pet->PauseInteraction();
  // Runs well past the time of the feed prompt while the pause is held, so the prompt is already
  // due and shows one frame after the resume.
  RunFor(Pet::INTERACTION_FEED - Pet::INTERACTION_HUG + 10);
  EXPECT_EQ(ShownPrompt(), "안아주세요!");
  pet->ResumeInteraction();
  pet->ResumeInteraction();
  // If the count fell to -1, the next pause would only bring it back to zero and hold nothing.
  EXPECT_EQ(pet->PauseCount(), 0) << "never below zero";
  engine.Frames(1);
  EXPECT_EQ(ShownPrompt(), "배고파요... 밥 주세요~");
  EXPECT_EQ(NPCDialogUI::Current()->ConfirmText(), "밥주러 가기");
}

TEST_F(PetTest, AnimatorStatesAndTheHugAreRaisedForTheSessionCopy) {
  std::vector<std::string> states;
  int hugs = 0;
  pet->OnFinishSetAnimatorStateEvent.Add([&](const std::string& name) { states.push_back(name); });
  pet->OnStartHugEvent.Add([&] { ++hugs; });
  pet->OnSetAnimatorState("sit");
  RunFor(0.5);
  EXPECT_TRUE(PetAnimator()->GetCurrentAnimatorStateInfo(0).IsName("sit"));
  EXPECT_EQ(pet->GetCurrentAnimationName(), "sit");
  pet->Hug();
  EXPECT_EQ(hugs, 1);
  engine.Frames(1);
  EXPECT_TRUE(pet->IsInteracting());
  EXPECT_EQ(pet->GetCurrentAnimationName(), "hug");
  EXPECT_TRUE(RunUntil([&] { return !pet->IsInteracting(); }, 3)) << "the hug's end event frees the pet";
  // The hug is announced through its own event, so only the state set by name is in the list.
  EXPECT_EQ(states, (std::vector<std::string>{"sit"}));
}

TEST_F(PetTest, TheChatsHintsPlayTheFirstClipTheTableKnowsAndAnIdleTriggerForEachUnknownOneBefore) {
  std::vector<std::string> relayed;
  pet->OnFinishSetAnimatorStateEvent.Add([&](const std::string& name) { relayed.push_back(name); });
  struct Case {
    std::vector<std::string> hints;
    std::vector<std::string> playable;  // the states one of which plays
    std::size_t idleTriggers;           // one per unknown hint before the match
  };
  // In the second case "nope" is unknown and raises one idle trigger, "happy" matches and plays
  // roll or shake, and "sit" is never reached.
  const Case cases[] = {
      {{"friendly"}, {"friendly"}, 0},
      {{"nope", "happy", "sit"}, {"roll", "shake"}, 1},  // the first known hint wins
      {{"Sit"}, {"Idle_01", "Idle_02"}, 1},              // the table's names are matched in lower case
      {{"x", "y"}, {"Idle_01", "Idle_02"}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hints.front());
    // Back to idle first, so a clip from the previous case cannot pass for this one's. The list is
    // cleared afterwards, so that only triggers from the hints count.
    pet->PlayIdleAni();
    RunFor(0.1);
    relayed.clear();
    pet->OnSetAnimatorState(c.hints);
    RunFor(0.1);
    const std::string now = pet->GetCurrentAnimationName();
    EXPECT_NE(std::find(c.playable.begin(), c.playable.end(), now), c.playable.end()) << now;
    // Where idle is also the expected clip, this count is what proves that the hints were handled.
    // A matched hint relays nothing.
    EXPECT_EQ(relayed.size(), c.idleTriggers);
    for (const std::string& idle : relayed) EXPECT_TRUE(idle == "Idle_01" || idle == "Idle_02") << idle;
  }
}

TEST_F(PetTest, TheDecorateChangesTakeTheirAnimationOrOneFrameAndSkipTheStateThePetIsIn) {
  struct Case {
    const char* name;
    bool appeared;
    bool appear;
    bool animated;
    int framesAtLeast;  // before the change completes
    int idles;          // the idle animation after the change
  };
  // A real change: the animation (or its end) runs and the pet faces forward.
  const int animatedFrames = static_cast<int>(Pet::kChangeAnimationSeconds / kFrame) - 1;
  // A change without animation still takes one frame, while a change to the state the pet is
  // already in takes none. Only the real changes that show the pet end with an idle animation.
  const Case cases[] = {
      {"hide, animated", true, false, true, animatedFrames, 0},
      {"hide at once", true, false, false, 1, 0},
      {"show, animated", false, true, true, animatedFrames, 1},
      {"show at once", false, true, false, 1, 1},
      {"hide a hidden pet", false, false, true, 0, 0},
      {"show a shown pet", true, true, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The state is forced, so no case depends on how the one before it ended.
    pet->petAppeared = c.appeared;
    // Turned sideways, so that facing forward afterwards is a visible result.
    pet->transform()->SetLocalEulerAngles({0, 90, 0});
    // Both counters run on through all cases, so only their growth is compared.
    const int idlesBefore = pet->IdlesPlayed();
    const int changesBefore = pet->DecorateChangesPlayed();
    Engine::Task<> change = c.appear ? pet->AppearAnimationForDecorate(c.animated)
                                     : pet->DisappearAnimationForDecorate(c.animated);
    int frames = 0;
    // The limit of 200 frames, 4 s, ends the loop if a change never completes. A skipped change is
    // complete before the first frame and leaves the count at 0.
    while (!change.IsCompleted() && frames < 200) {
      engine.Frames(1);
      ++frames;
    }
    ASSERT_TRUE(change.IsCompleted());
    EXPECT_GE(frames, c.framesAtLeast);
    EXPECT_LE(frames, c.framesAtLeast + 3);
    EXPECT_EQ(pet->petAppeared, c.appear);
    EXPECT_EQ(pet->IdlesPlayed() - idlesBefore, c.idles);
    // A minimum above zero also marks the cases in which a change really plays.
    EXPECT_EQ(pet->DecorateChangesPlayed() - changesBefore, c.framesAtLeast > 0 ? 1 : 0);
    if (c.framesAtLeast > 0) {
      EXPECT_NEAR(pet->transform()->localEulerAngles().y, 0, 1e-3f) << "it faces forward again";
    }
  }
}

}  // namespace
}  // namespace Plimora
