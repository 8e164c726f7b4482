/*
 * Loads a small home or media room scene holding the group's template, calls the show methods as
 * the home's objects would, and checks which buttons are active and where real clicks lead.
 * Session mode, tutorial, camera state and the stored controller layout are set through their own
 * managers, and a frame is run where the group has to react in its Update. Each test calls Home()
 * first, which fills the fixture's `group` and `decorate` pointers. Moves to another scene are
 * confirmed through the popup and followed until the target scene is active.
 */
#include "plimora/ui/HomeInteractionBtnGroup.h"

#include <gtest/gtest.h>

#include "engine/ui/UIDriver.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/TestTempFolder.h"
#include "plimora/avatar/AvatarAndPetDecorateEditUIPanel.h"
#include "plimora/avatar/ControllerManager.h"
#include "plimora/core/Client.h"
#include "plimora/core/SceneChangeManager.h"
#include "plimora/core/Utility.h"
#include "plimora/lobby/TutorialManager.h"
#include "plimora/session/SessionManager.h"
#include "plimora/social/FamilyCalendarUI.h"
#include "plimora/social/MemberManager.h"
#include "plimora/social/MemberManagerUI.h"
#include "plimora/social/SocialBlueprints.h"
#include "plimora/ui/PlimoraUICommonPopup.h"
#include "plimora/ui/UITesting.h"
#include "plimora/world/BedInteraction.h"
#include "plimora/world/BenchInteraction.h"

namespace Plimora::UI {
namespace {

using Mode = SessionManager::SessionMode;

// `group` and `decorate` are plain pointers into the loaded scene: a further Home() replaces them,
// and after a move to another scene they must not be used. The preferences live in a temporary
// folder of the fixture and are closed in TearDown, before the folder member is destroyed.
class HomeInteractionBtnGroupTest : public Testing::UISceneTest {
 protected:
  void SetUp() override {
    UISceneTest::SetUp();
    SocialBlueprints::Register();
    // A fatal failure here keeps the test body from running without a store.
    ASSERT_TRUE(Engine::PlayerPrefs::Open(folder.path()).ok());
    // Registered with empty builders, so that a confirmed move has scenes to load.
    for (const char* scene : {SceneChangeManager::kThroughScene, "MiboTown"})
      Engine::SceneManager::Register(scene, [](Engine::Scene) {});
  }
  void TearDown() override { Engine::PlayerPrefs::Close(); }

  // A home scene with the group on its canvas and the decorating panel found in place; `withClient`
  // brings the client root, whose camera decides whether home editing takes clicks.
  void Home(bool mediaRoom = false, bool withClient = true) {
    Load(mediaRoom ? "MediaRoom_Base" : "MiboHome", [&] {
      SceneCanvas("HomeCanvas", 0, [&](Engine::Transform* canvas) {
        decorate = PanelUnder<AvatarAndPetDecorateEditUIPanel>(canvas, "AvatarAndPetDecorateEditUIPanel", false);
        group = HomeInteractionBtnGroup::BuildTemplate(*Engine::GameObject::Create("HomeBtnGroup", canvas), mediaRoom);
      });
    });
    if (withClient) {
      Client::Instance()->CameraController()->ChangeCameraState(CameraController::CameraState::Quarter);
      SessionManager::Instance()->Empty();
    }
    // Gives the group a first frame, so tests see the state after its start and not the bare
    // template, where all row buttons are hidden.
    engine.Frames(1);
  }
  // Reads the part's own active flag only, so a button under an inactive parent still counts as
  // shown; a null part counts as hidden.
  static bool Shown(const Engine::Component* part) { return part && part->gameObject()->activeSelf(); }
  // Which of the avatar, home-edit, memo, gallery and calendar buttons show, as letters "AHMGC".
  std::string ContextShown() const {
    std::string out;
    if (Shown(group->_avatarBtn.get())) out += 'A';
    if (Shown(group->_homeEditBtn.get())) out += 'H';
    if (Shown(group->_memoBtn.get())) out += 'M';
    if (Shown(group->_galleryBtn.get())) out += 'G';
    if (Shown(group->_calendarBtn.get())) out += 'C';
    return out;
  }
  // As the user would: once the row has been laid out for the buttons just shown.
  bool Click(const Engine::Component* part) {
    engine.Frames(1);
    return Engine::UIDriver::Click(part->gameObject());
  }
  // The returned Ref turns false once the screen is destroyed, which is how the tests see that a
  // click closed it.
  static Engine::Ref<Engine::GameObject> OpenMemberScreen() {
    Engine::GameObject* screen = Engine::GameObject::Create("MemberManagerUI");
    screen->AddComponent<MemberManagerUI>();
    return screen;
  }
  // Null when no active popup is of the common kind; ConfirmMoveTo then reports false.
  static PlimoraUICommonPopup* OpenPopup() {
    for (const auto& popup : PlimoraUIManager::Instance().ActivePopups())
      if (auto* common = dynamic_cast<PlimoraUICommonPopup*>(popup.get())) return common;
    return nullptr;
  }
  // Confirms the move asked by the popup and runs frames until the target is the active scene.
  bool ConfirmMoveTo(const std::string& scene) {
    PlimoraUICommonPopup* popup = OpenPopup();
    if (!popup) return false;
    EXPECT_EQ(popup->content->text(), Utility::GetSceneKRName(scene) + "(으)로 이동하시겠습니까?");
    EXPECT_TRUE(Engine::UIDriver::Click(popup->confirmButton->gameObject()));
    // Gives up with false after 900 frames, so a move that never ends fails the test and does not
    // hang it.
    return engine.FramesUntil([&] { return Engine::SceneManager::GetActiveScene().name() == scene; }, 900);
  }

  Engine::TestTempFolder folder;
  HomeInteractionBtnGroup* group = nullptr;
  AvatarAndPetDecorateEditUIPanel* decorate = nullptr;
};

TEST_F(HomeInteractionBtnGroupTest, OneContextButtonAtATimeAndEachClickReachesItsTarget) {
  Home();
  EXPECT_EQ(ContextShown(), "H");
  EXPECT_TRUE(Shown(group->ExitButton()));
  EXPECT_EQ(HomeInteractionBtnGroup::Instance(), group);

  group->ShowAvatarBtn();
  EXPECT_EQ(ContextShown(), "A");
  // Opened just to be closed: the click has to destroy it before decorating appears.
  Engine::Ref<Engine::GameObject> members = OpenMemberScreen();
  ASSERT_TRUE(Click(group->_avatarBtn.get()));
  EXPECT_TRUE(Shown(decorate)) << "decorating opened";
  EXPECT_FALSE(members) << "the main screens closed first";

  group->ShowCalendarBtn();
  EXPECT_EQ(ContextShown(), "C");
  ASSERT_TRUE(Click(group->_calendarBtn.get()));
  auto calendars = LiveObjectsOfType<FamilyCalendarUI>();
  ASSERT_EQ(calendars.size(), 1u);
  // The button passes no icon, unlike a calendar object in the home, which hands itself over as
  // `prop` does below.
  EXPECT_EQ(calendars[0]->Icon(), nullptr);
  auto* prop = Engine::GameObject::Create("CalendarProp")->AddComponent<CalendarIcon>();
  group->ShowFamilyCalendarUI(prop);
  EXPECT_EQ(LiveObjectsOfType<FamilyCalendarUI>().back()->Icon(), prop);
  for (FamilyCalendarUI* calendar : LiveObjectsOfType<FamilyCalendarUI>()) calendar->OnClickCloseBtn();
  engine.Frames(1);

  int memos = 0, pictures = 0;
  group->ShowSpaceMemoBtn([&] { ++memos; });
  EXPECT_EQ(ContextShown(), "M");
  members = OpenMemberScreen();
  ASSERT_TRUE(Click(group->_memoBtn.get()));
  EXPECT_EQ(memos, 1);
  EXPECT_FALSE(members);
  // The empty action also replaces the counting one, so `memos` stays at 1 after the next click.
  group->ShowSpaceMemoBtn({});
  members = OpenMemberScreen();
  ASSERT_TRUE(Click(group->_memoBtn.get()));
  EXPECT_FALSE(members) << "an absent action only closes the main screens";
  EXPECT_EQ(memos, 1);

  // The amounts tell the outcomes apart: 1 if only the first action ran, 11 if both did, 10 if the
  // second replaced the first.
  group->ShowGalleryBtn([&] { ++pictures; });
  group->ShowGalleryBtn([&] { pictures += 10; });
  EXPECT_EQ(ContextShown(), "G");
  ASSERT_TRUE(Click(group->_galleryBtn.get()));
  EXPECT_EQ(pictures, 10) << "the last action is the only listener";

  // Hides the five context buttons and shows none of them in their place.
  group->ShowMediaBtn();
  EXPECT_EQ(ContextShown(), "");
  group->ShowHomeEditBtn();
  EXPECT_EQ(ContextShown(), "H");
}

TEST_F(HomeInteractionBtnGroupTest, SharedSessionsHideHomeEditingAndGuestsSeeNoContextButton) {
  struct Case {
    Mode mode;
    const char* calendar;
    const char* homeEdit;
  } cases[] = {{Mode::Single, "C", "H"}, {Mode::Guest, "", ""}, {Mode::Host, "C", ""}, {Mode::MultiSession, "C", ""}};
  Home();
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    // Home editing can only be shown in Single, so each case starts there with "H" and then
    // changes mode. Host, for example, goes from "H" to "" after the frame, to "C", to "M", and
    // stays at "M" when home editing is asked for again.
    SessionManager::Instance()->SetMode(Mode::Single);
    group->ShowHomeEditBtn();
    SessionManager::Instance()->SetMode(c.mode);
    // No show or hide call comes between the mode change and the check, so the frame alone has to
    // hide the button.
    engine.Frames(1);
    EXPECT_EQ(ContextShown(), c.homeEdit) << "a shared session hides home editing every frame";
    group->ShowCalendarBtn();
    EXPECT_EQ(ContextShown(), c.calendar);
    group->ShowSpaceMemoBtn({});
    EXPECT_EQ(ContextShown(), c.mode == Mode::Guest ? "" : "M");
    group->ShowHomeEditBtn();
    EXPECT_EQ(ContextShown(), c.mode == Mode::Single ? "H" : c.mode == Mode::Guest ? "" : "M")
        << "outside Single, showing home editing changes nothing";
  }
}

TEST_F(HomeInteractionBtnGroupTest, HomeEditingTakesClicksOnlyInTheQuarterView) {
  Home();
  CameraController* camera = Client::Instance()->CameraController();
  camera->ChangeCameraState(CameraController::CameraState::FirstPerson);
  // The group needs a frame after the camera change before the button's state can be checked.
  engine.Frames(1);
  EXPECT_FALSE(group->_homeEditBtn->Btn()->interactable());
  camera->ChangeCameraState(CameraController::CameraState::Quarter);
  engine.Frames(1);
  EXPECT_TRUE(group->_homeEditBtn->Btn()->interactable());
}

TEST_F(HomeInteractionBtnGroupTest, BedAndSitButtonsAreBoundToTheLastObjectAndKeptAwayDuringATutorial) {
  Home();
  auto* first = Engine::GameObject::Create("Bed1")->AddComponent<BedInteraction>();
  auto* second = Engine::GameObject::Create("Bed2")->AddComponent<BedInteraction>();
  auto* bench = Engine::GameObject::Create("Bench")->AddComponent<BenchInteraction>();
  engine.Frames(1);  // the furniture has started, as in a loaded home
  group->ShowBedInteractionBtn(first);
  // Binding the second bed has to drop the first, or one click would reach both.
  group->ShowBedInteractionBtn(second);
  group->ShowSitBtn(bench);
  ASSERT_TRUE(Click(group->_bedInteractionBtn.get()));
  EXPECT_FALSE(first->IsPlayerOnBed());
  EXPECT_TRUE(second->IsPlayerOnBed());
  EXPECT_FALSE(Shown(group->_bedInteractionBtn.get()));
  ASSERT_TRUE(Click(group->_sitInteracctionBtn.get()));
  EXPECT_TRUE(bench->IsPlayerSeated());
  EXPECT_FALSE(Shown(group->_sitInteracctionBtn.get()));

  group->ShowSitBtn(bench);
  group->DeactiveAllButtons();
  EXPECT_TRUE(Shown(group->_sitInteracctionBtn.get())) << "the sit button is not a context button";

  // Started before the scene is loaded, so the new group meets the tutorial from its first frame.
  TutorialManager::Instance()->StartTutorial();
  Home();
  // The earlier furniture belonged to the scene that Home() replaced, so new objects are needed.
  first = Engine::GameObject::Create("Bed1")->AddComponent<BedInteraction>();
  bench = Engine::GameObject::Create("Bench")->AddComponent<BenchInteraction>();
  EXPECT_FALSE(Shown(group->ExitButton())) << "no exit at the start of a tutorial";
  group->ShowBedInteractionBtn(first);
  group->ShowSitBtn(bench);
  EXPECT_FALSE(Shown(group->_bedInteractionBtn.get()));
  EXPECT_FALSE(Shown(group->_sitInteracctionBtn.get()));
}

// Compared with layout 0, the exit button rises by 134, 156 and 201 in layouts 1, 2 and 3, and
// only layout 3 has the narrow right padding. The order of the cases matters: 7 is unknown and
// comes after 3, so the exit button stays at 450 while the padding goes back to 443.
TEST_F(HomeInteractionBtnGroupTest, RowAndExitButtonFollowTheControllerLayout) {
  struct Case {
    int layout;
    int padding;
    float exitY;
  } cases[] = {{0, 443, 249}, {1, 443, 383}, {2, 443, 405}, {3, 166, 450}, {7, 443, 450}};
  Home();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout);
    // Stored before the refresh, which takes the layout from the preferences.
    Engine::PlayerPrefs::SetInt(ControllerManager::kControllerTypeKey, c.layout);
    group->RefreshButtonPosition();
    EXPECT_EQ(group->_interactionBtnRoot->padding().right, c.padding);
    const Engine::Vector2 exit = Engine::RectTransform::Of(group->ExitButton()->transform())->anchoredPosition();
    EXPECT_EQ(exit.y, c.exitY) << "an unknown layout leaves the last place";
    EXPECT_EQ(exit.x, -170);
  }
}

TEST_F(HomeInteractionBtnGroupTest, TheExitButtonAsksAndLeavesForTown) {
  Home();
  ASSERT_TRUE(Click(group->ExitButton()));
  EXPECT_TRUE(ConfirmMoveTo("MiboTown"));
  // Asked through the static check, because `group` now points to a destroyed object.
  EXPECT_TRUE(HomeInteractionBtnGroup::IsNull()) << "the group went with its scene";
}

TEST_F(HomeInteractionBtnGroupTest, TheMediaRoomKeepsHomeButtonsHiddenAndOffersTheWayHomeAndToTown) {
  Home(true);
  Engine::PlayerPrefs::SetInt(ControllerManager::kControllerTypeKey, 2);
  // Read before the refresh, as the test checks the shift: layout 2 lifts the way home by 156, as
  // much as it lifts the exit button from 249 to 405.
  const float baseY = Engine::RectTransform::Of(group->_gotoHomeButton->transform())->anchoredPosition().y;
  group->RefreshButtonPosition();
  EXPECT_EQ(Engine::RectTransform::Of(group->_gotoHomeButton->transform())->anchoredPosition().y, baseY + 156);
  EXPECT_EQ(ContextShown(), "");
  EXPECT_FALSE(Shown(group->ExitButton()));
  // Both calls would show a button in a normal home; here they must have no effect, and the frame
  // checks that Update does not bring one back.
  group->ShowAvatarBtn();
  group->ShowExitHome();
  engine.Frames(1);
  EXPECT_EQ(ContextShown(), "");
  EXPECT_FALSE(Shown(group->ExitButton()));

  std::vector<bool> sound;
  // Setting the toggle on must not call the action: after the click that follows, `sound` holds
  // just the one false.
  group->ChangeVolumeActiveState(true, true, [&](bool on) { sound.push_back(on); });
  EXPECT_TRUE(Shown(group->_volumeToggle.get()));
  EXPECT_TRUE(group->_volumeToggle->isOn());
  ASSERT_TRUE(Click(group->_volumeToggle.get()));
  EXPECT_EQ(sound, std::vector<bool>{false});
  group->ChangeVolumeActiveState(false, true, {});
  EXPECT_FALSE(Shown(group->_volumeToggle.get()));
  // Asks for video state true while the toggle is off from the click. Without an action that value
  // is ignored, so the next click turns it on and the first listener adds true.
  group->ChangeVolumeActiveState(true, true, {});
  EXPECT_FALSE(group->_volumeToggle->isOn()) << "shown without an action: state and listener stay";
  ASSERT_TRUE(Click(group->_volumeToggle.get()));
  EXPECT_EQ(sound, (std::vector<bool>{false, true}));

  ASSERT_TRUE(Click(group->_gotoTownButton.get()));
  EXPECT_TRUE(ConfirmMoveTo("MiboTown"));
}

}  // namespace
}  // namespace Plimora::UI
