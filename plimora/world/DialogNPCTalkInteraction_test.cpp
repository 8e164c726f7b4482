/*
 * Drives NPCs through the whole talk: the player's arrival, the button, the dialog boxes and the
 * leaving. PlaceNpc builds an NPC with its own talk object, while the last two tests let the
 * component make the registered one. Presses come as a click sent to the button's object, a direct
 * invoke of its event or a tap at a screen point, so both the listener and the hit on the screen
 * are covered. Frames are run in between because waking, animating, closing and destroying may
 * need them.
 */
#include "plimora/world/DialogNPCTalkInteraction.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIDriver.h"
#include "plimora/avatar/PlayerControlUI.h"
#include "plimora/companions/NPCDialogUI.h"
#include "plimora/ui/PlimoraUIDontDestoryPanelManager.h"
#include "plimora/ui/ScreenUIManager.h"
#include "plimora/world/TalkTesting.h"
#include "plimora/world/TownTalkAssets.h"

namespace Plimora {
namespace {

// Counts the two answers, so a test can tell that the right one ran, and ran once.
class AskingNpc : public DialogNPCTalkInteraction {
 public:
  void ConfirmAction() override { ++confirms; }
  void CancelAction() override { ++cancels; }
  int confirms = 0;
  int cancels = 0;
};

class DialogNPCTalkInteractionTest : public Testing::TalkTest {
 protected:
  // An NPC as its scene places it: the animator, the talk object with its button, the dialog.
  AskingNpc* PlaceNpc() {
    Engine::GameObject* npc = Engine::GameObject::Create("Photographer");
    // The NPC stays inactive until its fields are set. Awake runs on activation, and without a
    // talk object it would instantiate the blueprint instead of using the one made here.
    npc->SetActive(false);
    animator = Body(*npc);
    Engine::GameObject* talk = Engine::GameObject::Create("TalkCanvas", npc->transform());
    talk->AddComponent<Engine::Canvas>()->SetRenderMode(Engine::RenderMode::WorldSpace);
    UI::UIBuild::MakeButton("TalkButton", talk->transform(), "", {100, 100}, {0, 0});
    auto* talker = npc->AddComponent<AskingNpc>();
    talker->_npcTalkSceneObject = talk;
    talker->_npcAvatarAnimator = animator;
    talker->_talkContent = std::make_shared<DialogNPCTalkContents>();
    talker->_talkContent->npcName = "PhotoNPC";
    // One variant with two lines: the random draw has a single outcome, and the dialog has both a
    // line that leads on and a last one that asks.
    talker->_talkContent->talkContents.push_back({{"Say cheese!", "A photo?"}});
    // A button text gives the last line its answer buttons; left empty, the line would end with a
    // plain box and ConfirmAction and CancelAction would not be reached.
    talker->_talkContent->actionButtonText = "찍기";
    npc->SetActive(true);
    engine.Frames(1);
    return talker;
  }
  // Expects the first line's box to be up. The next box opens only after the first has closed, so
  // the wait of up to 60 frames spans the gap between them.
  void TapThroughTo(const char* lastLine) {
    ASSERT_NE(NPCDialogUI::Current(), nullptr);
    EXPECT_EQ(NPCDialogUI::Current()->NpcName(), "PhotoNPC");
    NPCDialogUI::Current()->OnClickPanel();
    ASSERT_TRUE(engine.FramesUntil([&] { return NPCDialogUI::Current() != nullptr; }, 60));
    EXPECT_EQ(NPCDialogUI::Current()->Content(), lastLine);
  }

  // Held apart from the NPC's own field, so the state can still be read after a test has set that
  // field to null.
  Engine::Animator* animator = nullptr;
};

TEST_F(DialogNPCTalkInteractionTest, TalkGoesToTheTownRowWhenThereIsOneElseToTheStripAndLeavingTakesItBack) {
  // The row is destroyed at the end of the first pass, so the second finds none and the talk has
  // to go to the strip.
  for (const bool withRow : {true, false}) {
    SCOPED_TRACE(withRow ? "town row" : "action strip");
    TownInteractionBtnGroup* row = withRow ? MakeRow() : nullptr;
    AskingNpc* npc = PlaceNpc();
    EXPECT_FALSE(npc->_npcTalkSceneObject->activeSelf()) << "hidden until the player comes";
    EXPECT_EQ(Strip()->Item("Talk"), nullptr);

    npc->OnStartInteraction();
    engine.Frames(2);
    EXPECT_TRUE(npc->_npcTalkSceneObject->activeSelf());
    EXPECT_TRUE(InState(animator, "Shake_Hand"));
    UI::ActionUIButton* talk = withRow ? row->InteractionButton() : Strip()->Item("Talk");
    ASSERT_TRUE(Shown(talk));
    EXPECT_EQ(IconName(talk), "TalkIcon");
    // Both sides agree in either pass: with a row, true matches a strip without the item; without
    // one, false matches an item that is there.
    EXPECT_EQ(withRow, Strip()->Item("Talk") == nullptr) << "one place for the button";

    ASSERT_TRUE(Engine::UIDriver::Click(talk->gameObject()));
    EXPECT_EQ(NPCDialogUI::Current()->Content(), "Say cheese!");
    TapThroughTo("A photo?");
    NPCDialogUI::Current()->OnClickConfirmBtn();
    EXPECT_EQ(npc->confirms, 1);
    EXPECT_EQ(npc->cancels, 0);
    // The answer is counted at the click, but the box closes later; leaving is tested only after
    // it has gone.
    ASSERT_TRUE(engine.FramesUntil([] { return NPCDialogUI::Current() == nullptr; }, 60));

    npc->OnFinshInteraction();
    engine.Frames(2);
    EXPECT_FALSE(npc->_npcTalkSceneObject->activeSelf());
    EXPECT_TRUE(InState(animator, "Wave")) << "back to the state the player found it in";
    if (withRow) {
      EXPECT_FALSE(Shown(row->InteractionButton()));
      Engine::Destroy(row->gameObject());
    } else {
      EXPECT_EQ(Strip()->Item("Talk"), nullptr);
    }
    Engine::Destroy(npc->gameObject());
    engine.Frames(1);
  }
}

// The client makes the overlay on the scene's own canvas, which comes after the scene's objects have
// woken: an NPC asking for the strip as it woke was refused (and warned) on every town load.
TEST_F(DialogNPCTalkInteractionTest, AnNpcAsksForTheStripOnlyWhenItOffersItsTalk) {
  // Takes the panel manager down before the load, so that the NPC cannot find a strip already made
  // for the fixture.
  UI::PlimoraUIDontDestoryPanelManager::DestroyInstance();
  engine.Frames(1);
  // Capturing starts before the scene is built, so a warning raised while the NPC wakes is
  // counted.
  Engine::LogCapture log;
  AskingNpc* npc = nullptr;
  Load("NpcTown", [&] {
    Engine::GameObject* object = Engine::GameObject::Create("Photographer");
    object->SetActive(false);
    Body(*object);
    npc = object->AddComponent<AskingNpc>();
    npc->_talkContent = std::make_shared<DialogNPCTalkContents>();
    npc->_talkContent->talkContents.push_back({{"Say cheese!"}});
    object->SetActive(true);
  });
  // Checked before the interaction starts: from then on the NPC is meant to ask for the strip.
  EXPECT_EQ(log.Count(Engine::LogType::Warning), 0) << "nothing is asked of the overlay while the scene builds";
  npc->OnStartInteraction();
  engine.Frames(2);
  auto* overlay = ui().FindUI<UI::ScreenUIManager>();
  ASSERT_NE(overlay, nullptr) << "made on the scene's canvas once the talk is offered";
  EXPECT_TRUE(Shown(overlay->GetOrAddDynamicUIPanel<UI::ActionUI>(UI::ActionUI::kBlueprintPath)->Item("Talk")));
  npc->OnFinshInteraction();
  engine.Frames(2);
  EXPECT_EQ(overlay->GetOrAddDynamicUIPanel<UI::ActionUI>(UI::ActionUI::kBlueprintPath)->Item("Talk"), nullptr);
}

TEST_F(DialogNPCTalkInteractionTest, TheButtonOverTheNpcPlaysTheDialogOnlyWhileTheNpcIsEnabled) {
  PlayerControlUI* joystick = Client::Instance()->PlayerControlUI();
  ASSERT_NE(joystick, nullptr);
  AskingNpc* npc = PlaceNpc();
  npc->OnStartInteraction();
  ASSERT_NE(npc->TalkButton(), nullptr);
  // Invoking the event runs its listeners without any hit test, so this checks just what OnEnable
  // attached.
  npc->TalkButton()->onClick.Invoke();
  EXPECT_FALSE(joystick->IsHandleActivated()) << "no walking away while the NPC talks";
  TapThroughTo("A photo?");
  // Closing the first box switches the joystick on and showing the second stops it again. This is
  // why ShowLine stops it for every line and not only for the first.
  EXPECT_FALSE(joystick->IsHandleActivated()) << "still talking between the lines";
  NPCDialogUI::Current()->OnClickCancelBtn();
  EXPECT_EQ(npc->cancels, 1);
  ASSERT_TRUE(engine.FramesUntil([] { return NPCDialogUI::Current() == nullptr; }, 60));
  engine.Frames(15);  // the box's close action
  EXPECT_TRUE(joystick->IsHandleActivated());

  npc->SetEnabled(false);
  // The event can still be invoked on a disabled NPC, but OnDisable has removed the listener, so
  // no box may open.
  npc->TalkButton()->onClick.Invoke();
  EXPECT_EQ(NPCDialogUI::Current(), nullptr);
  npc->SetEnabled(true);
  // The second enable must not add a second listener, which would start two plays from one click.
  npc->SetEnabled(true);
  npc->TalkButton()->onClick.Invoke();
  ASSERT_NE(NPCDialogUI::Current(), nullptr) << "enabled again, the button plays once more";
  EXPECT_EQ(NPCDialogUI::Current()->Content(), "Say cheese!");
}

TEST_F(DialogNPCTalkInteractionTest, WithoutAnimationNameOrAnimatorNothingIsPlayed) {
  for (const bool withAnimator : {true, false}) {
    SCOPED_TRACE(withAnimator ? "no name" : "no animator");
    AskingNpc* npc = PlaceNpc();
    if (withAnimator)
      npc->_npcAnimationsOnInteraction.clear();
    else
      npc->_npcAvatarAnimator = nullptr;
    npc->OnStartInteraction();
    engine.Frames(2);
    // The NPC stands in "Wave" before anyone comes, so finding it there during and after the
    // interaction shows that nothing was played.
    EXPECT_TRUE(InState(animator, "Wave"));
    npc->OnFinshInteraction();
    engine.Frames(2);
    EXPECT_TRUE(InState(animator, "Wave"));
    Engine::Destroy(npc->gameObject());
    engine.Frames(1);
  }
}

TEST_F(DialogNPCTalkInteractionTest, AnNpcWithoutItsOwnTalkButtonGetsTheShippedOneAboveItsHead) {
  // Makes the talk blueprint available. This NPC has no talk object of its own, so Awake
  // instantiates the blueprint, and without the registration TalkButton would have nothing to
  // find.
  TownTalkAssets::Register();
  Engine::GameObject* object = Engine::GameObject::Create("Guide");
  object->SetActive(false);
  auto* npc = object->AddComponent<DialogNPCTalkInteraction>();
  npc->_talkContent = std::make_shared<DialogNPCTalkContents>();
  npc->_talkContent->talkContents.push_back({{"Welcome!"}});
  object->SetActive(true);
  ASSERT_NE(npc->_npcTalkSceneObject.get(), nullptr);
  EXPECT_EQ(npc->_npcTalkSceneObject->transform()->parent(), object->transform());
  // The tap test below relies on this height of 2.5 when it places its NPC.
  EXPECT_EQ(npc->_npcTalkSceneObject->transform()->localPosition(), Engine::Vector3(0, 2.5f, 0));
  EXPECT_FALSE(npc->_npcTalkSceneObject->activeSelf());
  ASSERT_NE(npc->TalkButton(), nullptr);
  npc->OnStartInteraction();
  npc->TalkButton()->onClick.Invoke();
  ASSERT_NE(NPCDialogUI::Current(), nullptr);
  EXPECT_EQ(NPCDialogUI::Current()->Content(), "Welcome!");
}

// The shipped talk button is a world button: a tap on it through the main camera starts the talk.
TEST_F(DialogNPCTalkInteractionTest, ATapOnTheTalkButtonOverTheNpcStartsTheTalk) {
  TownTalkAssets::Register();
  ASSERT_NE(Client::Instance(), nullptr);
  engine.Frames(1);
  const Engine::Camera* eye = Engine::Camera::main();
  ASSERT_EQ(eye, Client::Instance()->CameraController()->camera()) << "the client's camera is the main one";
  Engine::GameObject* object = Engine::GameObject::Create("Guide");
  object->SetActive(false);
  // The button hangs 2.5 above the NPC, so the NPC goes 2.5 below a point 12 units straight ahead
  // of the camera. That brings the button near the middle of the view, where a tap can reach it.
  object->transform()->SetPosition(eye->transform()->position() + eye->transform()->forward() * 12 -
                                   Engine::Vector3(0, 2.5f, 0));
  // Turned to the visitor, as a clerk behind a counter stands.
  object->transform()->SetRotation(Engine::Quaternion::LookRotation(-eye->transform()->forward()));
  auto* npc = object->AddComponent<DialogNPCTalkInteraction>();
  npc->_talkContent = std::make_shared<DialogNPCTalkContents>();
  npc->_talkContent->talkContents.push_back({{"Welcome!"}});
  object->SetActive(true);
  npc->OnStartInteraction();
  engine.Frames(1);
  ASSERT_TRUE(npc->_npcTalkSceneObject->activeInHierarchy());
  // A canvas reads correctly when its forward points away from the viewer, the same way the camera
  // looks. A dot product above 0.999 allows about 2.5 degrees between the two, while a mirrored
  // button would give a value near -1.
  EXPECT_GT(Engine::Vector3::Dot(npc->TalkButton()->transform()->forward(), eye->transform()->forward()), 0.999f)
      << "the button reads straight, not mirrored";
  // The tap point is worked out from the button's real place in the world, so the test does not
  // depend on the screen's size.
  const Engine::Vector3 at = eye->WorldToScreenPoint(npc->TalkButton()->transform()->position());
  Engine::UIDriver::TapAt({at.x, at.y});
  ASSERT_NE(NPCDialogUI::Current(), nullptr);
  EXPECT_EQ(NPCDialogUI::Current()->Content(), "Welcome!");
}

}  // namespace
}  // namespace Plimora
