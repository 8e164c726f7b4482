// MiboPhotoUI: the photo studio's screen: its creation pages by kind and the editor. So far the
// least the video-to-motion page needs: opening a page, and opening the editor with a generated
// motion as the avatar's animation. Owned by its GameObject; main thread only.
#pragma once

#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "plimora/photo/MiboPhotoCreatorUI.h"

namespace Plimora {

enum class MiboPhotoType { TextToGlimmet = 0, GlimmetToMiboPhoto = 1, TextToAIImage = 2, VideoToMiboAction = 3 };

class MiboPhotoUI : public Engine::Behaviour {
 public:
  // The avatar-animation choice a motion file stands for.
  static constexpr const char* kAnimationGroupCode = "5601";
  static constexpr const char* kAnimationTypeCode = "5700";

  std::array<Engine::Ref<MiboPhotoCreatorUI>, 4> creatorPages;
  Engine::Ref<Engine::GameObject> editUI;

  void Show(MiboPhotoType type);
  void ActiveEditUIWithMiboMotion(const std::string& path);
  // The motion file the editor was opened with, empty before.
  const std::string& EditMotionPath() const { return editMotionPath_; }

 private:
  std::string editMotionPath_;
};

}  // namespace Plimora
