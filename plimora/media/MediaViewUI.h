// MediaViewUI: the one full-screen media viewer, held by the client root: an image sized to the
// screen, a video file or a video-site link played in its video area with the app's own sounds muted
// until it closes, a document page by page, or a campus live stream. Build makes it with its areas;
// every part is optional, so a viewer without a part skips what the part would show. Owned by its
// GameObject; main thread only.
//
//   client->FullScreenMediaView()->ShowMediaView(texture);
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/platform/PdfDocument.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/video/LinkPlayer.h"
#include "engine/video/VideoPlayer.h"

namespace Plimora {

class ZurIduzPDFViewer;
class ZurIduzStreamingModule;

class MediaViewUI : public Engine::Behaviour {
 public:
  static constexpr float STREAMING_FULL_SCREEN_VOL = 0.7f;
  // Reference units an image may be wide.
  static constexpr float kMaxImageWidth = 1920;

  // The viewer with its areas on `root` (inactive until shown).
  static MediaViewUI* Build(Engine::RectTransform* root);

  // Set in the template.
  Engine::Ref<Engine::GameObject> _videoPlayerObj, _imageMediaViewObj, _videoLoadingObj, _mediaObj, _streamingObj;
  Engine::Ref<Engine::GameObject> advertisementLoadingImage;
  Engine::Ref<Engine::RawImage> _imageMediaView, _streamingViwer;
  Engine::Ref<Engine::VideoPlayer> _videoPlayer;
  Engine::Ref<Engine::LinkPlayer> _youtubePlayer;
  Engine::Ref<ZurIduzPDFViewer> _pdfViewer;
  Engine::Event<> onCloseMediaViewUI;

  MediaViewUI() = default;
  MediaViewUI(const MediaViewUI& other) = default;

  void Awake() override;
  void Update() override;
  void OnDisable() override;

  void ShowMediaView(std::filesystem::path path);
  void ShowMediaView(std::shared_ptr<Engine::Texture> texture);
  void ShowVideoLoadingImage(std::shared_ptr<Engine::Sprite> sprite = nullptr);
  void HideVideoLoadingImage();
  void ShowYoutubeVideo(std::string url, std::function<void()> showLoadingImage = {},
                        std::function<void()> hideLoadingImage = {}, std::function<void()> completeAction = {});
  // Completes only once the link has played to its end: a pause does not end an advertisement.
  void ShowAdvertisementView(std::string url, std::function<void()> completeAction);
  void ShowPDFView(const Engine::PdfDocument& document);
  void ShowStreamingView(ZurIduzStreamingModule* module, std::shared_ptr<Engine::Material> material);
  void OnClickClose();
  void OnClickPlayBtm() { PlayVideo(); }
  void OnClickStopBtn() { StopVideo(); }
  void PlayVideo();
  void StopVideo();
  void SetTexture(std::shared_ptr<Engine::Texture> texture);

  bool IsVideoLoading() const { return _isVideoLoading; }
  const std::filesystem::path& MediaPath() const { return _mediaPath; }
  const std::string& YoutubeUrl() const { return _youtubeUrl; }
  bool _isStreamingView() const { return _streamingObj && _streamingObj->activeSelf(); }

 private:
  void OpenVideoArea();
  void OpenImageArea();
  void SetYoutubeEnabled(bool on);
  void FitImage(const Engine::Texture& texture);
  Engine::Task<> PrepareAndPlay(Engine::Ref<MediaViewUI> self, std::string path, std::uint64_t show);
  Engine::Task<> PlayLink(Engine::Ref<MediaViewUI> self, std::uint64_t link, std::string url,
                          std::function<void()> hideLoadingImage, std::function<void()> completeAction,
                          bool untilEnd);
  void StartLink(std::string url, std::function<void()> showLoadingImage, std::function<void()> hideLoadingImage,
                 std::function<void()> completeAction, bool untilEnd);
  bool LinkReachedEnd() const;
  void CancelLinkWaits() { ++_linkNo; }

  Engine::Ref<ZurIduzStreamingModule> _streamingModule;
  std::shared_ptr<Engine::Material> _steamingMaterial;
  Engine::Vector2 _rawImageOriginSize;
  std::shared_ptr<Engine::Sprite> _originVideoLoadingSprite;
  bool _isVideoLoading = false;
  std::filesystem::path _mediaPath;
  std::string _youtubeUrl;
  std::uint64_t _showNo = 0;  // a newer show or a close ends the file routine of an older one
  std::uint64_t _linkNo = 0;  // the same for the two waits of a video-site video
};

}  // namespace Plimora
