/*
 * Puts a mole near the player and checks that it faces the player without tilting, then that its
 * flag follows Appear and Disappear.
 */
#include "plimora/world/Mole.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "plimora/avatar/PlayerRigTesting.h"

namespace Plimora {
namespace {

class MoleTest : public Testing::PlayerRigTest {};

TEST_F(MoleTest, TheMoleTurnsOnlyAboutTheVerticalToFaceThePlayer) {
  Mole* mole = nullptr;
  const Engine::Vector3 player_at = player->transform()->position();
  Load("Zone", [&] {
    Engine::GameObject* body = Engine::GameObject::Create("Mole");
    // The mole stands 3 below the player and 4 away on both x and z. Looking at the player's real
    // height would give facing.y of about 0.47 (3 / 6.4), so a missing height correction shows.
    body->transform()->SetPosition(player_at + Engine::Vector3(4, -3, 4));
    mole = body->AddComponent<Mole>();
    mole->Init();
  });
  engine.Frames(2);
  const Engine::Vector3 facing = mole->transform()->forward();
  const Engine::Vector3 toPlayer = player->transform()->position() - mole->transform()->position();
  EXPECT_NEAR(facing.y, 0, 1e-4f) << "no tilt toward the higher player";
  // A dot product above 0.999 allows a turn error of about 2.5 degrees.
  EXPECT_GT(Engine::Vector3::Dot(facing, Engine::Vector3(toPlayer.x, 0, toPlayer.z).normalized()), 0.999f);
  mole->Appear();
  EXPECT_TRUE(mole->IsAppear());
  mole->Disappear();
  EXPECT_FALSE(mole->IsAppear());
}

}  // namespace
}  // namespace Plimora
