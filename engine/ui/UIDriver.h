// UIDriver: the user, as UI tests play it. It finds objects by path and acts through the real input
// and dispatch: a click is a finger put down on the element's centre and lifted a frame later, typing
// goes through the typed text (or the on-screen keyboard on phones), scrolling through the mouse
// wheel. Each action runs the frames it needs (Engine::Tick) and returns when the UI has seen it.
// Static; main thread only.
//
//   EXPECT_TRUE(Engine::UIDriver::Click("Canvas/Popup/OkButton"));
//   Engine::UIDriver::Type("Canvas/Login/Id", "guest");
//   Engine::UIDriver::Submit();
#pragma once

#include <string>
#include <string_view>

#include "engine/math/Vector2.h"

namespace Engine {

class GameObject;

class UIDriver {
 public:
  // "Canvas/Panel/OkButton": a root object of a loaded scene, then children by name; inactive
  // objects are found too. Null when there is none.
  static GameObject* Find(std::string_view path);
  // The centre of the object's rect on the screen.
  static Vector2 ScreenCenter(const GameObject* go);
  // The topmost UI object that takes the pointer at a screen point, or null.
  static GameObject* HitAt(Vector2 screen);

  // Taps the object's centre (two frames). False, with a warning, when the object is missing or
  // something else lies on top there (the tap still happens: that is what the user would do).
  static bool Click(std::string_view path);
  static bool Click(GameObject* target);
  static void TapAt(Vector2 screen);
  // Taps the field, then types (three frames). False when it is not a field that took the focus.
  static bool Type(std::string_view path, const std::string& text);
  static bool Type(GameObject* field, const std::string& text);
  // Return on the keyboard, or Done on the on-screen keyboard when one is open (two frames).
  static void Submit();
  // A finger from one point to another in `steps` moves, then lifted (steps + 2 frames).
  static void Drag(Vector2 from, Vector2 to, int steps = 5);
  static bool Drag(std::string_view path, Vector2 delta, int steps = 5);
  // The mouse wheel over the object (one frame).
  static bool Scroll(std::string_view path, Vector2 delta);
  // Opens the dropdown and taps its option `index`.
  static bool SelectOption(std::string_view path, int index);
};

}  // namespace Engine
