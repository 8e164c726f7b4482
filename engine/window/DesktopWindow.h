// DesktopWindow: the client on a desk: a window of the screen's aspect that shows every frame the
// screen holds (read back at the end of the frame and scaled into the window) and feeds its mouse,
// wheel and keys to the phone's input (WindowInput); closing it quits the app. SDL drives the
// window, with its software renderer, so the engine's own GL context stays the only one; SDL is
// seen only in DesktopWindow.cpp, and a headless run that never opens a window needs no display.
// One per process; main thread only.
//
//   std::string why;
//   if (!Engine::DesktopWindow::Open({.width = 960, .height = 540}, why)) Engine::Debug::LogError(why);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

class DesktopWindow {
 public:
  struct Options {
    int width = 0, height = 0;  // in points; 0: half the screen's pixels
    std::string title = "Plimora";
  };

  // Opens the window and shows each frame from the next one on; false, with the reason, when there
  // is no display (or a window is already open).
  static bool Open(const Options& options, std::string& error);
  static void Close();
  static bool isOpen();
  // The window's picture as last shown: RGBA, top row first, at the window's pixel size.
  static std::vector<std::uint8_t> TEST_ShownPixels(int& width, int& height);
};

}  // namespace Engine
