/*
 * Checks SyncCamera with two cameras in a test engine: nothing changes without a target, and a
 * target set through ISyncCamera has its projection, but not its position, copied at the next
 * frame.
 */
#include "plimora/editing/SyncCamera.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/TestEngine.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Plimora {
namespace {

TEST(SyncCameraTest, TheTargetsProjectionShowsUpAtTheNextFrame) {
  Engine::TestEngine engine;
  auto* target = Engine::GameObject::Create("Main")->AddComponent<Engine::Camera>();
  // Off the origin, so the last check can tell a copied position from an untouched one.
  target->transform()->SetPosition(Engine::Vector3(1, 2, 3));
  Engine::GameObject* highlight = Engine::GameObject::Create("Highlight");
  auto* self = highlight->AddComponent<Engine::Camera>();
  auto* sync = highlight->AddComponent<SyncCamera>();
  // 30 differs from the target's later 50, so the copy is visible in the field of view too.
  self->SetFieldOfView(30);
  engine.Frames(1);
  EXPECT_EQ(self->fieldOfView(), 30) << "nothing to copy without a target";

  static_cast<ISyncCamera*>(sync)->SetTargetCamera(target);
  target->SetOrthographic(true);
  target->SetOrthographicSize(7);
  target->SetNearClipPlane(0.5f);
  target->SetFarClipPlane(300);
  target->SetFieldOfView(50);
  EXPECT_FALSE(self->orthographic()) << "not before the frame";
  engine.Frames(1);
  EXPECT_TRUE(self->orthographic());
  EXPECT_EQ(self->orthographicSize(), 7);
  EXPECT_EQ(self->nearClipPlane(), 0.5f);
  EXPECT_EQ(self->farClipPlane(), 300);
  EXPECT_EQ(self->fieldOfView(), 50);
  EXPECT_EQ(highlight->transform()->position(), Engine::Vector3::zero()) << "the pose is not copied";
}

}  // namespace
}  // namespace Plimora
