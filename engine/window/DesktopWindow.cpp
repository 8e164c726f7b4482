#include "engine/window/DesktopWindow.h"

#include <SDL.h>

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "engine/window/WindowInput.h"
#include "engine/window/WindowKeys.h"

namespace Engine {
namespace {

// After everything else at the end of a frame: the frame is complete when it is shown.
constexpr int kAfterEverything = 200000;

struct Shown {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  int textureWidth = 0, textureHeight = 0;
  EventHandle hook = 0;
  WindowInput input;

  ~Shown() {
    if (hook) RemoveFrameHook(hook);
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

std::unique_ptr<Shown>& Current() {
  static std::unique_ptr<Shown> shown;
  return shown;
}

std::string SdlError(const char* what) { return std::string(what) + ": " + SDL_GetError(); }

// The texture the screen's picture goes into, remade when the screen changes size.
bool FitTexture(Shown& s, int width, int height) {
  if (s.texture && s.textureWidth == width && s.textureHeight == height) return true;
  if (s.texture) SDL_DestroyTexture(s.texture);
  // Bytes R, G, B, A in memory, as the screen keeps them; the alpha is not blended.
  s.texture = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING, width, height);
  if (!s.texture) return false;
  SDL_SetTextureBlendMode(s.texture, SDL_BLENDMODE_NONE);
  s.textureWidth = width;
  s.textureHeight = height;
  return true;
}

void Present(Shown& s) {
  const ScreenCapture::View screen = ScreenCapture::ViewScreen();
  if (!screen.pixels) {
    SDL_SetRenderDrawColor(s.renderer, screen.uniform.r, screen.uniform.g, screen.uniform.b, 255);
    SDL_RenderClear(s.renderer);
  } else if (FitTexture(s, screen.width, screen.height)) {
    SDL_UpdateTexture(s.texture, nullptr, screen.pixels, screen.width * 4);
    // The screen keeps its bottom row first.
    SDL_RenderCopyEx(s.renderer, s.texture, nullptr, nullptr, 0, nullptr, SDL_FLIP_VERTICAL);
  }
  SDL_RenderPresent(s.renderer);
}

Vector2 Point(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

void Dispatch(Shown& s, const SDL_Event& e) {
  WindowInput& in = s.input;
  switch (e.type) {
    case SDL_QUIT: Application::Quit(); break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT) in.MouseDown(Point(e.button.x, e.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT) in.MouseUp(Point(e.button.x, e.button.y));
      break;
    case SDL_MOUSEMOTION: in.MouseMove(Point(e.motion.x, e.motion.y)); break;
    case SDL_MOUSEWHEEL: {
      int x = 0, y = 0;
      SDL_GetMouseState(&x, &y);
      in.Wheel(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY : e.wheel.preciseY, Point(x, y));
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (!e.key.repeat) in.Key(WindowKeys::FromSdl(e.key.keysym.sym), e.type == SDL_KEYDOWN);
      break;
    case SDL_TEXTINPUT: in.Text(e.text.text); break;
    default: break;
  }
}

void EndOfFrame() {
  Shown& s = *Current();
  Present(s);
  int w = 0, h = 0;
  SDL_GetWindowSize(s.window, &w, &h);
  s.input.SetWindowSize(Point(w, h));
  SDL_Event e;
  while (SDL_PollEvent(&e)) Dispatch(s, e);
  s.input.EndFrame();
}

}  // namespace

bool DesktopWindow::Open(const Options& options, std::string& error) {
  if (Current()) {
    error = "a window is open already";
    return false;
  }
  // The app keeps its own handlers of SIGINT and SIGTERM.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // No GL of SDL's on this thread, not even a probe of the driver: a GLX context that was current
  // here makes the engine's EGL context fail to become current.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = SdlError("no display for a window");
    return false;
  }
  // Without a display SDL falls back to drawing in memory, where nobody sees the window; only a
  // caller who asks for such a driver gets one.
  if (const std::string driver = SDL_GetCurrentVideoDriver(); !SDL_getenv("SDL_VIDEODRIVER") &&
                                                              (driver == "offscreen" || driver == "dummy")) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    error = "no display for a window (set DISPLAY or WAYLAND_DISPLAY)";
    return false;
  }
  auto s = std::make_unique<Shown>();
  const int width = options.width > 0 ? options.width : std::max(1, Screen::width() / 2);
  const int height = options.height > 0 ? options.height : std::max(1, Screen::height() / 2);
  s->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_ALLOW_HIGHDPI);
  if (!s->window) {
    error = SdlError("the window did not open");
    return false;
  }
  s->renderer = SDL_CreateRenderer(s->window, -1, SDL_RENDERER_SOFTWARE);
  if (!s->renderer) {
    error = SdlError("the window has no renderer");
    return false;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  s->input.SetWindowSize(Point(width, height));
  s->hook = AddFrameHook(FrameHook::EndOfFrame, EndOfFrame, kAfterEverything);
  Current() = std::move(s);
  return true;
}

void DesktopWindow::Close() { Current().reset(); }

bool DesktopWindow::isOpen() { return Current() != nullptr; }

std::vector<std::uint8_t> DesktopWindow::TEST_ShownPixels(int& width, int& height) {
  width = height = 0;
  if (!Current()) return {};
  Shown& s = *Current();
  if (SDL_GetRendererOutputSize(s.renderer, &width, &height) != 0) return {};
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
  if (SDL_RenderReadPixels(s.renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(), width * 4) != 0) return {};
  return pixels;
}

}  // namespace Engine
