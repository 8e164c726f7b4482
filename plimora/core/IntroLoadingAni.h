// IntroLoadingAni: the start-up animation of the loading canvas: two stacked pictures that
// cross-fade through the loading pictures, one every few seconds. It runs while its object is shown
// (the canvas shows it for the start scene and hides it when its fade-out ends). Owned by its
// GameObject on the loading canvas; main thread only.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace Plimora {

class IntroLoadingAni : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Image> _image1;
  Engine::Ref<Engine::Image> _image2;
  // At least two pictures.
  std::vector<std::shared_ptr<Engine::Sprite>> _loadingSprites;
  float _imageSwitchSpeed = 1;
  float _imageIdleTime = 5;

  IntroLoadingAni() = default;
  // A copy starts without a running animation.
  IntroLoadingAni(const IntroLoadingAni& other);

  // Resets the pictures and starts the animation over.
  void StartLoadingAni();
  // Picture 0 opaque in front, picture 1 transparent behind it.
  void ResetLoadingAni();
  void StopLoadingAni();

  void OnEnable() override { StartLoadingAni(); }
  void OnDisable() override { StopLoadingAni(); }

 private:
  Engine::Routine LoadingAniRoutine();
  static void SetAlpha(Engine::Image& image, float alpha);

  Engine::Coroutine _aniCo;
};

}  // namespace Plimora
