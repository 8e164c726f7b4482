/*
 * Drives two pointer components with simulated touches in a loaded scene. The button test holds a
 * touch down and then lifts it, to see both looks; the detector test compares a touch on the
 * object with one beside it.
 */
#include "plimora/ui/ButtonEventHandler.h"

#include <gtest/gtest.h>

#include "engine/input/InputDriver.h"
#include "engine/ui/UIDriver.h"
#include "plimora/ui/TouchDetector.h"
#include "plimora/ui/UIBuild.h"
#include "plimora/ui/UITesting.h"

namespace Plimora::UI {
namespace {

class ButtonEventHandlerTest : public Testing::UISceneTest {};

TEST_F(ButtonEventHandlerTest, GrowsAndShowsThePressedPictureWhileDown) {
  ButtonEventHandler* handler = nullptr;
  Load("Menu", [&] {
    Engine::Canvas* canvas = Engine::UITestScene::MakeCanvas(1920, 1080, "SceneCanvas", 0);
    Engine::Button* button = UIBuild::MakeButton("Jump", canvas->transform(), "", {200, 200});
    handler = button->gameObject()->AddComponent<ButtonEventHandler>();
  });
  auto texture = std::make_shared<Engine::Texture2D>(2, 2);
  handler->baseImage = Engine::Sprite::Create(texture, {0, 0, 2, 2}, {0.5f, 0.5f});
  // Both sprites share a texture but are separate objects, so the pointer comparisons below can
  // tell them apart.
  handler->pressImage = Engine::Sprite::Create(texture, {0, 0, 1, 1}, {0.5f, 0.5f});
  auto* image = handler->GetComponent<Engine::Image>();

  Engine::InputDriver::BeginTouch(0, Engine::UIDriver::ScreenCenter(handler->gameObject()));
  // The touch is held over these frames, so the pressed look is read before EndTouch.
  engine.Frames(2);
  EXPECT_EQ(handler->transform()->localScale(), Engine::Vector3(1.1f, 1.1f, 1.1f));
  EXPECT_EQ(image->sprite(), handler->pressImage);
  Engine::InputDriver::EndTouch(0);
  engine.Frames(2);
  EXPECT_EQ(handler->transform()->localScale(), Engine::Vector3::one());
  EXPECT_EQ(image->sprite(), handler->baseImage);
}

class TouchDetectorTest : public Testing::UISceneTest {};

TEST_F(TouchDetectorTest, ATouchOnItRaisesTheEventAndOneBesideItDoesNot) {
  TouchDetector* detector = nullptr;
  Load("Memo", [&] {
    Engine::Canvas* canvas = Engine::UITestScene::MakeCanvas(1920, 1080, "SceneCanvas", 0);
    Engine::RectTransform* rect = UIBuild::Child("Outside", canvas->transform(), {400, 400}, {-500, 0});
    // The fill is fully transparent: it shows nothing but gives the pointer a graphic to hit.
    UIBuild::Fill(*rect->gameObject(), Engine::Color::clear());
    detector = rect->gameObject()->AddComponent<TouchDetector>();
  });
  int downs = 0;
  detector->OnPointerDownEvent.AddListener([&] { ++downs; });
  ASSERT_TRUE(Engine::UIDriver::Click(detector->gameObject()));
  // The object is 400 wide and centred 500 left of the middle, so it ends 300 left of it; x = 1700
  // lies well to the right, and the count stays at 1.
  Engine::UIDriver::TapAt({1700, 540});
  EXPECT_EQ(downs, 1);
}

}  // namespace
}  // namespace Plimora::UI
