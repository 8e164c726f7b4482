// ScreenCheck: what a person would miss on a settled screen: an active button or toggle with neither
// a label that stands out from its background nor a picture other than plain white, an image whose
// named skin picture (SkinSprite) is not there, a label whose text does not fit its rect. Each miss
// names the object's path under the screen. Stateless; main thread.
//
//   for (const UI::ScreenMiss& miss : UI::ScreenCheck::Check(*popup)) Log(miss.path + ": " + miss.what);
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace Plimora::UI {

struct ScreenMiss {
  std::string path;  // from the screen's own name down, "/" between names
  std::string what;
  const Engine::GameObject* object = nullptr;  // valid while the screen stands
};

class ScreenCheck {
 public:
  static std::vector<ScreenMiss> Check(const Engine::GameObject& screen);
};

}  // namespace Plimora::UI
