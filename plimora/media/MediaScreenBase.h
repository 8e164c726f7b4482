// MediaScreenBase: a screen in a space that shows one media asset on the last material of its
// parent's mesh: an image, a video file or a video-site link played into its render texture, or a
// page of a document. Follows the play and page changes for the asset it shows, mutes by the sound
// setting and hands its picture to the full-screen viewer. The kinds of screen set its slot and cache
// folder before the base's creation step. Owned by its GameObject; main thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/platform/PdfDocument.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/video/LinkPlayer.h"
#include "engine/video/VideoPlayer.h"
#include "plimora/backend/MediaRecords.h"
#include "plimora/media/AssetTypeCode.h"
#include "plimora/media/SpaceState.h"
#include "plimora/media/TypeState.h"

namespace Plimora {

class MediaScreenBase : public Engine::Behaviour {
 public:
  using MediaData = Network::MediaData;

  // Set in the scene; each may be absent.
  Engine::Ref<Engine::LinkPlayer> youtubePlayer;
  std::shared_ptr<Engine::Sprite> videoLoadingSprite;
  bool startToMute = false;

  Engine::Event<AssetTypeCode> ChangeScreenContent;
  // After the screen took a record, whether or not its media could be fetched.
  Engine::Event<MediaScreenBase*> onScreenContentChanged;

  MediaScreenBase() = default;
  MediaScreenBase(const MediaScreenBase& other) = default;

  Plimora::SpaceState GetSpaceState() const { return _spaceState; }
  void SetSpaceState(Plimora::SpaceState state) { _spaceState = state; }
  std::int32_t ScreenNo() const { return _screenNo; }
  void SetScreenNo(std::int32_t screenNo) { _screenNo = screenNo; }
  AssetTypeCode ScreenContent() const { return content; }
  const std::optional<MediaData>& mediaData() const { return _mediaData; }
  void SetMediaData(std::optional<MediaData> media) { _mediaData = std::move(media); }
  int PDFIdx() const { return currentPDFIdx; }
  Engine::LinkPlayer* YoutubePlayerScript() const { return youtubePlayer.get(); }
  Engine::VideoPlayer* videoPlayer() const { return _videoPlayer.get(); }
  void SetVideoPlayer(Engine::VideoPlayer* player) { _videoPlayer = Engine::Ref<Engine::VideoPlayer>(player); }
  const std::shared_ptr<Engine::Texture>& defaultTexture() const { return _defaultTexture; }
  void SetDefaultTexture(std::shared_ptr<Engine::Texture> texture) { _defaultTexture = std::move(texture); }
  bool canScreenUpdate() const { return _canScreenUpdate; }
  void SetCanScreenUpdate(bool can) { _canScreenUpdate = can; }
  const std::shared_ptr<Engine::Material>& material() const { return _material; }
  const std::shared_ptr<Engine::RenderTexture>& RenderTarget() const { return renderTexture; }
  const std::string& CurrentVideoPath() const { return currentVideoPath; }
  const std::filesystem::path& SavePath() const { return savePath; }
  const Engine::PdfDocument& Document() const { return _pdfdoc; }
  // True while muted.
  bool AudioValue() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  virtual void LoadAssetData() {}
  // Takes a record for this screen's slot; runs on by itself. A later record supersedes one whose
  // media is still being fetched.
  void ScreenUpadate(std::optional<MediaData> record);
  virtual void SetVideo(const std::string& url, AssetTypeCode assetTypeCode);

  void PlayVideo();
  void PauseVideo();
  void StopVideo();
  void VideoPlayToggle(std::int32_t assetSeqNo, bool isPlay, std::int32_t assetVer);

  void MuteToggle(bool mute);
  void CheckSound();

  void SetPDF();
  std::shared_ptr<Engine::Texture2D> GetPDFImage(int index) const;
  void UpdatePDFPage();
  void UpdatePDFPage(std::int32_t assetSeqNo, std::int32_t page, std::int32_t assetVer);
  int MoveToPDFNextPage();
  int MoveToPDFPrevPage();

  void SetTexture(std::shared_ptr<Engine::Texture> texture);
  void SetScreenContent(AssetTypeCode code);
  void ShowVideoLoadingImage();
  void ClearScreen();
  void FullScreenMode(std::function<void()> action = {});

 protected:
  // True while the screen lives and no later record has come.
  bool IsCurrentUpdate(std::uint64_t update) const { return update == _updateNo; }
  std::uint64_t CurrentUpdateNo() const { return _updateNo; }

  TypeState typeState = TypeState::None;
  std::filesystem::path savePath;

 private:
  Engine::Task<> RunUpdate(Engine::Ref<MediaScreenBase> self, MediaData record, std::uint64_t update);
  bool Shows(std::int32_t assetSeqNo, std::int32_t assetVer) const;
  void ShowPage(int index);
  Engine::Transform* Mesh() const { return _renderer ? _renderer->transform() : nullptr; }
  void ResetMesh();

  Plimora::SpaceState _spaceState = Plimora::SpaceState::None;
  std::int32_t _screenNo = 0;
  AssetTypeCode content = AssetTypeCode::None;
  std::optional<MediaData> _mediaData;
  std::string currentVideoPath;
  std::shared_ptr<Engine::Texture> _defaultTexture;
  std::shared_ptr<Engine::RenderTexture> renderTexture;
  Engine::Ref<Engine::VideoPlayer> _videoPlayer;
  Engine::Ref<Engine::AudioSource> youtubeAudioSource;
  Engine::PdfDocument _pdfdoc;
  int currentPDFIdx = 0;
  Engine::Vector3 renderOriginScale = Engine::Vector3::one();
  Engine::Vector3 renderOriginLocalPos;
  bool _canScreenUpdate = true;
  Engine::Ref<Engine::MeshRenderer> _renderer;
  std::shared_ptr<Engine::Material> _material;
  std::uint64_t _updateNo = 0;
};

}  // namespace Plimora
