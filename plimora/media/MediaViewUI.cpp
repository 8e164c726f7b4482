/*
 * Shows one medium at a time over the whole view: a video file, a site link, a picture, a PDF
 * document or a live stream. Each show call switches the areas it needs and hands over the
 * content; videos and links then go on in a coroutine that polls once per frame. Those coroutines
 * carry the number of the show they belong to and give up when _showNo or _linkNo has moved on, so
 * a newer show or a close ends older waits. Links and files share one picture player, which
 * StopVideo leaves disabled and the next show enables again. OnClickClose undoes what all kinds of
 * show set up and resumes the app's sounds.
 */
#include "plimora/media/MediaViewUI.h"

#include "plimora/campus/ZurIduzPDFViewer.h"
#include "plimora/campus/ZurIduzStreamingModule.h"
#include "plimora/core/SoundManager.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

// Parts that are not set are skipped, so a view with only some of its areas still works.
void SetActiveIfThere(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// Used by the video and link shows; OnClickClose is the counterpart that resumes the sounds.
void MuteAppSounds() { SoundManager::Instance()->MuteAll(); }

// The image that shows the loading picture: the first image under the overlay's first child.
Engine::Image* LoadingImage(const Engine::Ref<Engine::GameObject>& overlay) {
  // GetChild(0) needs at least one child, so an empty overlay counts as having no picture.
  if (!overlay || overlay->transform()->childCount() == 0) return nullptr;
  // The true includes inactive objects, which matters because the overlay is inactive whenever
  // nothing is loading.
  return overlay->transform()->GetChild(0)->gameObject()->GetComponentInChildren<Engine::Image>(true);
}

}  // namespace

// Creates the view on root together with its areas. Video and image sit under "Media", while the
// loading overlay, PDF viewer and stream are its siblings, so ShowPDFView can hide "Media" as a
// whole without hiding the viewer.
MediaViewUI* MediaViewUI::Build(Engine::RectTransform* root) {
  using namespace UI::UIBuild;
  Engine::GameObject* object = root->gameObject();
  auto* view = object->AddComponent<MediaViewUI>();
  Engine::RectTransform* media = StretchChild("Media", root);
  view->_mediaObj = Engine::Ref<Engine::GameObject>(media->gameObject());
  Engine::RectTransform* video = StretchChild("Video", media);
  view->_videoPlayerObj = Engine::Ref<Engine::GameObject>(video->gameObject());
  auto* player = video->gameObject()->AddComponent<Engine::VideoPlayer>();
  // The player stays idle and disabled until a show gives it an address and enables it.
  player->SetPlayOnAwake(false);
  player->SetEnabled(false);
  view->_videoPlayer = Engine::Ref<Engine::VideoPlayer>(player);
  Engine::GameObject* link = Engine::GameObject::Create("LinkPlayer", video);
  auto* linkPlayer = link->AddComponent<Engine::LinkPlayer>();
  // The link's picture comes out of the same player that plays files, which is why the link code
  // below reads playing state and time from _videoPlayer.
  linkPlayer->SetPicturePlayer(player);
  linkPlayer->SetEnabled(false);
  view->_youtubePlayer = Engine::Ref<Engine::LinkPlayer>(linkPlayer);
  const Engine::Rect area = root->rect();
  // The size given here matters later: the first picture shown takes this area's height as its
  // reference in FitImage.
  Engine::RectTransform* image = Child("Image", media, {area.width, area.height});
  view->_imageMediaViewObj = Engine::Ref<Engine::GameObject>(image->gameObject());
  view->_imageMediaView = Engine::Ref<Engine::RawImage>(image->gameObject()->AddComponent<Engine::RawImage>());
  Engine::RectTransform* loading = StretchChild("VideoLoading", root);
  Fill(*StretchChild("LoadingPicture", loading)->gameObject(), Engine::Color(0, 0, 0, 1));
  view->_videoLoadingObj = Engine::Ref<Engine::GameObject>(loading->gameObject());
  Engine::RectTransform* pdf = StretchChild("PDFViewer", root);
  // The viewer's close is the media view's own.
  view->_pdfViewer = ZurIduzPDFViewer::BuildTemplate(pdf, false);
  Engine::RectTransform* stream = StretchChild("Streaming", root);
  view->_streamingObj = Engine::Ref<Engine::GameObject>(stream->gameObject());
  view->_streamingViwer = Engine::Ref<Engine::RawImage>(stream->gameObject()->AddComponent<Engine::RawImage>());
  // Everything but "Media" starts hidden, and each show call turns on its own area.
  for (Engine::RectTransform* area : {video, image, loading, pdf, stream}) area->gameObject()->SetActive(false);
  // Awake ran before the overlay was there.
  if (Engine::Image* picture = LoadingImage(view->_videoLoadingObj)) view->_originVideoLoadingSprite = picture->sprite();
  return view;
}

// Remembers the overlay's own picture, for a view whose overlay is already set when it wakes;
// Build does the same afterwards for the view it makes.
void MediaViewUI::Awake() {
  if (Engine::Image* picture = LoadingImage(_videoLoadingObj)) _originVideoLoadingSprite = picture->sprite();
}

// Reads the texture again every frame while streaming, so a texture replaced on the material
// reaches the view.
void MediaViewUI::Update() {
  if (_isStreamingView() && _streamingViwer && _steamingMaterial)
    _streamingViwer->SetTexture(_steamingMaterial->mainTexture());
}

// Hiding the view by any route ends the link waits, not only the close button.
void MediaViewUI::OnDisable() { CancelLinkWaits(); }

void MediaViewUI::OpenVideoArea() {
  gameObject()->SetActive(true);
  SetActiveIfThere(_mediaObj, true);
  SetActiveIfThere(_videoPlayerObj, true);
  if (_pdfViewer) _pdfViewer->gameObject()->SetActive(false);
  SetActiveIfThere(_imageMediaViewObj, false);
}

void MediaViewUI::OpenImageArea() {
  gameObject()->SetActive(true);
  SetActiveIfThere(_mediaObj, true);
  SetActiveIfThere(_imageMediaViewObj, true);
  SetActiveIfThere(_videoPlayerObj, false);
  if (_pdfViewer) _pdfViewer->gameObject()->SetActive(false);
}

void MediaViewUI::SetYoutubeEnabled(bool on) {
  if (_youtubePlayer) _youtubePlayer->SetEnabled(on);
}

// A null sprite brings up the overlay's own picture. The video area opens first, which also
// activates the view itself.
void MediaViewUI::ShowVideoLoadingImage(std::shared_ptr<Engine::Sprite> sprite) {
  OpenVideoArea();
  _isVideoLoading = true;
  SetActiveIfThere(_videoLoadingObj, true);
  if (Engine::Image* picture = LoadingImage(_videoLoadingObj))
    picture->SetSprite(sprite ? std::move(sprite) : _originVideoLoadingSprite);
}

void MediaViewUI::HideVideoLoadingImage() {
  _isVideoLoading = false;
  SetActiveIfThere(_videoLoadingObj, false);
  // Puts the overlay's own picture back, so a sprite passed for one video does not appear on the
  // next.
  if (Engine::Image* picture = LoadingImage(_videoLoadingObj)) picture->SetSprite(_originVideoLoadingSprite);
}

void MediaViewUI::ShowMediaView(std::filesystem::path path) {
  MuteAppSounds();
  // Turning the link player off before StopVideo makes StopVideo act on the picture player
  // directly.
  SetYoutubeEnabled(false);
  CancelLinkWaits();
  _youtubeUrl.clear();
  ShowVideoLoadingImage();
  StopVideo();
  _mediaPath = path;
  // The raised number marks this show as the current one, and a file still preparing under an
  // older number gives up at its next check.
  PrepareAndPlay(Engine::Ref<MediaViewUI>(this), path.string(), ++_showNo).Forget();
}

// Prepares the file and plays it once ready. The view can be destroyed between frames, so self is
// tested before any member after each wait. The path is taken by value because the coroutine can
// outlive the caller's string.
Engine::Task<> MediaViewUI::PrepareAndPlay(Engine::Ref<MediaViewUI> self, std::string path, std::uint64_t show) {
  if (!_videoPlayer) co_return;
  _videoPlayer->SetUrl(std::move(path));
  _videoPlayer->SetEnabled(true);
  _videoPlayer->Prepare();
  // A video that never prepares keeps the overlay until the viewer closes.
  while (self && show == _showNo && _videoPlayer && !_videoPlayer->isPrepared()) co_await Engine::NextFrame();
  // The loop also ends when the view is gone or another show has begun, so the reason has to be
  // checked before going on.
  if (!self || show != _showNo || !_videoPlayer) co_return;
  // Held paused until the overlay is gone, so that playing starts in view.
  _videoPlayer->Pause();
  HideVideoLoadingImage();
  PlayVideo();
}

// Does nothing for a disabled or unprepared player, so a call that comes too early is harmless.
void MediaViewUI::PlayVideo() {
  if (_videoPlayer && _videoPlayer->enabled() && _videoPlayer->isPrepared()) _videoPlayer->Play();
}

// Stops whatever is playing, through the link player when that one is enabled, and then disables
// the picture player. A disabled player means there is nothing to stop, so a second call returns
// at once.
void MediaViewUI::StopVideo() {
  if (!_videoPlayer || !_videoPlayer->enabled()) return;
  if (_youtubePlayer && _youtubePlayer->enabled()) {
    if (_videoPlayer->isPlaying()) _youtubePlayer->Stop();
  } else if (_videoPlayer->isPlaying()) {
    _videoPlayer->Stop();
  }
  _videoPlayer->SetEnabled(false);
}

void MediaViewUI::ShowYoutubeVideo(std::string url, std::function<void()> showLoadingImage,
                                   std::function<void()> hideLoadingImage, std::function<void()> completeAction) {
  // With false at the end, completeAction runs at the link player's first pause, wherever in the
  // video that is.
  StartLink(std::move(url), std::move(showLoadingImage), std::move(hideLoadingImage), std::move(completeAction), false);
}

void MediaViewUI::StartLink(std::string url, std::function<void()> showLoadingImage,
                            std::function<void()> hideLoadingImage, std::function<void()> completeAction,
                            bool untilEnd) {
  MuteAppSounds();
  SetYoutubeEnabled(true);
  OpenVideoArea();
  if (_youtubePlayer) _youtubePlayer->SetQuality(Engine::LinkQuality::HD);
  if (showLoadingImage) showLoadingImage();
  StopVideo();
  // Makes a file that is still preparing give up; otherwise it would start playing on the player
  // the link now uses.
  ++_showNo;
  _mediaPath.clear();
  _youtubeUrl = url;
  // Must come before _linkNo is read for the call below, so that older waits are stale and the new
  // one holds the current number.
  CancelLinkWaits();
  PlayLink(Engine::Ref<MediaViewUI>(this), _linkNo, std::move(url), std::move(hideLoadingImage),
           std::move(completeAction), untilEnd)
      .Forget();
}

// The picture player paused at the end of its pass; a pause on the way reads as paused too.
bool MediaViewUI::LinkReachedEnd() const {
  const Engine::VideoPlayer* picture = _videoPlayer.get();
  constexpr double kEndSlack = 1e-3;
  // A length of 0 is ruled out because time 0 would then pass as the end. With a length of 30, a
  // pause at 12 does not count, while one at 29.9995 does, since it lies past 29.999.
  return picture && picture->isPaused() && picture->length() > 0 && picture->time() >= picture->length() - kEndSlack;
}

// Starts the link, waits for the picture to move, hides the loading image, then waits for the
// finish and reports it. Both waits look once per frame.
Engine::Task<> MediaViewUI::PlayLink(Engine::Ref<MediaViewUI> self, std::uint64_t link, std::string url,
                                     std::function<void()> hideLoadingImage, std::function<void()> completeAction,
                                     bool untilEnd) {
  if (!_videoPlayer || !_youtubePlayer) co_return;
  _videoPlayer->SetEnabled(true);
  _youtubePlayer->Play(url);
  // Each wait ends without its later steps when the viewer closes or shows something else.
  auto live = [&] { return self && link == _linkNo && _videoPlayer && _youtubePlayer; };
  while (live() && !_videoPlayer->isPlaying()) co_await Engine::NextFrame();
  // A closed or replaced show leaves here with neither callback called.
  if (!live()) co_return;
  if (hideLoadingImage) hideLoadingImage();
  // An advertisement has to reach its end, while for other links a pause is enough.
  auto finished = [&] { return untilEnd ? LinkReachedEnd() : _youtubePlayer->isPaused(); };
  while (live() && !finished()) co_await Engine::NextFrame();
  if (!live()) co_return;
  if (completeAction) completeAction();
}

// Plays a link that completes only at its end, so pausing on the way does not count as watched. It
// uses its own loading image and not the video overlay. The hide callback holds a plain this,
// which PlayLink covers by checking that the view still exists before calling it.
void MediaViewUI::ShowAdvertisementView(std::string url, std::function<void()> completeAction) {
  auto show = [this] { SetActiveIfThere(advertisementLoadingImage, true); };
  auto hide = [this] { SetActiveIfThere(advertisementLoadingImage, false); };
  StartLink(std::move(url), show, hide, std::move(completeAction), true);
}

void MediaViewUI::ShowMediaView(std::shared_ptr<Engine::Texture> texture) {
  SetYoutubeEnabled(false);
  OpenImageArea();
  HideVideoLoadingImage();
  // A null texture still opens the image area, which keeps the texture it had.
  if (!texture) return;
  SetTexture(texture);
  FitImage(*texture);
}

// The first image fixes the reference height; wider pictures are held at 1920 units and lose height
// in proportion.
void MediaViewUI::FitImage(const Engine::Texture& texture) {
  // Both sides are used as divisors below, so an empty texture is left unfitted.
  if (!_imageMediaViewObj || texture.height() <= 0 || texture.width() <= 0) return;
  auto* area = _imageMediaViewObj->GetComponent<Engine::RectTransform>();
  if (!area) return;
  // The x field holds the reference height, not a width, and y stays 0. A size near zero means it
  // has not been taken yet; later pictures must not measure again, because the area may have been
  // resized by then.
  if (_rawImageOriginSize.sqrMagnitude() < 1e-10f) _rawImageOriginSize = {area->rect().height, 0};
  const float w = float(texture.width()), h = float(texture.height());
  const float x = _rawImageOriginSize.x * (w / h);
  if (x <= kMaxImageWidth) {
    area->SetSizeDelta({x, _rawImageOriginSize.y});
  } else {
    // With a reference height of 1080, a 2000 by 500 picture would be 4320 wide. Held at 1920 it
    // gets a y of -(0.25 * 2400) = -600, and 1080 less 600 is 480, a quarter of 1920 as in the
    // picture.
    area->SetSizeDelta({kMaxImageWidth, -(h / w) * (x - kMaxImageWidth)});
  }
}

void MediaViewUI::SetTexture(std::shared_ptr<Engine::Texture> texture) {
  if (_imageMediaView) _imageMediaView->SetTexture(std::move(texture));
}

void MediaViewUI::ShowPDFView(const Engine::PdfDocument& document) {
  SetYoutubeEnabled(false);
  gameObject()->SetActive(true);
  SetActiveIfThere(_mediaObj, false);
  if (!_pdfViewer) return;
  _pdfViewer->gameObject()->SetActive(true);
  _pdfViewer->Show(document);
}

// Keeps the material for Update to read from and tells the module that full screen has begun.
// Without a module the material is still shown.
void MediaViewUI::ShowStreamingView(ZurIduzStreamingModule* module, std::shared_ptr<Engine::Material> material) {
  gameObject()->SetActive(true);
  SetActiveIfThere(_streamingObj, true);
  _steamingMaterial = std::move(material);
  _streamingModule = Engine::Ref<ZurIduzStreamingModule>(module);
  if (module) {
    module->OnStartFullScreen();
    if (module->streamingPlayer) module->streamingPlayer->SetAudioVolume(STREAMING_FULL_SCREEN_VOL);
  }
}

// Ends any kind of show. Playback stops first, then both numbers' waits are ended so that no
// coroutine reopens or plays anything after the close.
void MediaViewUI::OnClickClose() {
  StopVideo();
  ++_showNo;
  CancelLinkWaits();
  SetActiveIfThere(_videoPlayerObj, false);
  SetActiveIfThere(_imageMediaViewObj, false);
  SetActiveIfThere(_streamingObj, false);
  HideVideoLoadingImage();
  if (_pdfViewer) _pdfViewer->Clear();
  if (ZurIduzStreamingModule* module = _streamingModule.get()) {
    // Cleared before the call, so a close triggered from inside OnFinishFullScreen finds no module
    // and does not finish it twice.
    _streamingModule = Engine::Ref<ZurIduzStreamingModule>();
    module->OnFinishFullScreen();
  }
  _mediaPath.clear();
  _youtubeUrl.clear();
  // Listeners run after the paths are cleared but while the view's object is still active.
  onCloseMediaViewUI.Invoke();
  gameObject()->SetActive(false);
  SoundManager::Instance()->ResumeAll();
}

}  // namespace Plimora
