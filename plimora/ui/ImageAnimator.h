// ImageAnimator: cycles an image through its pictures so that one cycle takes _duration seconds of
// game time; the first picture shows after one interval. Owned by its GameObject; main thread only.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace Plimora::UI {

class ImageAnimator : public Engine::Behaviour {
 public:
  // Set on the template.
  std::vector<std::shared_ptr<Engine::Sprite>> _sprites;
  int _duration = 6;

  ImageAnimator() = default;
  ImageAnimator(const ImageAnimator& other) = default;

  int CurrentIndex() const { return _currentIndex; }

  void Awake() override;
  void Update() override;

 private:
  Engine::Ref<Engine::Image> _image;
  int _currentIndex = 0;
  float _timer = 0;
};

}  // namespace Plimora::UI
