/*
 * Drives the client root through the changes it meets in play: scene loads, spawn placement,
 * minigames, the closing of screens, networked loads and the back key. Every case starts in
 * MiboTown, makes the client on demand through Client::Instance() or ClientWithPet(), calls one of
 * its hooks and reads the result back from the objects the client hands out. Scene content a case
 * needs is built in the callback given to Load. Where destruction matters, an Engine::Ref is taken
 * beforehand, as it turns false once its object is gone.
 */
#include "plimora/core/Client.h"

#include <gtest/gtest.h>

#include "engine/assets/Blueprints.h"
#include "engine/assets/Resources.h"
#include "engine/core/Objects.h"
#include "engine/input/InputDriver.h"
#include "plimora/avatar/Avatar.h"
#include "plimora/avatar/AvatarAndPetDecorateEditUIPanel.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/avatar/SkateBtnUI.h"
#include "plimora/companions/Pet.h"
#include "plimora/core/CloudServicesManager.h"
#include "plimora/core/Setting.h"
#include "plimora/floorplan/DwellprintManager.h"
#include "plimora/social/ChattingUIManager.h"
#include "plimora/social/SocialBlueprints.h"
#include "plimora/social/LetterBoxUI.h"
#include "plimora/social/MemberManagerUI.h"
#include "plimora/ui/MainMenu.h"
#include "plimora/ui/UITesting.h"
#include "plimora/world/SpawnSetting.h"

namespace Plimora {
namespace {

using Engine::Vector3;

// SetUp loads a town but makes no client, and the first case depends on that when it expects
// GetInstance() to be null.
class ClientTest : public UI::Testing::UISceneTest {
 protected:
  void SetUp() override {
    UISceneTest::SetUp();
    Load("MiboTown");
  }
  // The client root with an avatar and a pet, as the player has them in a town.
  Client* ClientWithPet() {
    Client* client = Client::Instance();
    Player* player = client->Player();
    Engine::GameObject* body = Engine::GameObject::Create("Avatar", player->transform());
    player->avatar = body->AddComponent<Avatar>();
    // The pet gets no parent, unlike the avatar, which hangs under the player. Moving the player
    // therefore does not carry the pet along, and a case that checks the pet's place sees it being
    // placed in its own right.
    Engine::GameObject* petObject = Engine::GameObject::Create("Pet");
    player->pet = petObject->AddComponent<Pet>();
    player->pet->Init(player, PetData{});
    return client;
  }
  static float X(Engine::RectTransform* rect) { return rect->anchoredPosition().x; }
  static Engine::RectTransform* Rect(Engine::Component* c) { return Engine::RectTransform::Of(c->transform()); }
  static Engine::RectTransform* Rect(Engine::GameObject* go) { return Engine::RectTransform::Of(go->transform()); }
};

TEST_F(ClientTest, MadeFromItsTemplateOnFirstUseAndKeptAcrossScenes) {
  // GetInstance() only looks the root up while Instance() makes it, so this check has to come
  // first.
  EXPECT_EQ(Client::GetInstance(), nullptr);
  Client* client = Client::Instance();
  ASSERT_NE(client, nullptr);
  EXPECT_EQ(Client::Instance(), client);
  EXPECT_TRUE(CloudServicesManager::GetInstance()->IsInitialized());  // started when it woke
  ASSERT_NE(client->Player(), nullptr);
  EXPECT_NE(client->CameraController(), nullptr);
  EXPECT_NE(client->Recorder(), nullptr);
  EXPECT_EQ(client->TopUIRoot()->gameObject()->name(), "TopUIRoot");
  EXPECT_EQ(client->PetUICanvas()->name(), "PetUICanvas");

  Load("MiboHome");
  // Asked through GetInstance(), because Instance() could hide a lost root by making a new one.
  EXPECT_EQ(Client::GetInstance(), client);

  // A second root that wakes is not registered.
  Engine::Instantiate(Engine::Resources::Load<Client>(Client::kBlueprint));
  EXPECT_EQ(Client::GetInstance(), client);
}

TEST_F(ClientTest, ClearNowRemovesRootPlayerAndAvatarAtOnce) {
  Client* client = ClientWithPet();
  Engine::Ref<Engine::GameObject> root = client->gameObject();
  Engine::Ref<Engine::GameObject> player = client->Player()->gameObject();
  // Once detached, the player no longer goes down with the root, so ClearNow() has to remove it
  // separately. The avatar is still reached through the player.
  client->OnMultiSceneLoaded();  // the player stands on its own in a session scene
  Engine::Ref<Engine::GameObject> avatar = client->Player()->avatar->gameObject();
  Client::ClearNow();
  // No frame runs between ClearNow() and these checks, so a removal put off to the end of the
  // frame would fail them.
  EXPECT_FALSE(root);
  EXPECT_FALSE(player);
  EXPECT_FALSE(avatar);
  EXPECT_EQ(Client::GetInstance(), nullptr);
  Client::ClearNow();  // nothing live: nothing happens

  // A clear must not block later use: the next Instance() has to build a whole new root.
  Client* fresh = Client::Instance();
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh->gameObject(), nullptr);
}

TEST_F(ClientTest, SpawnSettingPlacesPlayerPetAndCamera) {
  Load("DownTown", [] {
    SpawnSetting::CreateSpawnSetting({10, 0, 5}, Engine::Quaternion::Euler(0, 90, 0))
        ->gameObject()
        ->SetName("SpawnSetting");
  });
  Client* client = ClientWithPet();
  client->ApplySpawnSetting();
  Player* player = client->Player();
  EXPECT_EQ(player->transform()->position(), Vector3(10, 0, 5));
  EXPECT_NEAR(player->transform()->eulerAngles().y, 90, 1e-3);
  // With the player at (10, 0, 5), the pet's offset is (-3, 0.5, -3) in world axes.
  EXPECT_EQ(player->pet->transform()->position(), Vector3(7, 0.5f, 2)) << "beside the player, a little higher";
  CameraController* camera = client->CameraController();
  EXPECT_EQ(camera->CurrentCameraState(), CameraController::CameraState::Quarter);
  EXPECT_EQ(camera->transform()->position(), Vector3::zero()) << "the rig follows the body, and this player has none";
  // The camera looks 45 degrees past the spawn yaw: 90 + 45 = 135.
  EXPECT_NEAR(camera->YAngle(), 135, 1e-3);

  // The teleport runs one movement step, in which the player begins to fall (nothing stands below).
  client->SpawnPlayer(nullptr);
  EXPECT_NEAR(player->transform()->position().magnitude(), 0, 0.05);
  // An explicit null is not replaced by the scene's own setting, as leaving out the argument would
  // do; otherwise the player would be back at (10, 0, 5).
  client->ApplySpawnSetting(nullptr);
  EXPECT_NEAR(player->transform()->position().magnitude(), 0, 0.05);
}

TEST_F(ClientTest, SceneWithoutSpawnSettingLeavesPlayerAndCamera) {
  Client* client = ClientWithPet();
  // A position away from the origin tells "left alone" apart from the reset to the origin that a
  // null setting causes.
  client->Player()->transform()->SetPosition({3, 0, 4});
  client->ApplySpawnSetting();
  EXPECT_EQ(client->Player()->transform()->position(), Vector3(3, 0, 4));
  EXPECT_EQ(client->CameraController()->CurrentCameraState(), CameraController::CameraState::Quarter);
}

TEST_F(ClientTest, MinigameOverlayShiftsEveryEnterAndShowsTheSkateToggleOnExit) {
  Client* client = Client::Instance();
  auto* emotion = Rect(client->EmotionButton());
  auto* recorder = Rect(client->Recorder());
  // Read before the first enter, since the shift is relative to wherever the layout puts the
  // button.
  const float start = X(emotion);
  // The toggle and the emotion panel are switched on first, so that finding them off later proves
  // the enter did it.
  SkateBtnUI::Instance()->OnToggleValueChanged(true);
  client->PlayerEmotionUI()->gameObject()->SetActive(true);

  client->OnEnterMinigame();
  client->OnEnterMinigame();
  // The button moves by 150 on each enter, so two enters give 300. The recorder's left offset is
  // set rather than added to and stays at 150.
  EXPECT_FLOAT_EQ(X(emotion), start + 300);
  EXPECT_FLOAT_EQ(recorder->offsetMin().x, 150);
  // activeInHierarchy also counts a hidden parent, whereas the activeSelf checks below look at the
  // object's own flag.
  EXPECT_FALSE(client->VoiceBtn()->gameObject()->activeInHierarchy());
  EXPECT_FALSE(SkateBtnUI::Instance()->IsOn());
  EXPECT_FALSE(SkateBtnUI::Instance()->gameObject()->activeSelf());
  EXPECT_FALSE(client->PlayerEmotionUI()->gameObject()->activeSelf());
  EXPECT_TRUE(client->IsPlayingMinigame());
  EXPECT_TRUE(client->CameraController()->shouldUpdateYPositionWhileJumping);

  client->OnExitMinigame();
  // One exit takes back one shift: 300 - 150 leaves 150. The recorder's offset goes straight to 0.
  EXPECT_FLOAT_EQ(X(emotion), start + 150);
  EXPECT_FLOAT_EQ(recorder->offsetMin().x, 0);
  EXPECT_TRUE(client->VoiceBtn()->gameObject()->activeInHierarchy());
  EXPECT_TRUE(SkateBtnUI::Instance()->gameObject()->activeSelf());
  EXPECT_FALSE(SkateBtnUI::Instance()->IsOn());  // shown again, not switched back on
  // The minigame state is a flag, not a count: a single exit ends it even after two enters.
  EXPECT_FALSE(client->IsPlayingMinigame());
  EXPECT_FALSE(client->CameraController()->shouldUpdateYPositionWhileJumping);
}

TEST_F(ClientTest, ReturnToDefaultSettingAlsoLeavesTheTugOfWar) {
  Client* client = ClientWithPet();
  client->OnEnterTugOfWar();
  EXPECT_FALSE(client->PlayerControlUI()->gameObject()->activeSelf());
  EXPECT_TRUE(client->Player()->playerController->isPlayingTugOfWar);
  client->PlayerControlUI()->OnStopDragging();
  // Pet, highlight camera and record button are each put in the opposite of their expected state,
  // so the checks pass only if the reset really touches them.
  client->Player()->pet->gameObject()->SetActive(false);
  client->HighlightCamera()->gameObject()->SetActive(true);
  client->Recorder()->_recordButton->SetActive(false);

  // No separate call leaves the tug of war; this one reset has to undo it as well.
  client->ReturnToDefaultSetting();
  EXPECT_FALSE(client->IsPlayingMinigame());
  EXPECT_FALSE(client->Player()->playerController->isPlayingTugOfWar);
  EXPECT_TRUE(client->PlayerControlUI()->gameObject()->activeSelf());
  EXPECT_TRUE(client->PlayerControlUI()->IsHandleShown());
  EXPECT_TRUE(client->Player()->pet->gameObject()->activeSelf());
  EXPECT_FALSE(client->HighlightCamera()->gameObject()->activeSelf());
  EXPECT_TRUE(client->Recorder()->_recordButton->activeSelf());
}

TEST_F(ClientTest, DeactiveMainUIsClosesEveryOpenMainScreen) {
  UI::MainMenu* menu = nullptr;
  Load("MiboHome", [&] {
    SceneCanvas("MenuCanvas", 0, [&](Engine::Transform* t) {
      menu = PanelUnder<UI::MainMenu>(t, "MainMenu");
      // The menu is built bare, so the button group that the last check reads has to be supplied
      // by hand.
      menu->_menuButtons = Engine::GameObject::Create("Buttons", menu->transform());
    });
  });
  Client* client = Client::Instance();
  client->PlayerControlUI()->OnStopDragging();
  auto screen = [](const char* name) { return Engine::GameObject::Create(name); };
  // Screens expected to be destroyed are held by Ref; the chat and the letter box are only hidden,
  // so plain pointers to them stay usable.
  Engine::Ref<Engine::GameObject> members = screen("MemberManagerUI");
  members->AddComponent<MemberManagerUI>();
  // Registration has to come before the lookup of the chat template below.
  SocialBlueprints::Register();
  Engine::Instantiate(Engine::Blueprints::Get(ChattingUIManager::kTemplate));
  engine.Frames(1);
  ChattingUIManager* chat = ChattingUIManager::GetInstance();
  ASSERT_NE(chat, nullptr);
  chat->ShowLogUI();
  Engine::Ref<Engine::GameObject> settings = screen("SettingUI");
  // The Setting component sits on a child, yet the Ref watches the parent: closing must remove the
  // whole SettingUI object, not just the part that holds the component.
  Engine::GameObject::Create("Setting", settings->transform())->AddComponent<Setting>();
  Engine::GameObject* letters = screen("LetterBoxUI");
  letters->AddComponent<LetterBoxUI>();
  Engine::Ref<Engine::GameObject> twin = screen("DwellprintManager");
  twin->AddComponent<DwellprintManager>();

  client->DeactiveMainUIs();
  // Gives destruction that waits for the end of the frame time to happen before the Refs are read.
  engine.Frames(1);
  EXPECT_FALSE(members);
  EXPECT_FALSE(chat->IsLogShown());
  EXPECT_FALSE(settings);
  EXPECT_FALSE(letters->activeSelf());
  EXPECT_FALSE(twin);
  // The singleton's registration has to go along with its object, or later callers would reach a
  // destroyed manager.
  EXPECT_TRUE(DwellprintManager::IsNull());
  EXPECT_TRUE(client->PlayerControlUI()->IsHandleShown());
  EXPECT_FALSE(menu->_menuButtons->activeSelf());
}

TEST_F(ClientTest, NetworkedSceneLoadCarriesThePlayerAndClosesDecorating) {
  Client* client = Client::Instance();
  client->OnMultiSceneLoaded();
  // In a session scene the player stands without a parent, which is the state the networked load
  // below starts from.
  EXPECT_EQ(client->Player()->transform()->parent(), nullptr);
  AvatarAndPetDecorateEditUIPanel* decorate = nullptr;
  Load("MiboHome", [&] {
    SceneCanvas("Canvas", 0, [&](Engine::Transform* t) {
      decorate = PanelUnder<AvatarAndPetDecorateEditUIPanel>(t, "AvatarAndPetDecorateEditUIPanel");
    });
  });
  // Having the decorate panel open in the scene is enough to count as customizing; no call to the
  // client is needed.
  EXPECT_TRUE(client->IsCustomizing());
  int raised = 0;
  client->OnSessionSceneLoaded().Add([&] { ++raised; });

  client->OnBeforeLoadMultiScene();
  // The root outlives scene loads, so putting the player back under it is what carries the player
  // into the next scene.
  EXPECT_EQ(client->Player()->transform()->parent(), client->transform());
  // Counted rather than flagged, so that an event raised twice would fail too.
  EXPECT_EQ(raised, 1);
  EXPECT_FALSE(decorate->gameObject()->activeSelf());
  EXPECT_FALSE(client->IsCustomizing());
}

TEST_F(ClientTest, BackKeyAsksToQuitOnce) {
  // Called only for its effect: the root must exist for the key to be answered.
  Client::Instance();
  Engine::InputDriver::TapKey(Engine::KeyCode::Escape);
  engine.Frames(3);
  Engine::InputDriver::TapKey(Engine::KeyCode::Escape);
  engine.Frames(3);
  // The second press must not stack another popup. ASSERT stops the case here if the list is
  // empty, before front() is called on it.
  ASSERT_EQ(ui().ActivePopups().size(), 1u);
  EXPECT_EQ(ui().ActivePopups().front()->content->text(), "Wendle를 종료하시겠습니까?");
}

TEST_F(ClientTest, MainCanvasMatchMode) {
  Client* client = Client::Instance();
  // The mode is passed as a whole number and has to arrive as the same value in the scaler's float
  // match setting.
  client->OnChangeMainCanvasScreenMatchMode(1);
  EXPECT_FLOAT_EQ(client->MainCanvas()->GetComponent<Engine::CanvasScaler>()->matchWidthOrHeight(), 1);
}

}  // namespace
}  // namespace Plimora
