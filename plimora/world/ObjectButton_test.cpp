/*
 * Presses on and beside a box through the input driver and counts the clicks, once with hiding on
 * and once with it off. The whole path is covered, from touch through the camera's ray to the
 * event.
 */
#include "plimora/world/ObjectButton.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/InputDriver.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "plimora/ui/UITesting.h"

namespace Plimora {
namespace {

class ObjectButtonTest : public UI::Testing::UISceneTest {};

TEST_F(ObjectButtonTest, APressOnTheColliderRaisesTheEventAndHidesTheObjectOnlyWhenTold) {
  for (const bool hides : {true, false}) {
    SCOPED_TRACE(hides ? "hides" : "stays");
    ObjectButton* button = nullptr;
    Engine::Camera* camera = nullptr;
    Load("MiboTown", [&] {
      Engine::GameObject* eye = Engine::GameObject::Create("Camera");
      eye->SetTag("MainCamera");
      eye->transform()->SetPosition({0, 0, -10});
      camera = eye->AddComponent<Engine::Camera>();
      Engine::GameObject* box = Engine::GameObject::Create("Balloon");
      box->AddComponent<Engine::BoxCollider>()->SetSize({2, 2, 2});
      button = box->AddComponent<ObjectButton>();
      button->_isbtnOffWhenMouseDown = hides;
    });
    int clicks = 0;
    button->OnClickEvent.AddListener([&] { ++clicks; });
    engine.Frames(1);
    const Engine::Vector3 centre = camera->WorldToScreenPoint({0, 0, 0});
    // A point 400 pixels to the side, meant to miss the box.
    const Engine::Vector2 beside = {centre.x + 400, centre.y};
    const Engine::Vector2 on(centre.x, centre.y);
    // The miss adds nothing in either case. With hiding, the first press on the box counts and the
    // second finds it inactive, giving 1; without, both count, giving 2.
    for (const Engine::Vector2 at : {beside, on, on}) {
      Engine::InputDriver::BeginTouch(0, at);
      engine.Frames(1);
      // Lifting the finger makes the next round a new press, as only a touch that has just begun
      // is taken.
      Engine::InputDriver::EndTouch(0);
      engine.Frames(1);
    }
    EXPECT_EQ(clicks, hides ? 1 : 2) << "a hidden object takes no second press";
    EXPECT_EQ(button->gameObject()->activeSelf(), !hides);
  }
}

}  // namespace
}  // namespace Plimora
