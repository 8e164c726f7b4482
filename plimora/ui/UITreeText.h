// UITreeText: the UI the user sees, as text: every active object with a rect under the canvases of
// the loaded scenes, indented by depth, with its size and what it shows (canvas order, label text,
// button, image). For the headless runner and determinism checks. Stateless; main thread only.
//
//   std::printf("%s", Plimora::UI::UITreeText::Describe().c_str());
#pragma once

#include <string>

#include "engine/core/GameObject.h"

namespace Plimora::UI {

class UITreeText {
 public:
  // Every root canvas of the loaded scenes, lowest sorting order first.
  static std::string Describe();
  static std::string Describe(const Engine::GameObject& root);
};

}  // namespace Plimora::UI
