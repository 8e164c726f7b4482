/*
 * Plays one lobby visit twice, once with the player still inside and once after leaving. A studio
 * place then sends the player out. The position reached in MiboTown tells whether the stored
 * landing plane was used.
 */
#include "plimora/world/IntoLobby.h"

#include <gtest/gtest.h>

#include "plimora/avatar/Player.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/core/SceneChangeManager.h"
#include "plimora/world/IndoorBase.h"
#include "plimora/world/StudioTesting.h"
#include "plimora/world/TempPlaneSpawnSetting.h"

namespace Plimora {
namespace {

class IntoLobbyTest : public Testing::StudioTest {
 protected:
  Engine::Vector3 PlayerAt() const { return client->Player()->playerController->transform()->position(); }
};

TEST_F(IntoLobbyTest, TheStudioPlacesLeadBackToTheLandingPlaneOnlyWhileThePlayerIsInTheLobby) {
  for (const char* scene : {"Through", "MiboTown"}) Engine::SceneManager::Register(scene, {});
  struct Case {
    const char* name;
    bool leftTheLobby;
  };
  const Case cases[] = {{"in the lobby", false}, {"the lobby left again", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Load("StudioLobby");
    Engine::GameObject* planeObject = Engine::GameObject::Create("TempPlane");
    auto* plane = planeObject->AddComponent<TempPlaneSpawnSetting>();
    plane->_playerSettingTransform = Engine::GameObject::Create("Landing", planeObject->transform())->transform();
    plane->_playerSettingTransform->SetPosition({-25, 0, 31});
    auto* lobby = Engine::GameObject::Create("IntoLobby")->AddComponent<IntoLobby>();
    lobby->EnterDoneEvent();
    if (c.leftTheLobby) lobby->OnGoOutsideStore();
    // Moves the player well away from (-25, 0, 31), so that staying put cannot pass for a return
    // to the plane.
    client->Player()->playerController->transform()->SetPosition({3, 0, 3});
    // A studio place takes the player back out.
    Engine::GameObject::Create("Place")->AddComponent<IndoorBase>()->MoveToIntoLobby();
    // The scene name alone is not enough: the change must also have ended before the position is
    // read.
    ASSERT_TRUE(FramesUntilReply([] {
      return Engine::SceneManager::GetActiveScene().name() == "MiboTown" &&
             !SceneChangeManager::Instance()->IsChangingScene();
    }));
    // At x = -25 and z = 31 both differences are 0; the height is not compared.
    const bool atPlane = std::abs(PlayerAt().x + 25) < 0.01f && std::abs(PlayerAt().z - 31) < 0.01f;
    EXPECT_EQ(atPlane, !c.leftTheLobby);
  }
}

}  // namespace
}  // namespace Plimora
