/*
 * Checks that the HUD button in the lobby stays disabled until the bundle download has been
 * confirmed and completed. The test loads the real lobby scene, adds the button from its
 * blueprint, waits for the download question, and only then answers it.
 */
#include "plimora/photo/MiboPhotoButtonHandler.h"

#include <gtest/gtest.h>

#include "engine/assets/Blueprints.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "plimora/lobby/LobbySceneTesting.h"
#include "plimora/lobby/MiboLobbyScene.h"
#include "plimora/lobby/MiboLobbyManager.h"
#include "plimora/photo/MiboPhotoUI.h"

namespace Plimora {
namespace {

// The lobby scene as the app builds it, whose bundle download waits for the user's yes.
class MiboPhotoButtonHandlerTest : public Testing::LobbySceneTest {
 protected:
  void SetUp() override {
    LobbySceneTest::SetUp();
    // The test body fetches the HUD button by its blueprint path, so the photo blueprints have to
    // be registered first.
    MiboPhotoUI::RegisterBlueprints();
  }
};

TEST_F(MiboPhotoButtonHandlerTest, InTheLobbyTheHudButtonWaitsForTheBundles) {
  Engine::SceneManager::LoadScene(MiboLobbyScene::kSceneName);
  engine.Frames(2);
  MiboLobbyManager* lobby = MiboLobbyManager::GetInstance();
  ASSERT_NE(lobby, nullptr);
  // The fixture's canvas went with the scene it stood in.
  auto* hudCanvas = Engine::GameObject::Create("HudCanvas")->AddComponent<Engine::Canvas>();
  Engine::GameObject* hud = Engine::Instantiate(Engine::Blueprints::Get(MiboPhotoUI::kHudButtonPath), hudCanvas->transform());
  ASSERT_NE(hud, nullptr);
  auto* button = hud->GetComponentInChildren<MiboPhotoButtonHandler>()->GetComponent<Engine::Button>();
  engine.Frames(1);
  ASSERT_TRUE(TickUntil([&] { return Question() != nullptr; }));
  // The question is open but unanswered here; 30 more frames show that waiting alone does not
  // enable the button.
  engine.Frames(30);
  EXPECT_FALSE(button->interactable()) << "the bundles are not in";

  ASSERT_TRUE(Engine::UIDriver::Click(Question()->ConfirmButton()->gameObject()));
  ASSERT_TRUE(TickUntil([&] { return lobby->IsDownloadCompleted(); }));
  // Polls rather than checking at once, so the button may follow the completed download some
  // frames later.
  EXPECT_TRUE(TickUntil([&] { return button->interactable(); }));
}

}  // namespace
}  // namespace Plimora
