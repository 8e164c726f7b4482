#include "plimora/ui/ImageAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Plimora::UI {

void ImageAnimator::Awake() {
  _image = GetComponent<Engine::Image>();
  _timer = 0;
}

void ImageAnimator::Update() {
  if (_sprites.empty()) return;
  _timer += Engine::Time::deltaTime();
  // In seconds, not whole seconds: four pictures in six seconds change every 1.5 s.
  const float interval = static_cast<float>(_duration) / static_cast<float>(_sprites.size());
  if (_timer < interval) return;
  _timer = 0;
  if (_currentIndex >= static_cast<int>(_sprites.size())) _currentIndex = 0;
  if (_image) _image->SetSprite(_sprites[_currentIndex]);
  _currentIndex = (_currentIndex + 1) % static_cast<int>(_sprites.size());
}

}  // namespace Plimora::UI
