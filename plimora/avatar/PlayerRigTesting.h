// PlayerRigTesting: what the player, camera and control tests share: the client root from its
// template in a water town standing on solid ground, wearing the default outfit, a
// tutorial running (so the controller moves without a signed-in user) and a preference store.
// Tests only; main thread.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/Blueprints.h"
#include "engine/core/Objects.h"
#include "engine/input/InputDriver.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/TestTempFolder.h"
#include "plimora/avatar/Avatar.h"
#include "plimora/avatar/CameraController.h"
#include "plimora/avatar/Player.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/core/Client.h"
#include "plimora/lobby/TutorialManager.h"
#include "plimora/ui/UITesting.h"

namespace Plimora::Testing {

class PlayerRigTest : public UI::Testing::UISceneTest {
 protected:
  void SetUp() override {
    UISceneTest::SetUp();
    ASSERT_TRUE(Engine::PlayerPrefs::Open(folder.path()).ok());
    Avatar::RegisterBlueprint();
    // A water town: the controller checks for water here.
    Load("MiboTown", [] { Box("Ground", {0, -0.5f, 0}, {400, 1, 400}); });
    TutorialManager::Instance()->StartTutorial();
    client = Client::Instance();
    ASSERT_NE(client, nullptr);
    player = client->Player();
    controller = player->playerController.get();
    rig = client->CameraController();
    // Signed out, the player puts on the default outfit.
    ASSERT_TRUE(engine.FramesUntil([this] { return player->CurrentAvatar() != nullptr; }));
    body = player->CurrentAvatar();
    engine.Frames(3);  // lands on the ground
    ASSERT_EQ(controller->CurrentAvatar(), body);
    reported.clear();
    controller->OnEmotionPlay.Add([this](int hash) { reported.push_back(hash); });
  }
  void TearDown() override { Engine::PlayerPrefs::Close(); }

  static Engine::GameObject* Box(const char* name, Engine::Vector3 center, Engine::Vector3 size, int layer = 0) {
    Engine::GameObject* box = Engine::GameObject::Create(name);
    box->transform()->SetPosition(center);
    box->AddComponent<Engine::BoxCollider>()->SetSize(size);
    box->SetLayer(layer);
    return box;
  }
  // The stick held at this deflection (through the hardware axes, as the keyboard path reads them).
  static void Stick(float horizontal, float vertical) {
    Engine::InputDriver::SetAxis("Horizontal", horizontal);
    Engine::InputDriver::SetAxis("Vertical", vertical);
  }
  Engine::Animator* BodyAnimator() const { return controller->CurrentAnimator(); }
  int Reports(int hash) const { return static_cast<int>(std::count(reported.begin(), reported.end(), hash)); }

  Engine::TestTempFolder folder;
  Client* client = nullptr;
  Player* player = nullptr;
  PlayerController* controller = nullptr;
  CameraController* rig = nullptr;
  Avatar* body = nullptr;
  std::vector<int> reported;
};

}  // namespace Plimora::Testing
