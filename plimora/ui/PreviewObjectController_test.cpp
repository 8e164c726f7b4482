/*
 * Tests how a drag turns the previewed object and how the controller handles its image and the
 * object's removal. The fixture builds a canvas holding one 800 by 800 view that carries both the
 * RawImage and the controller, so a simulated drag over the view reaches OnDrag. No preview object
 * exists after the setup; each test hands over its own.
 */
#include "plimora/ui/PreviewObjectController.h"

#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/ui/UIDriver.h"
#include "plimora/ui/UIBuild.h"
#include "plimora/ui/UITesting.h"

namespace Plimora::UI {
namespace {

class PreviewObjectControllerTest : public Testing::UISceneTest {
 protected:
  void SetUp() override {
    UISceneTest::SetUp();
    Load("Studio", [this] {
      Engine::Canvas* canvas = Engine::UITestScene::MakeCanvas(1920, 1080, "SceneCanvas", 0);
      Engine::RectTransform* view = UIBuild::Child("Preview", canvas->transform(), {800, 800});
      auto* image = view->gameObject()->AddComponent<Engine::RawImage>();
      // The image starts with a material so that the first test can prove the controller takes it
      // off: material() is null once the setup is done.
      image->SetMaterial(std::make_shared<Engine::Material>(Engine::Shader::Find("UI/Default")));
      controller = view->gameObject()->AddComponent<PreviewObjectController>();
      controller->_previewImage = image;
      // _previewImage is set only after AddComponent returns, so Awake is called by hand here to
      // run with the image in place.
      controller->Awake();
    });
  }
  float Yaw() const { return controller->PreviewObject()->transform()->eulerAngles().y; }
  PreviewObjectController* controller = nullptr;
};

TEST_F(PreviewObjectControllerTest, DragTurnsTheObjectBySpeedTimesDistanceTimesFrameTime) {
  EXPECT_EQ(controller->PreviewImage()->material(), nullptr);  // plain drawing
  Engine::PointerEventData drag;
  drag.delta = {100, 0};
  controller->OnDrag(drag);  // nothing to turn yet

  controller->SetPreviewObject(Engine::GameObject::Create("Avatar"));
  // 100 pixels times 0.02 s is 2, and the expected 20 degrees follow at a speed of 10. The yaw
  // goes from 0 to -20, which eulerAngles reports as 340.
  controller->OnDrag(drag);       // a frame of 0.02 s
  EXPECT_NEAR(Yaw(), 340, 0.01);  // -20 degrees

  const float before = Yaw();
  Engine::UIDriver::Drag(Engine::UIDriver::ScreenCenter(controller->gameObject()) - Engine::Vector2{200, 0},
                         Engine::UIDriver::ScreenCenter(controller->gameObject()) + Engine::Vector2{200, 0}, 5);
  EXPECT_LT(Yaw(), before);  // dragged right: clockwise seen from above
}

TEST_F(PreviewObjectControllerTest, ImageSettingsAndRemoval) {
  controller->SetPreviewImageAlpha(0.25f);
  EXPECT_EQ(controller->PreviewImage()->color(), Engine::Color(1, 1, 1, 0.25f));
  controller->SetPreviewRaycastTarget(false);
  EXPECT_FALSE(controller->PreviewImage()->raycastTarget());

  // The Ref turns false once the object is destroyed, which is how the test tells destruction from
  // mere detachment.
  Engine::Ref<Engine::GameObject> shown = Engine::GameObject::Create("Pet");
  controller->SetPreviewObject(shown.get());
  controller->RemovePreviewObject();
  engine.Frames(1);
  EXPECT_FALSE(shown);
  EXPECT_EQ(controller->PreviewObject(), nullptr);
}

}  // namespace
}  // namespace Plimora::UI
