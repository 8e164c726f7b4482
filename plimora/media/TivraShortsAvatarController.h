// TivraShortsAvatarController: the shorts booth's avatar area: the camera that renders the area into
// the preview, a background layer behind the avatar (a picture, or a silent looping video that starts
// with the performer's video), a foreground picture in front of it, and the placement handle, shown
// in edit mode, whose presses and drags the data service carries out. Made once from its template by
// TivraShortDataManager and kept for the run. Owned by its GameObject; main thread only.
//
//   controller->SetBackgroundImage(t.glimmetTemplateBgFilePath.value_or(""), t.BackgroundTypeCode());
//   if (controller->GetVideoState()) { performer->Play(); controller->PlayBackgroundVideo(); }
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"
#include "plimora/backend/GlimmetRecords.h"
#include "plimora/media/AvatarHandle.h"

namespace Engine {
class Texture2D;
}

namespace Plimora {

class TivraShortsAvatarController : public AvatarHandle {
 public:
  static constexpr const char* kBlueprint = "Essentials/Blueprints/Tivra/TivraShortsAvatarArea";
  static constexpr Engine::Vector3 kHandleRest{0, -15, 0};

  Engine::Ref<Engine::Image> frontImage;
  Engine::Ref<Engine::RawImage> backgroundImage;
  std::shared_ptr<Engine::Texture2D> defaultImage;  // the background while there is none
  std::shared_ptr<Engine::Texture2D> loadingImage;  // while a background is fetched or a video prepared
  Engine::Ref<Engine::VideoPlayer> videoPlayer;     // on the background object when not set
  bool isPlay = false;

  TivraShortsAvatarController() = default;
  TivraShortsAvatarController(const TivraShortsAvatarController&) = default;

  // The area template: camera into the preview texture, background with its video player,
  // foreground, handle with its buttons.
  static void BuildTemplate(Engine::GameObject& root);
  static void RegisterBlueprint();

  void Awake() override;
  void Update() override;

  bool ClickButtonMove(Engine::Vector3 move) { return MoveHandle(move); }
  // The handle at its rest place beside the avatar's current place, shown.
  void ActiveHandle() override;
  void ResetPosition();
  void ResetPosition(Engine::Vector3 v);
  // Handle away, no foreground, the default background.
  void Refresh();

  // No address hides the foreground; a picture that cannot be fetched hides it too.
  Engine::Task<> SetFrontImage(std::string url);
  // An image is fetched every time; a video is kept in the shorts' background folder by its name and
  // prepared silent, without its own start: it starts once PlayBackgroundVideo allows it.
  Engine::Task<> SetBackgroundImage(std::string url, Network::GlimmetTemplateTypeCode code);
  void PrepareVideo(const std::filesystem::path& filePath);
  // True without a background video, otherwise whether it is prepared.
  bool GetVideoState() const;
  void PlayBackgroundVideo() { isPlay = true; }
  Engine::Camera* GetRenderTextureCamera() const { return renderTextureCamera.get(); }
  // The texture the background layer shows now.
  std::shared_ptr<Engine::Texture> BackgroundTexture() const;

 private:
  void ShowBackground(std::shared_ptr<Engine::Texture> texture);
  void DisableVideo();

  // Each layer request takes a number; a fetch that a later request overtook is dropped.
  std::uint64_t frontRequest_ = 0;
  std::uint64_t backgroundRequest_ = 0;
};

}  // namespace Plimora
