// SpriteAnimation: shows its pictures one after another on an image, on real time, while its object
// is active; disabling it keeps the place, so enabling it again goes on with the next picture. Owned
// by its GameObject; main thread only.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace Plimora::UI {

class SpriteAnimation : public Engine::Behaviour {
 public:
  // Set on the template; the list holds at least one picture.
  Engine::Ref<Engine::Image> image;
  std::vector<std::shared_ptr<Engine::Sprite>> spriteList;
  float waitSec = 0.03f;
  float repeatWaitSec = 0;
  // The next picture's index.
  int spriteCount = 0;

  SpriteAnimation() = default;
  SpriteAnimation(const SpriteAnimation& other) = default;

  void OnEnable() override;
  // Only the component switched off: its object may stay active, so the routine is stopped here.
  void OnDisable() override;

 private:
  Engine::Routine Play();

  Engine::Coroutine _playing;
};

}  // namespace Plimora::UI
