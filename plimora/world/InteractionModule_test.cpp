#include "plimora/world/InteractionModule.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "plimora/avatar/PlayerRigTesting.h"
#include "plimora/editing/Door.h"

namespace Plimora {
namespace {

class InteractionModuleTest : public Testing::PlayerRigTest {
 protected:
  // A door around the player in a scene of that name, and where it shows on the screen.
  Door* DoorIn(const char* scene) {
    Door* door = nullptr;
    const Engine::Vector3 at = player->transform()->position();
    Load(scene, [&] { door = Box("Door", at, {3, 3, 3})->AddComponent<Door>(); });
    engine.Frames(2);
    const Engine::Vector3 screen = rig->camera()->WorldToScreenPoint(at);
    tap = {screen.x, screen.y};
    return door;
  }
  // Released where it began, after a drag to the side when asked.
  void Tap(bool drag) {
    Engine::InputDriver::BeginTouch(0, tap);
    engine.Frames(1);
    if (drag) {
      Engine::InputDriver::MoveTouch(0, tap + Engine::Vector2(300, 0));
      engine.Frames(1);
      Engine::InputDriver::MoveTouch(0, tap);
      engine.Frames(1);
    }
    Engine::InputDriver::EndTouch(0);
    engine.Frames(2);
  }
  Engine::Vector2 tap;
};

TEST_F(InteractionModuleTest, AReleasedTapWorksTheDoorUnderItOnlyInAHomeUnpausedAndWithoutADrag) {
  const struct {
    const char* scene;
    bool paused;
    bool drag;
    bool opens;
  } cases[] = {{"MiboHome", false, false, true},
               {"MiboHome", true, false, false},
               {"MiboHome", false, true, false},
               {"MiboTown", false, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + (c.paused ? " paused" : "") + (c.drag ? " drag" : ""));
    Door* door = DoorIn(c.scene);
    ASSERT_NE(door, nullptr);
    if (c.paused) player->interactionModule->Pause();
    Tap(c.drag);
    EXPECT_EQ(door->IsOpen(), c.opens);
    player->interactionModule->Play();
  }
}

TEST_F(InteractionModuleTest, ARayWorksTheNearestDoorFoundOnAHitItsParentsOrChildren) {
  Door* near = nullptr;
  Door* far = nullptr;
  Load("MiboHome", [&] {
    Engine::GameObject* frame = Box("Frame", {0, 1, 5}, {2, 2, 0.2f});
    near = Engine::GameObject::Create("Leaf", frame->transform())->AddComponent<Door>();
    far = Box("Far", {0, 1, 9}, {2, 2, 0.2f})->AddComponent<Door>();
  });
  engine.Frames(1);
  const Engine::Ray ray({0, 1, 0}, {0, 0, 1});
  player->interactionModule->InteractDoor(ray, false);
  EXPECT_TRUE(near->IsOpen()) << "the door below the hit collider";
  EXPECT_FALSE(far->IsOpen());
  player->interactionModule->InteractDoor(ray, false);
  EXPECT_FALSE(near->IsOpen()) << "a second time closes it";
}

}  // namespace
}  // namespace Plimora
