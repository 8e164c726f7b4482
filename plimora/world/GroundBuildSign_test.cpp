/*
 * Moves a tagged body into and out of a sign's trigger volume and checks the model at each stage.
 * The enter event hides the model, and the sign's own Update brings it back.
 */
#include "plimora/world/GroundBuildSign.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/TestEngine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

namespace Plimora {
namespace {

TEST(GroundBuildSignTest, TheModelStaysHiddenWhileThePlayerStandsInTheVolumeAndComesBackOnceNobodyDoes) {
  Engine::TestEngine engine;
  Engine::GameObject* volume = Engine::GameObject::Create("BuildSign");
  volume->AddComponent<Engine::BoxCollider>()->SetIsTrigger(true);
  auto* sign = volume->AddComponent<GroundBuildSign>();
  sign->_isDetectingWithTags = true;
  sign->_tagsToDetect = {TriggerArea::kPlayerColliderTag};
  sign->_model = Engine::GameObject::Create("Model", volume->transform());
  sign->OnTriggerEnterEvent.Add([sign] { sign->DeactivateModel(); });

  Engine::GameObject* walker = Engine::GameObject::Create("Player");
  walker->SetTag(TriggerArea::kPlayerColliderTag);
  // Starts 20 units above the volume, clear of it.
  walker->transform()->SetPosition({0, 20, 0});
  walker->AddComponent<Engine::BoxCollider>();
  auto* body = walker->AddComponent<Engine::Rigidbody>();
  // Kinematic, so gravity doesn't pull it down into the volume.
  body->SetIsKinematic(true);

  // With no target, a hidden model lasts only until the next Update.
  sign->DeactivateModel();
  engine.Frames(1);
  EXPECT_TRUE(sign->_model->activeSelf()) << "nobody stands in it";

  body->MovePosition({0, 0, 0});
  ASSERT_TRUE(engine.FramesUntil([&] { return sign->target() != nullptr; }, 100));
  // Several updates pass with a target inside, and none may show the model again.
  engine.Frames(5);
  EXPECT_FALSE(sign->_model->activeSelf()) << "hidden while the player is inside";

  body->MovePosition({0, 20, 0});
  ASSERT_TRUE(engine.FramesUntil([&] { return sign->target() == nullptr; }, 100));
  engine.Frames(1);
  EXPECT_TRUE(sign->_model->activeSelf());
}

}  // namespace
}  // namespace Plimora
