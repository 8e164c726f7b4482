/*
 * Runs one scene for two frames: the first follows the tagged camera, the second the camera set on
 * the component.
 */
#include "engine/render/CameraFacing.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/TestEngine.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Engine {
namespace {

TEST(CameraFacingTest, TurnsAsTheMainCameraOrItsOwnCameraLooks) {
  TestEngine engine;
  GameObject* eye = GameObject::Create("Main");
  eye->SetTag("MainCamera");
  eye->AddComponent<Camera>();
  eye->transform()->SetRotation(Quaternion::Euler({20, 135, 0}));
  GameObject* other = GameObject::Create("Other");
  other->AddComponent<Camera>();
  other->transform()->SetRotation(Quaternion::Euler({0, -90, 0}));
  // The head is turned 40 degrees, so the tag matches the camera only if its rotation is set in
  // world space, with the parent's turn cancelled.
  GameObject* tag = GameObject::Create("Tag", GameObject::Create("Head")->transform());
  tag->transform()->parent()->SetRotation(Quaternion::Euler({0, 40, 0}));
  auto* facing = tag->AddComponent<CameraFacing>();
  engine.Frames(1);
  EXPECT_LT(Quaternion::Angle(tag->transform()->rotation(), eye->transform()->rotation()), 0.01f);
  // The main camera stays enabled, so this shows the set camera winning over it.
  facing->SetCamera(other->GetComponent<Camera>());
  engine.Frames(1);
  EXPECT_LT(Quaternion::Angle(tag->transform()->rotation(), other->transform()->rotation()), 0.01f);
}

}  // namespace
}  // namespace Engine
