// PressCenterScreen: a press-centre screen that shows a picture or plays a video from the phone's own
// gallery, on this device only, until the scene ends. Owned by its GameObject; main thread only.
#pragma once

#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/video/VideoPlayer.h"

namespace Plimora {

class PressCenterScreen : public Engine::Behaviour {
 public:
  static constexpr int kMaxImageSize = 1024;

  // Set in the scene.
  Engine::Ref<Engine::Button> _button;

  PressCenterScreen() = default;
  PressCenterScreen(const PressCenterScreen& other) = default;

  void Awake() override;

  void OnButtonClick();
  void GetMediaFromGallery();
  void SetScreenImage(const std::string& path);
  void SetScreenVideo(const std::string& path);
  void PlayVideo();
  void StopVideo();
  const std::shared_ptr<Engine::Material>& ScreenMaterial() const { return _screenMaterial; }
  Engine::VideoPlayer* Player() const { return _videoPlayer.get(); }

 private:
  Engine::Task<> PrepareThenPlay(Engine::Ref<PressCenterScreen> self);

  std::shared_ptr<Engine::Material> _screenMaterial;
  Engine::Ref<Engine::VideoPlayer> _videoPlayer;
};

}  // namespace Plimora
