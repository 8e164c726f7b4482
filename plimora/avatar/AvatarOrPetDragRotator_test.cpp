/*
 * Drives the rotator's drag handlers directly with made-up pointer events over a player, a pet and
 * the gap between them. Screen positions are projected from world points by the same camera that
 * the rotator casts its ray from, so a case can name the spot it means in world coordinates.
 */
#include "plimora/avatar/AvatarOrPetDragRotator.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEventData.h"
#include "plimora/avatar/Avatar.h"
#include "plimora/avatar/DecorateTesting.h"
#include "plimora/avatar/Player.h"
#include "plimora/companions/Pet.h"

namespace Plimora {
namespace {

// The lobby's background as the rotator sees it: the main camera looking at a player with a body
// on the left and a pet on the right, each behind a box collider.
class AvatarOrPetDragRotatorTest : public Testing::DecorateTest {
 protected:
  void SetUp() override {
    DecorateTest::SetUp();
    Engine::GameObject* eye = Engine::GameObject::Create("MainCamera");
    // The rotator looks for its camera through Camera::main().
    eye->SetTag("MainCamera");
    eye->transform()->SetPosition({0, 1, -10});
    camera = eye->AddComponent<Engine::Camera>();
    Engine::GameObject* figure = Engine::GameObject::Create("Figure");
    figure->transform()->SetPosition({-3, 0, 0});
    figure->AddComponent<Engine::BoxCollider>()->SetSize({2, 4, 2});
    player = figure->AddComponent<Player>();
    // Gives the player a current avatar; without one the rotator would not accept it as a target.
    player->ApplyChanges(AvatarInfo());
    Engine::GameObject* dog = Engine::GameObject::Create("Dog");
    dog->transform()->SetPosition({3, 0, 0});
    dog->AddComponent<Engine::BoxCollider>()->SetSize({2, 2, 2});
    pet = dog->AddComponent<Pet>();
    rotator = Engine::GameObject::Create("Background")->AddComponent<AvatarOrPetDragRotator>();
    engine.Frames(1);
  }
  // Only the horizontal drag is a parameter, since OnDrag reads nothing but delta.x.
  Engine::PointerEventData At(Engine::Vector3 world, float dragX = 0) const {
    Engine::PointerEventData data;
    const Engine::Vector3 screen = camera->WorldToScreenPoint(world);
    data.position = {screen.x, screen.y};
    data.delta = {dragX, 0};
    return data;
  }

  Engine::Camera* camera = nullptr;
  Player* player = nullptr;
  Pet* pet = nullptr;
  AvatarOrPetDragRotator* rotator = nullptr;
};

TEST_F(AvatarOrPetDragRotatorTest, ADragTurnsTheAvatarOrThePetUnderThePointerAndNothingElse) {
  ASSERT_NE(player->CurrentAvatar(), nullptr);
  struct Case {
    const char* name;
    Engine::Vector3 point;
    Engine::GameObject* target;
  };
  // The boxes span x from -4 to -2 and from 2 to 4, so the ray at x = 0 passes between them.
  const Case cases[] = {{"the player's body", {-3, 1, 0}, player->CurrentAvatar()->gameObject()},
                        {"the pet", {3, 0, 0}, pet->gameObject()},
                        {"empty ground", {0, 1, 0}, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::PointerEventData begin = At(c.point);
    rotator->OnBeginDrag(begin);
    EXPECT_EQ(rotator->ObjectDraging(), c.target != nullptr);
    EXPECT_EQ(rotator->DragTarget(), c.target);
    if (c.target) {
      const float before = c.target->transform()->eulerAngles().y;
      Engine::PointerEventData drag = At(c.point, 3);
      rotator->OnDrag(drag);
      // Euler angles can wrap: a small negative turn from 0 may read as just under 360, and
      // DeltaAngle still gives the small signed difference.
      const float turned = Engine::Mathf::DeltaAngle(before, c.target->transform()->eulerAngles().y);
      EXPECT_NEAR(turned, 3 * Engine::Time::deltaTime() * -AvatarOrPetDragRotator::ROTATE_SPEED, 1e-3);
      EXPECT_LT(turned, 0) << "a drag to the right turns it the negative way";
    }
    // Also called when nothing was hit, so ending a drag without a target must do no harm.
    rotator->OnEndDrag(begin);
    EXPECT_FALSE(rotator->ObjectDraging());
    EXPECT_EQ(rotator->DragTarget(), nullptr);
  }

  // Switched off, it hits nothing.
  rotator->SetEnabled(false);
  // The same point hit the player in the first case, so only the disabled state can explain the
  // miss.
  Engine::PointerEventData begin = At({-3, 1, 0});
  rotator->OnBeginDrag(begin);
  EXPECT_FALSE(rotator->ObjectDraging());
}

}  // namespace
}  // namespace Plimora
