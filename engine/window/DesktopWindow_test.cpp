/*
 * Runs the desktop window through whole frames: cameras draw, the end-of-frame hook presents the
 * picture, and queued SDL events come back as touches, keys and a quit request. The fixture opens
 * a 20 by 10 window over a 40 by 20 screen, so window and screen coordinates differ by a factor of
 * two.
 */
#include "engine/window/DesktopWindow.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/TestEngine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace Engine {
namespace {

// SDL's display-free driver: the window and its software picture exist in memory only.
class DesktopWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must be set before Open, which refuses the dummy driver when SDL fell back to it unasked.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Screen::SetResolution(40, 20);
    std::string why;
    ASSERT_TRUE(DesktopWindow::Open({.width = 20, .height = 10}, why)) << why;
  }
  // Runs while the engine member still exists, so the window's frame hook is removed before the
  // engine is destroyed.
  void TearDown() override { DesktopWindow::Close(); }

  static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

  TestEngine engine;
};

struct Rgb {
  int r, g, b;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Rows run top first, four bytes a pixel: (2, 8) in a picture 20 wide starts at byte (8 * 20 + 2)
// * 4 = 648. Alpha is left out of the comparison.
Rgb At(const std::vector<std::uint8_t>& pixels, int width, int x, int y) {
  const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
  return {pixels[i], pixels[i + 1], pixels[i + 2]};
}

TEST_F(DesktopWindowTest, ShowsEachFrameUprightAndScaledToTheWindow) {
  auto* main = GameObject::Create("Main")->AddComponent<Camera>();
  main->SetClearFlags(CameraClearFlags::SolidColor);
  main->SetBackgroundColor(Color(1, 0.5f, 0, 1));
  auto* corner = GameObject::Create("Corner")->AddComponent<Camera>();
  corner->SetClearFlags(CameraClearFlags::SolidColor);
  corner->SetBackgroundColor(Color(0, 0, 1, 0));  // a transparent clear still shows its colour
  // The rect counts from the bottom left, so this quarter covers window columns 0 to 9 and rows 5
  // to 9.
  corner->SetRect({0, 0, 0.5f, 0.5f});
  corner->SetDepth(2);
  engine.Frames(1);
  int width = 0, height = 0;
  std::vector<std::uint8_t> shown = DesktopWindow::TEST_ShownPixels(width, height);
  ASSERT_EQ(width, 20);
  ASSERT_EQ(height, 10);
  EXPECT_EQ(At(shown, width, 2, 8), (Rgb{0, 0, 255})) << "the screen's lower left is the window's";
  EXPECT_EQ(At(shown, width, 15, 2), (Rgb{255, 128, 0}));
  EXPECT_EQ(At(shown, width, 2, 2), (Rgb{255, 128, 0}));

  main->SetBackgroundColor(Color(0, 1, 0, 1));
  corner->SetEnabled(false);  // one colour over the whole screen
  engine.Frames(1);
  shown = DesktopWindow::TEST_ShownPixels(width, height);
  EXPECT_EQ(At(shown, width, 15, 2), (Rgb{0, 255, 0})) << "the next frame replaces the picture";
  EXPECT_EQ(At(shown, width, 2, 8), (Rgb{0, 255, 0}));
}

TEST_F(DesktopWindowTest, TheWindowsEventsReachTheAppInTheNextFrame) {
  engine.Frames(1);
  SDL_Event down{};
  down.button = {SDL_MOUSEBUTTONDOWN, 0, 0, 0, SDL_BUTTON_LEFT, SDL_PRESSED, 1, 0, 5, 5};
  Push(down);
  SDL_Event key{};
  key.key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_ESCAPE;
  Push(key);
  engine.Frames(1);  // its end of frame takes the events
  // The events were taken at the end of this frame, after its input was settled, so the touch
  // shows one frame later.
  EXPECT_EQ(Input::touchCount(), 0);
  engine.Frames(1);
  ASSERT_EQ(Input::touchCount(), 1);
  // (5, 5) from the window's top left becomes (5 * 2, (10 - 5) * 2).
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(10, 10));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  EXPECT_FALSE(Application::quitRequested());
  engine.Frames(1);
  EXPECT_TRUE(Application::quitRequested()) << "closing the window quits";
}

TEST_F(DesktopWindowTest, OneWindowAtATime) {
  std::string why;
  EXPECT_FALSE(DesktopWindow::Open({}, why));
  EXPECT_EQ(why, "a window is open already");
  DesktopWindow::Close();
  EXPECT_FALSE(DesktopWindow::isOpen());
  // With no size given the window takes half the screen, and TearDown closes it.
  EXPECT_TRUE(DesktopWindow::Open({}, why)) << why;
}

}  // namespace
}  // namespace Engine
