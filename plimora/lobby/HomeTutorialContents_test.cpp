/*
 * Plays the home part of the tutorial against a real home, editor and button row, and checks what
 * the user sees at each step. Most tests set the home's progress by hand, enter a fresh home and
 * expect the content that belongs to that number: 0 for furniture, 1 for the avatar, 2 for the way
 * out. The last test sets no progress and lets each content lead to the next, from the first town
 * talk to the closing one.
 */
#include <gtest/gtest.h>

#include "engine/ui/UIDriver.h"
#include "plimora/avatar/AvatarDecorateEditUI.h"
#include "plimora/companions/NPCDialogUI.h"
#include "plimora/editing/FurnitureEditor.h"
#include "plimora/editing/HomeDecorateEditUI.h"
#include "plimora/editing/HomeEditPropsController.h"
#include "plimora/editing/HomeExit.h"
#include "plimora/editing/HomeTesting.h"
#include "plimora/editing/TrendItemCategoryCodes.h"
#include "plimora/lobby/AvatarEditTutorialContent.h"
#include "plimora/lobby/FurnitureEditTutorialContent.h"
#include "plimora/lobby/GoTownTutorialContent.h"
#include "plimora/lobby/NimbiGuideTutorialContent.h"
#include "plimora/floorplan/DwellprintManager.h"
#include "plimora/lobby/CharacterTutorialContent.h"
#include "plimora/lobby/DwellprintTutorialContent.h"
#include "plimora/lobby/TutorialBlueprints.h"
#include "plimora/lobby/TutorialTesting.h"
#include "plimora/lobby/TutorialManager.h"
#include "plimora/space/XRSpaceStructure.h"
#include "plimora/ui/HomeInteractionBtnGroup.h"
#include "plimora/ui/PanelBlueprints.h"
#include "plimora/world/InteractionModule.h"
#include "plimora/world/MirrorInteraction.h"

namespace Plimora {
namespace {

// Looks at the object holding the text, since a hint is shown and hidden together with its parent.
// It reads that object's own flag, not whether its ancestors are active.
bool Shown(const Engine::Ref<Engine::Text>& text) { return text->transform()->parent()->gameObject()->activeSelf(); }

class HomeTutorialContentsTest : public Testing::HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    // The templates are registered before the manager is first used, because the contents are made
    // from them.
    UI::PanelBlueprints::Register();
    TutorialBlueprints::Register();
    manager = TutorialManager::Instance();
    engine.Frames(1);
  }
  void TearDown() override {
    // Talks still open are ended while the engine and the home exist, so this comes before the
    // base teardown.
    Testing::EndOpenTalks(engine);
    HomeTest::TearDown();
  }
  // The fresh home entered while the tutorial runs at that home progress.
  HomeManager* EnterAt(int homeProgress) {
    // All of this must be set before entering, as the home's load reads the progress to choose the
    // content.
    manager->SetTutorialStarted(true);
    manager->SetProgress("MiboHome", homeProgress);
    manager->SetProgress("MiboTown", 2);
    return EnterFreshSingleHome();
  }
  template <class T>
  T* Live() const {
    // Null both when no content runs and when another type does, so a check against null also
    // proves which content is live.
    return dynamic_cast<T*>(manager->CurrentTutorialContent());
  }
  // A mirror standing in the home, as a placed mirror's template carries it.
  static MirrorInteraction* PlaceMirror(HomeManager* home, Engine::GameObject* on = nullptr) {
    // Without a target a new object is made in the home's space; with one, that piece of furniture
    // becomes the mirror.
    if (!on) {
      on = Engine::GameObject::Create("Mirror", home->XRSpaceStructure()->transform());
      on->transform()->SetPosition({1, 0, 2});
    }
    return on->AddComponent<MirrorInteraction>();
  }
  // Picking has no flag of its own here; it is read from the pause state of the player's
  // interaction module.
  bool Picking() const { return !Client::Instance()->Player()->interactionModule->isPaused(); }
  // Runs until the content asks the user to open the editor.
  void WaitForEditorHint(FurnitureEditTutorialContent* content) {
    // The hint follows the 3 s congratulation, so it takes many frames and not just one.
    EXPECT_TRUE(engine.FramesUntil([content] { return Shown(content->_startEditHome); }));
  }

  TutorialManager* manager = nullptr;
  Testing::TalkDriver talks{engine};
};

// Walks the long way, with no mirror at first, so that both outcomes of the confirm check are
// seen.
TEST_F(HomeTutorialContentsTest, TheFurnitureContentLeadsThroughTheMirrorToTheSaveAndOnToTheAvatar) {
  HomeManager* home = EnterAt(0);
  auto* content = Live<FurnitureEditTutorialContent>();
  ASSERT_NE(content, nullptr);
  EXPECT_TRUE(Shown(content->_successDwellprint));
  EXPECT_TRUE(content->_touchblockObj->activeSelf()) << "the controls stay off for the congratulation";
  EXPECT_FALSE(UI::HomeInteractionBtnGroup::Instance()->ExitButton()->gameObject()->activeSelf());
  EXPECT_FALSE(Picking());
  WaitForEditorHint(content);
  EXPECT_FALSE(Shown(content->_successDwellprint));
  EXPECT_FALSE(content->_touchblockObj->activeSelf());

  // Opening the editor fires edit start, which swaps the hint, selects the mirror category and
  // runs the first mirror check.
  FurnitureEditor* editor = StartSession();
  EXPECT_FALSE(Shown(content->_startEditHome));
  EXPECT_EQ(editor->EditUI()->CurrentCategoryType(), TrendItemCategoryCodes::Mirror);
  ASSERT_TRUE(Shown(content->_mirrorEdit));
  EXPECT_EQ(content->_mirrorEdit->text(), "거울을 배치해주세요! 거울을 배치하면 내 아바타 꾸미기를 할 수 있어요!");
  // A TV stand will do: the waiting hint asks whether the editor holds a piece, not which one.
  editor->CreateFurnitureAndMove(Item("TVStand"), nullptr);
  ASSERT_NE(editor->TargetObject(), nullptr);
  // The hint's task polls its condition, so it needs a frame to notice the piece.
  engine.Frames(1);
  EXPECT_EQ(content->_mirrorEdit->text(), "체크 버튼을 선택해서 거울을 배치해주세요!");

  Engine::Button* confirm = editor->EditUI()->ControllerUI()->ConfirmButton();
  // Kept before the confirm, because the editor may let go of its target then; the object itself
  // must survive to become the mirror below.
  const Engine::Ref<Engine::GameObject> stand(editor->TargetObject()->gameObject());
  confirm->onClick.Invoke();  // confirmed without a mirror: the hint again
  EXPECT_TRUE(Shown(content->_mirrorEdit));
  EXPECT_FALSE(Shown(content->_saveDwellprint));
  ASSERT_TRUE(stand);
  // Turns the stand just placed into a mirror, so the same button now leads to the save step.
  PlaceMirror(home, stand.get());
  confirm->onClick.Invoke();
  EXPECT_FALSE(Shown(content->_mirrorEdit));
  EXPECT_TRUE(Shown(content->_saveDwellprint));

  editor->Save();
  EXPECT_EQ(manager->Progress("MiboHome"), 1);
  EXPECT_NE(Live<AvatarEditTutorialContent>(), nullptr) << "the avatar content starts at once";

  // Put back to 0 by hand so that a leftover save listener would show itself by moving the
  // progress to 1 again.
  manager->SetProgress("MiboHome", 0);
  StartSession();
  editor->Save();
  EXPECT_EQ(manager->Progress("MiboHome"), 0) << "a later save in the same visit leaves the tutorial alone";
}

TEST_F(HomeTutorialContentsTest, AHomeThatHoldsAMirrorGoesStraightToTheSaveHint) {
  HomeManager* home = EnterAt(0);
  // Placed before the editor opens, so the check made at edit start already finds it and the
  // mirror hint never appears.
  PlaceMirror(home);
  auto* content = Live<FurnitureEditTutorialContent>();
  ASSERT_NE(content, nullptr);
  WaitForEditorHint(content);
  StartSession();
  EXPECT_FALSE(Shown(content->_mirrorEdit));
  EXPECT_TRUE(Shown(content->_saveDwellprint));
}

// Goes from the two talks to the arrow, then through the avatar panel to its save, which must
// bring the next content.
TEST_F(HomeTutorialContentsTest, TheAvatarContentPointsAtTheMirrorAndEndsWithTheAvatarsSave) {
  HomeManager* home = EnterAt(1);
  MirrorInteraction* mirror = PlaceMirror(home);
  auto* content = Live<AvatarEditTutorialContent>();
  ASSERT_NE(content, nullptr);
  Engine::GameObject* overlay = Client::Instance()->MainCanvas()->transform()->GetChild(0)->gameObject();
  EXPECT_FALSE(overlay->activeSelf()) << "the overlay's first parts are hidden";
  EXPECT_EQ(talks.TapThroughTalk(), 2) << "two talks of a line each, one after the other";
  ASSERT_TRUE(engine.FramesUntil([content] { return Shown(content->_avatarText); }));
  ASSERT_NE(content->MirrorArrow(), nullptr);
  EXPECT_EQ(content->MirrorArrow()->transform()->parent(), content->transform());
  // The arrow is expected one unit below the mirror's own position, within a millimetre.
  const Engine::Vector3 below = mirror->transform()->position() - Engine::Vector3{0, 1, 0};
  EXPECT_LT(Engine::Vector3::Distance(content->MirrorArrow()->transform()->position(), below), 0.001f);
  EXPECT_TRUE(Picking());

  UI::HomeInteractionBtnGroup* row = UI::HomeInteractionBtnGroup::Instance();
  // Asks for the button on purpose: the content has to hide it again by the next frame.
  row->ShowHomeEditBtn();
  engine.Frames(1);
  EXPECT_FALSE(row->HomeEditBtn()->activeSelf()) << "the home-edit button stays hidden";

  row->ShowAvatarBtn();  // as standing before the mirror shows it
  engine.Frames(1);
  ASSERT_TRUE(Engine::UIDriver::Click(row->AvatarEditBtn()->Btn()->gameObject()));
  AvatarAndPetDecorateEditUIPanel* panel = content->DecoratePanel();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->gameObject()->activeInHierarchy());
  EXPECT_EQ(content->_avatarText->text(), "네가 원하는 모습으로 마음껏 꾸며봐~");
  AvatarDecorateEditUI* editor = panel->GetAvatarDecorateEditUI();
  // With the close button and the switch hidden, saving is the way forward; both must be back once
  // the save is done.
  EXPECT_FALSE(editor->CloseButton()->gameObject()->activeSelf());
  EXPECT_FALSE(panel->switchToggleGroup->gameObject()->activeSelf());

  ASSERT_TRUE(Engine::UIDriver::Click(editor->_saveButton->gameObject()));
  EXPECT_TRUE(editor->CloseButton()->gameObject()->activeSelf());
  EXPECT_TRUE(panel->switchToggleGroup->gameObject()->activeSelf());
  // The save moves the home from 1 to 2, which starts the exit content without entering the home
  // again.
  EXPECT_EQ(manager->Progress("MiboHome"), 2);
  EXPECT_NE(Live<GoTownTutorialContent>(), nullptr);
}

TEST_F(HomeTutorialContentsTest, TheExitContentPointsAtEveryExitAndEndsWithAnySceneLoadBeforeTheTownCloses) {
  HomeManager* home = EnterAt(2);
  auto* content = Live<GoTownTutorialContent>();
  ASSERT_NE(content, nullptr);
  UI::HomeInteractionBtnGroup* row = UI::HomeInteractionBtnGroup::Instance();
  EXPECT_TRUE(row->ExitButton()->gameObject()->activeSelf());
  EXPECT_TRUE(Shown(content->_goTownText));
  // Picking stays off while the exit is pointed out and comes back when the content ends.
  EXPECT_FALSE(Picking());
  const std::vector<HomeExit*> exits = home->Exits();
  ASSERT_FALSE(exits.empty());
  // The arrows come late, since they wait for the home to be ready and one frame more. Until then
  // the content's canvas is its one child.
  EXPECT_TRUE(engine.FramesUntil([&] { return content->transform()->childCount() > 1; }));
  EXPECT_EQ(content->transform()->childCount(), 1 + static_cast<int>(exits.size()))
      << "its canvas and an arrow per exit";
  // Child 0 is the canvas, so child 1 is the arrow of the first exit.
  const Engine::Vector3 arrow = content->transform()->GetChild(1)->position();
  EXPECT_FLOAT_EQ(arrow.y, -1);
  EXPECT_FLOAT_EQ(arrow.x, exits[0]->transform()->position().x);

  // A reference that turns false when the content is destroyed, which is checked after the town
  // has loaded.
  Engine::Ref<GoTownTutorialContent> live = content;
  SceneChangeManager::Instance()->StartLoadSceneAsync("MiboTown", false, false).Forget();
  // No frame has run since the load was asked for, so the content must have ended inside that
  // call.
  EXPECT_FALSE(Shown(content->_goTownText)) << "ended as the load starts";
  EXPECT_TRUE(Picking());
  // Leaving the home does not count its progress up.
  EXPECT_EQ(manager->Progress("MiboHome"), 2);
  ASSERT_TRUE(engine.FramesUntil([] { return Engine::SceneManager::GetActiveScene().name() == "MiboTown"; }));
  engine.Frames(1);
  EXPECT_FALSE(live);
  EXPECT_NE(Live<NimbiGuideTutorialContent>(), nullptr) << "the town's load starts the closing content";
}

// The whole first visit: the practice skipped, the twin home made, the home decorated, the avatar
// dressed, out to the town, and a completion the backend refuses.
TEST_F(HomeTutorialContentsTest, TheChainRunsThroughAllSixContentsAndARefusedCompletionStillEndsIt) {
  // A fatal failure inside a helper only leaves that helper; this wrapper stops the test as well.
  ASSERT_NO_FATAL_FAILURE(SignInAndSettle());
  auto& user = Network::MiboNetworkManager::Instance().GetUserData();
  // The account must count as not finished, or the check near the end that the flag is still false
  // would prove nothing.
  user.SetUserTutorialCompleteYn(false);
  // The refusal is queued up front, ready for the completion call at the end of the chain.
  backend.Script("Account/SetUserTutorialComplete", Network::Reply::Envelope(500, "refused"));
  Engine::SceneManager::LoadScene("MiboTown");
  engine.Frames(1);
  manager->StartTutorial();
  manager->StartFirstTownTutorial();
  ASSERT_NE(Live<CharacterTutorialContent>(), nullptr);
  EXPECT_EQ(talks.TapThroughTalk(), 2);
  ASSERT_NO_FATAL_FAILURE(talks.Answer(true));  // skip the practice
  EXPECT_EQ(talks.TapThroughTalk(), 1);
  ASSERT_NE(Live<DwellprintTutorialContent>(), nullptr);
  // Fires the event the twin-home flow would send, so the test need not build a twin home.
  DwellprintManager::OnMoveToHomeStaticEvent.Invoke();

  // Enters without EnterAt, because the progress has to come from the chain itself.
  HomeManager* home = EnterFreshSingleHome();
  auto* furniture = Live<FurnitureEditTutorialContent>();
  ASSERT_NE(furniture, nullptr);
  // A mirror already in place lets the save follow at once; the longer way has its own test.
  PlaceMirror(home);
  WaitForEditorHint(furniture);
  StartSession()->Save();

  auto* avatar = Live<AvatarEditTutorialContent>();
  ASSERT_NE(avatar, nullptr);
  EXPECT_EQ(talks.TapThroughTalk(), 2);
  ASSERT_TRUE(engine.FramesUntil([avatar] { return Shown(avatar->_avatarText); }));
  UI::HomeInteractionBtnGroup* row = UI::HomeInteractionBtnGroup::Instance();
  row->ShowAvatarBtn();
  engine.Frames(1);
  ASSERT_TRUE(Engine::UIDriver::Click(row->AvatarEditBtn()->Btn()->gameObject()));
  AvatarDecorateEditUI* editor = avatar->DecoratePanel()->GetAvatarDecorateEditUI();
  ASSERT_TRUE(Engine::UIDriver::Click(editor->_saveButton->gameObject()));

  ASSERT_NE(Live<GoTownTutorialContent>(), nullptr);
  SceneChangeManager::Instance()->StartLoadSceneAsync("MiboTown", false, false).Forget();
  // The closing content appears only after the town has loaded, so this waits over frames.
  ASSERT_TRUE(engine.FramesUntil([this] { return Live<NimbiGuideTutorialContent>() != nullptr; }));
  EXPECT_EQ(talks.TapThroughTalk(), 2) << "the closing talk, no thanks";
  // The tutorial must end although the backend refused, or the user would be stuck in it.
  ASSERT_TRUE(engine.FramesUntil([this] { return !manager->IsTutorialStarted(); }));
  // The refused completion must not mark the account as finished.
  EXPECT_FALSE(user.userTutorialCompleteYn());
  // One frame for the ended content to be removed before the manager is asked for it.
  engine.Frames(1);
  EXPECT_EQ(manager->CurrentTutorialContent(), nullptr);
  EXPECT_EQ(manager->Progress("MiboTown"), 2);
  EXPECT_EQ(manager->Progress("MiboHome"), 2);
}

}  // namespace
}  // namespace Plimora
