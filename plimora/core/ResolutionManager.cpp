/*
 * Divides screen width by height as floats and compares strictly, so a ratio equal to either
 * bound, such as 2500x1000, counts as Normal.
 */
#include "plimora/core/ResolutionManager.h"

#include "engine/core/Application.h"

namespace Plimora {

void ResolutionManager::Awake() {
  if (!_instance) _instance = this;
  _aspectRatio = static_cast<float>(Engine::Screen::width()) / static_cast<float>(Engine::Screen::height());
  if (_aspectRatio > FOLD_RATIO) {
    _type = ResolutionType::Fold;
  } else if (_aspectRatio < UNFOLD_RATIO) {
    _type = ResolutionType::Unfold;
  } else {
    _type = ResolutionType::Normal;
  }
}

}  // namespace Plimora
