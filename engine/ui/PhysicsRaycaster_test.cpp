#include "engine/ui/PhysicsRaycaster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/core/Screen.h"
#include "engine/core/TestEngine.h"
#include "engine/input/InputDriver.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerRecorderTesting.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UITestScene.h"

namespace Engine {
namespace {

std::vector<std::string>& events = PointerRecorder::Events();
using Handler = PointerRecorder;

// A camera 10 units before the origin looking along +z at a screen of 1000 x 800; a tap at the
// centre of the screen goes straight down the z axis.
class PhysicsRaycasterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    events.clear();
    Screen::SetResolution(1000, 800);
    GameObject* eye = GameObject::Create("Eye");
    eye->transform()->SetPosition({0, 0, -10});
    camera = eye->AddComponent<Camera>();
    caster = eye->AddComponent<PhysicsRaycaster>();
  }

  // An object with a handler whose collider sits on a child, as a model's body does.
  Handler* Npc(const char* name, Vector3 position, int layer = 0) {
    GameObject* npc = GameObject::Create(name);
    npc->transform()->SetPosition(position);
    GameObject* body = GameObject::Create(std::string(name) + "Body", npc->transform());
    body->SetLayer(layer);
    body->AddComponent<BoxCollider>()->SetSize({2, 2, 2});
    Physics::SyncTransforms();
    return npc->AddComponent<Handler>();
  }

  std::vector<std::string> TapCentre() {
    events.clear();
    UIDriver::TapAt({500, 400});
    return events;
  }

  TestEngine engine;
  Camera* camera = nullptr;
  PhysicsRaycaster* caster = nullptr;
};

TEST_F(PhysicsRaycasterTest, ATapReachesTheHandlerAboveTheNearestColliderThroughTheEventSystem) {
  Handler* npc = Npc("Npc", {0, 0, 0});
  Npc("Behind", {0, 0, 5});
  EXPECT_EQ(TapCentre(), (std::vector<std::string>{"Npc.Enter", "Npc.Down", "Npc.Up", "Npc.Click", "Npc.Exit"}));
  EXPECT_NEAR(npc->downAt.z, -1, 1e-3);  // the box's front face
  // A 3D object under the pointer is not "over the UI": the world's own input goes on.
  InputDriver::BeginTouch(0, {500, 400});
  engine.Frames(1);
  EXPECT_TRUE(EventSystem::current()->GetPointerData(0)->pointerEnter);
  EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject(0));
  InputDriver::EndTouch(0);
  engine.Frames(1);
}

TEST_F(PhysicsRaycasterTest, AUIGraphicInFrontTakesTheTapInstead) {
  Npc("Npc", {0, 0, 0});
  Canvas* canvas = UITestScene::MakeCanvas(1000, 800);
  RectTransform* panel = UITestScene::MakeRect("Panel", canvas->transform(), {200, 200});
  panel->gameObject()->AddComponent<Image>();
  panel->gameObject()->AddComponent<Handler>();
  EXPECT_EQ(TapCentre(), (std::vector<std::string>{"Panel.Enter", "Panel.Down", "Panel.Up", "Panel.Click", "Panel.Exit"}));
  // Beside the panel the world is reachable again.
  panel->SetPlacement({0.5f, 0.5f}, {0.5f, 0.5f}, {200, 200}, {400, 0});
  EXPECT_EQ(TapCentre().at(1), "Npc.Down");
}

TEST_F(PhysicsRaycasterTest, LayersAndCamerasDecideWhatCanBeHit) {
  struct Case {
    const char* name;
    int layer;
    int cullingMask;
    int eventMask;
    bool hit;
  } cases[] = {
      {"default layer", 0, -1, Physics::DefaultRaycastLayers, true},
      {"ignore raycast", 2, -1, Physics::DefaultRaycastLayers, false},
      {"culled by the camera", 8, ~(1 << 8), -1, false},
      {"outside the event mask", 8, -1, ~(1 << 8), false},
      {"outside the camera's event mask", 9, -1, -1, false},
      {"own layer in both", 8, 1 << 8, 1 << 8, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* npc = Npc("Npc", {0, 0, 0}, c.layer)->gameObject();
    camera->SetCullingMask(c.cullingMask);
    camera->SetEventMask(~(1 << 9));
    caster->SetEventMask(c.eventMask);
    EXPECT_EQ(!TapCentre().empty(), c.hit);
    DestroyImmediate(npc);
  }
}

TEST_F(PhysicsRaycasterTest, NothingIsCastWithoutAnEnabledRaycasterOrBeyondTheFarPlane) {
  Npc("Npc", {0, 0, 0});
  EXPECT_FALSE(TapCentre().empty());
  caster->SetEnabled(false);
  EXPECT_TRUE(TapCentre().empty());
  caster->SetEnabled(true);
  camera->SetFarClipPlane(5);
  EXPECT_TRUE(TapCentre().empty());
}

TEST_F(PhysicsRaycasterTest, TheMouseEntersLeavesAndDragsA3DObject) {
  Npc("Npc", {0, 0, 0});
  InputDriver::MoveMouse({500, 400});
  engine.Frames(1);
  InputDriver::MoveMouse({900, 400});
  engine.Frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"Npc.Enter", "Npc.Exit"}));
  events.clear();
  UIDriver::Drag({500, 400}, {520, 400}, 4);
  EXPECT_EQ(events.front(), "Npc.Enter");
  EXPECT_NE(std::find(events.begin(), events.end(), "Npc.BeginDrag"), events.end());
  EXPECT_NE(std::find(events.begin(), events.end(), "Npc.EndDrag"), events.end());
}

TEST_F(PhysicsRaycasterTest, AWorldCanvasWithAGraphicRaycasterTakesTapsUnlessAColliderLiesNearer) {
  camera->gameObject()->SetTag("MainCamera");  // the canvas is seen through the main camera
  Npc("Npc", {0, 0, 0});
  GameObject* sign = GameObject::Create("Sign");
  sign->AddComponent<RectTransform>()->SetSizeDelta({200, 200});
  sign->AddComponent<Canvas>()->SetRenderMode(RenderMode::WorldSpace);
  sign->transform()->SetPosition({0, 0, -3});
  sign->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
  RectTransform* button = UITestScene::MakeRect("Button", sign->transform(), {200, 200});
  button->gameObject()->AddComponent<Image>();
  button->gameObject()->AddComponent<PointerRecorder>();
  // Without a raycaster of its own the canvas is only seen: the tap goes on to the collider.
  EXPECT_EQ(TapCentre().at(1), "Npc.Down");
  sign->AddComponent<GraphicRaycaster>();
  EXPECT_EQ(TapCentre().at(1), "Button.Down");
  // Outside the canvas's rect, or with the canvas behind the body, the body takes it.
  sign->transform()->SetPosition({3, 0, -3});
  EXPECT_EQ(TapCentre().at(1), "Npc.Down");
  sign->transform()->SetPosition({0, 0, 3});
  EXPECT_EQ(TapCentre().at(1), "Npc.Down");
}

}  // namespace
}  // namespace Engine
