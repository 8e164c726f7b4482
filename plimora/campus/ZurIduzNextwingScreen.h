// ZurIduzNextwingScreen: the campus showroom's video screen, an interaction: it shows the
// exhibition's video on its surface's material, downloaded once per asset version into the data
// folder as "NextwingVideo_<version>.mp4" (a version already there is played as it is) with only
// the newest such file kept, and the loading picture until it plays. Near the screen the player
// gets a button that opens the playing video full screen. Owned by its GameObject; main thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/video/VideoPlayer.h"
#include "plimora/backend/ExhibitionRecords.h"
#include "plimora/world/InteractionBase.h"

namespace Plimora {

class ZurIduzNextwingScreen : public InteractionBase {
 public:
  // A framed screen with its video player, the full-screen button over it and the range in front
  // where the player stands at it.
  static constexpr const char* kTemplate = "Blueprints/ZurIduz/NextwingScreen";
  static void BuildTemplate(Engine::GameObject& root);
  static constexpr const char* kVideoVersionKey = "NextwingVideoVersion";
  static constexpr const char* kVideoFilePrefix = "NextwingVideo_";
  static constexpr const char* kVideoExtension = ".mp4";

  // ---- set in the scene ----
  bool _loadVideo = true;
  Engine::Ref<Engine::MeshRenderer> _renderer;
  Engine::Ref<Engine::VideoPlayer> _videoPlayer;
  std::shared_ptr<Engine::Sprite> _videoLoadingSprite;
  Engine::Ref<Engine::GameObject> _interactionBtn;

  ZurIduzNextwingScreen() = default;
  ZurIduzNextwingScreen(const ZurIduzNextwingScreen& other)
      : InteractionBase(other),
        _loadVideo(other._loadVideo),
        _renderer(other._renderer),
        _videoPlayer(other._videoPlayer),
        _videoLoadingSprite(other._videoLoadingSprite),
        _interactionBtn(other._interactionBtn) {}

  // The data folder's file of that asset version.
  static std::filesystem::path VideoPathOf(std::int32_t version);
  static std::string GetLastNextwingVideoPath();
  static void SetLastNextwingVideoVersionPath(const std::string& path);

  void Init(const Network::ExhibitionRoomDetail& info);
  // The exhibit's file of this version, played from the data folder, downloaded first when missing.
  void SetScreenVideo(const std::string& path);
  void StopVideo();
  void ShowVideoLoadingImage();
  void StartSetScreen(const std::filesystem::path& videoPath);
  void SetTexture(std::shared_ptr<Engine::Texture> texture);
  void OnClickFullScreenBtn();

  void OnStartInteraction() override;
  void OnFinshInteraction() override;

  const std::string& CurrentPath() const { return _currentPath; }
  const std::shared_ptr<Engine::Material>& Material() const { return _material; }

  void Awake() override;

 private:
  // Only a file the showroom wrote: a stored path is outside input to the delete.
  static bool IsShowroomVideo(const std::filesystem::path& path);
  Engine::Task<> PlayWhenPrepared(Engine::Ref<ZurIduzNextwingScreen> self, std::string path, std::uint64_t play);

  std::shared_ptr<Engine::Material> _material;
  Network::ExhibitionRoomDetail _info;
  std::string _currentPath;
  std::uint64_t _playNo = 0;  // a newer play or a stop ends the wait of an older one
};

}  // namespace Plimora
