/*
 * Cross-fades two stacked images through a list of sprites. One coroutine waits, shifts alpha from
 * the current image to the next, then swaps their roles. Starting stops the old coroutine first,
 * so that no two of them move the same alphas.
 */
#include "plimora/core/IntroLoadingAni.h"

#include <utility>

#include "engine/core/Time.h"

namespace Plimora {

// _aniCo is left out, so a copy cannot stop the original's coroutine.
IntroLoadingAni::IntroLoadingAni(const IntroLoadingAni& other)
    : Behaviour(other),
      _image1(other._image1),
      _image2(other._image2),
      _loadingSprites(other._loadingSprites),
      _imageSwitchSpeed(other._imageSwitchSpeed),
      _imageIdleTime(other._imageIdleTime) {}

void IntroLoadingAni::StartLoadingAni() {
  StopLoadingAni();
  ResetLoadingAni();
  if (_image1 && _image2 && !_loadingSprites.empty()) _aniCo = StartCoroutine(LoadingAniRoutine());
}

void IntroLoadingAni::ResetLoadingAni() {
  if (!_image1 || !_image2 || _loadingSprites.empty()) return;
  _image1->SetSprite(_loadingSprites[0]);
  SetAlpha(*_image1, 1);
  _image2->SetSprite(_loadingSprites[_loadingSprites.size() > 1 ? 1 : 0]);
  SetAlpha(*_image2, 0);
}

void IntroLoadingAni::StopLoadingAni() {
  if (_aniCo) StopCoroutine(std::exchange(_aniCo, {}));
}

Engine::Routine IntroLoadingAni::LoadingAniRoutine() {
  Engine::Ref<Engine::Image> current = _image1;
  Engine::Ref<Engine::Image> next = _image2;
  // With three sprites the index runs 1, 2, 0, 1; with one it stays 0 and the picture fades into
  // itself.
  std::size_t index = _loadingSprites.size() > 1 ? 1 : 0;
  while (current && next) {
    co_await Engine::WaitForSeconds(_imageIdleTime);
    next->SetSprite(_loadingSprites[index]);
    // Not clamped: the last step may overshoot a little, which nobody sees.
    for (float changed = 0; changed < 1 && current && next;) {
      // At speed 1 and 0.05 s frames a fade takes about 20 steps. The speed must be above 0, or
      // changed never reaches 1.
      const float step = Engine::Time::deltaTime() * _imageSwitchSpeed;
      changed += step;
      SetAlpha(*current, current->color().a - step);
      SetAlpha(*next, next->color().a + step);
      co_await Engine::NextFrame();
    }
    std::swap(current, next);
    index = (index + 1) % _loadingSprites.size();
  }
}

void IntroLoadingAni::SetAlpha(Engine::Image& image, float alpha) {
  Engine::Color color = image.color();
  color.a = alpha;
  image.SetColor(color);
}

}  // namespace Plimora
