// The edit gizmo's test scene: an orthographic edit camera (tagged as the main camera, as the edit
// camera is while editing) looking down at 45° from the -Z side, the gizmo on it, a wide "Floor"
// box whose top is y = 0, and the pointer placed over world points through the input driver.
// Also a vector comparison within a tolerance. Tests only; main thread.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/input/InputDriver.h"
#include "engine/render/Camera.h"
#include "engine/render/GLRecorder.h"
#include "plimora/editing/EditGizmo.h"
#include "plimora/editing/EditableObjectTesting.h"

namespace Plimora::Testing {

inline void ExpectNear(Engine::Vector3 actual, Engine::Vector3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class EditGizmoTest : public EditableObjectTest {
 protected:
  void SetUp() override {
    EditableObjectTest::SetUp();
    Engine::Screen::SetResolution(240, 240);
    Engine::GameObject* rig = Engine::GameObject::Create("EditCamera");
    rig->SetTag("MainCamera");
    rig->transform()->SetPositionAndRotation({0, 10, -10}, Engine::Quaternion::Euler(45, 0, 0));
    camera = rig->AddComponent<Engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5);
    camera->SetClearFlags(Engine::CameraClearFlags::Depth);
    Box("Floor", {0, -0.5f, 0}, {100, 1, 100}, kFloor);
    gizmo = rig->AddComponent<EditGizmo>();
  }

  // The pointer over a world point from the next frame on.
  void PointAt(Engine::Vector3 world, int framesAhead = 0) {
    const Engine::Vector3 screen = camera->WorldToScreenPoint(world);
    Engine::InputDriver::MoveMouse({screen.x, screen.y}, framesAhead);
  }
  // One frame with the pointer over a world point.
  void HoverAt(Engine::Vector3 world) {
    PointAt(world);
    engine.Frames(1);
  }
  static const std::vector<Engine::GLBatch>& Batches() { return Engine::GLRecorder::Instance().batches(); }

  Engine::Camera* camera = nullptr;
  EditGizmo* gizmo = nullptr;
};

}  // namespace Plimora::Testing
