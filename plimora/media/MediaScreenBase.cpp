/*
 * Shows one media record at a time by swapping the main texture of a material taken from the
 * parent's renderer. ScreenUpadate filters and numbers a record, and RunUpdate fetches its media
 * and applies it if the number is still the latest. The content type set on the way decides how
 * later play, pause, mute, page and full-screen calls are routed. Awake has to run first, since it
 * finds the material and the video player and creates the render texture that videos and links
 * share.
 */
#include "plimora/media/MediaScreenBase.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "plimora/backend/MediaDataExtensions.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/campus/ZurIduzCanvas.h"
#include "plimora/core/Client.h"
#include "plimora/core/SoundManager.h"
#include "plimora/media/MediaAssetManager.h"
#include "plimora/media/MediaViewUI.h"
#include "plimora/media/PDFPageImage.h"

namespace Plimora {
namespace {

// A link comes from another user's record: only a site address is played, never a local file.
bool IsSiteLink(const std::string& url) { return url.rfind("https://", 0) == 0 && url.size() > 8; }

}  // namespace

void MediaScreenBase::Awake() {
  Engine::Transform* parent = transform()->parent();
  if (auto* renderer = parent ? parent->gameObject()->GetComponent<Engine::MeshRenderer>() : nullptr) {
    _renderer = Engine::Ref<Engine::MeshRenderer>(renderer);
    std::vector<std::shared_ptr<Engine::Material>> materials = renderer->materials();
    // The last material is the one that receives pictures, so the order of the renderer's
    // materials matters.
    if (!materials.empty()) _material = materials.back();
    if (_material) _defaultTexture = _material->mainTexture();
    // The original scale and position are kept so that each document is stretched from them and
    // not from the result of the one before.
    renderOriginScale = renderer->transform()->localScale();
    renderOriginLocalPos = renderer->transform()->localPosition();
  }
  // The lower bound of 1 keeps a screen size of 0 from asking for an empty texture.
  renderTexture = std::make_shared<Engine::RenderTexture>(std::max(1, Engine::Screen::width()),
                                                          std::max(1, Engine::Screen::height()), 32,
                                                          Engine::RenderTextureFormat::ARGB32);
  if (auto* player = gameObject()->GetComponent<Engine::VideoPlayer>()) {
    _videoPlayer = Engine::Ref<Engine::VideoPlayer>(player);
    player->SetRenderMode(Engine::VideoRenderMode::RenderTexture);
    player->SetTargetTexture(renderTexture);
  }
  if (youtubePlayer) {
    youtubePlayer->SetAudioDelayOffset(0.4f);
    // The link player draws its picture through this screen's own video player, so that player has
    // to be looked up first.
    youtubePlayer->SetPicturePlayer(_videoPlayer.get());
    youtubeAudioSource = Engine::Ref<Engine::AudioSource>(youtubePlayer->audioSource());
  }
}

void MediaScreenBase::OnEnable() {
  // Campus screens are loaded by the campus.
  if (Network::NetworkManager::HasSignIn() && !ZurIduzCanvas::Instance()) LoadAssetData();
}

void MediaScreenBase::OnDisable() {
  if (youtubePlayer) youtubePlayer->Stop();
}

void MediaScreenBase::ScreenUpadate(std::optional<MediaData> record) {
  if (!record) return;
  // Records for other slots are dropped before the number is raised, so they don't cancel a fetch
  // under way here.
  if (record->assetSpaceState() != _spaceState || record->assetScreenNo != _screenNo) return;
  // If record A starts as update 1 and B arrives as update 2 while A is still fetching, A resumes,
  // finds 1 is not 2 and ends without touching the screen.
  RunUpdate(Engine::Ref<MediaScreenBase>(this), std::move(*record), ++_updateNo).Forget();
}

Engine::Task<> MediaScreenBase::RunUpdate(Engine::Ref<MediaScreenBase> self, MediaData record, std::uint64_t update) {
  // With updates switched off, the content becomes None, but the stored record stays and
  // onScreenContentChanged isn't raised.
  if (typeState == TypeState::ZurIduz && !_canScreenUpdate) {
    SetScreenContent(AssetTypeCode::None);
    co_return;
  }
  switch (record.assetType()) {
    case AssetTypeCode::Image: {
      std::shared_ptr<Engine::Texture2D> texture = co_await MediaAssetManager::Instance()->GetTexture(
          record.assetFilePath.value_or(""), record.assetDescriptionContent.value_or(""));
      // The screen may have been destroyed during the wait, so self is tested before
      // IsCurrentUpdate reads a member.
      if (!self || !IsCurrentUpdate(update)) co_return;
      if (texture) {
        SetScreenContent(AssetTypeCode::Image);
        SetTexture(texture);
      }
      break;
    }
    case AssetTypeCode::Video:
    case AssetTypeCode::PDF: {
      std::optional<std::filesystem::path> path =
          co_await Network::MediaDataExtensions::GetOrDownloadedFilePath(record, savePath);
      if (!self || !IsCurrentUpdate(update)) co_return;
      // This leaves the switch, not the method: the old picture stays, while the record is still
      // stored and listeners are told.
      if (!path) break;
      if (record.assetType() == AssetTypeCode::Video) {
        // The content type has to be set before SetVideo, because the mute step at its end reads
        // it to choose between the link's sound and the file's.
        SetScreenContent(AssetTypeCode::Video);
        currentVideoPath = path->string();
        SetVideo(currentVideoPath, AssetTypeCode::Video);
      } else {
        SetScreenContent(AssetTypeCode::PDF);
        _pdfdoc = Engine::PdfDocument(*path, "");
        SetPDF();
      }
      break;
    }
    case AssetTypeCode::URL: {
      const std::string link = record.assetFilePath.value_or("");
      if (!IsSiteLink(link)) {
        Engine::Debug::LogWarning("[MediaScreen] not a site address, not played: " + link);
        break;
      }
      SetScreenContent(AssetTypeCode::URL);
      currentVideoPath = link;
      SetVideo(link, AssetTypeCode::URL);
      break;
    }
    case AssetTypeCode::None:
      break;
  }
  // The record is stored only here, so during a fetch the play and page events are still matched
  // against the previous one.
  _mediaData = std::move(record);
  onScreenContentChanged.Invoke(this);
}

void MediaScreenBase::SetVideo(const std::string& url, AssetTypeCode assetTypeCode) {
  // Links need the video player too, as it carries their picture.
  if (url.empty() || !_videoPlayer) return;
  if (assetTypeCode == AssetTypeCode::URL) {
    if (!youtubePlayer) return;
    youtubePlayer->gameObject()->SetActive(true);
    _videoPlayer->SetAudioOutputMode(Engine::VideoAudioOutputMode::AudioSource);
    _videoPlayer->SetControlledAudioTrackCount(1);
    _videoPlayer->EnableAudioTrack(0, true);
    _videoPlayer->SetTargetAudioSource(0, youtubeAudioSource.get());
    youtubePlayer->Play(url);
  } else if (assetTypeCode == AssetTypeCode::Video) {
    _videoPlayer->SetAudioOutputMode(Engine::VideoAudioOutputMode::Direct);
    if (youtubePlayer) youtubePlayer->gameObject()->SetActive(false);
    _videoPlayer->SetUrl(url);
    _videoPlayer->Play();
  }
  CheckSound();
  // An image or a document page may have replaced the render texture on the material, so it is put
  // back for each video.
  if (_material) _material->SetMainTexture(renderTexture);
}

void MediaScreenBase::PlayVideo() {
  if (content == AssetTypeCode::URL && youtubePlayer) {
    if (!youtubePlayer->gameObject()->activeSelf()) youtubePlayer->gameObject()->SetActive(true);
    Engine::VideoPlayer* sound = youtubePlayer->audioPlayer();
    Engine::VideoPlayer* picture = youtubePlayer->picturePlayer();
    // A link's sound and picture run in separate players, and the picture's time leads: with sound
    // at 12.4 and picture at 12.0, the sound is moved to 12.0 before both resume.
    if (sound && picture && sound->time() != picture->time()) sound->SetTime(picture->time());
    youtubePlayer->Play();
    return;
  }
  if (_videoPlayer) _videoPlayer->Play();
}

void MediaScreenBase::PauseVideo() {
  if (content == AssetTypeCode::URL && youtubePlayer) {
    youtubePlayer->Pause();
  } else if (_videoPlayer) {
    _videoPlayer->Pause();
  }
}

void MediaScreenBase::StopVideo() {
  if (content == AssetTypeCode::URL) {
    // A link's player is also hidden, as it draws over the scene.
    if (youtubePlayer) {
      youtubePlayer->Stop();
      youtubePlayer->gameObject()->SetActive(false);
    }
    return;
  }
  if (_videoPlayer) _videoPlayer->Stop();
}

// The version has to match as well as the number: once version 2 of asset 5 is stored, an event
// for version 1 of it is ignored. With no record stored, nothing matches.
bool MediaScreenBase::Shows(std::int32_t assetSeqNo, std::int32_t assetVer) const {
  return _mediaData && _mediaData->assetSeqNo == assetSeqNo && _mediaData->assetVersionNo == assetVer;
}

void MediaScreenBase::VideoPlayToggle(std::int32_t assetSeqNo, bool isPlay, std::int32_t assetVer) {
  if (!Shows(assetSeqNo, assetVer) || (content != AssetTypeCode::Video && content != AssetTypeCode::URL)) return;
  if (isPlay) {
    PlayVideo();
  } else {
    PauseVideo();
  }
}

void MediaScreenBase::MuteToggle(bool mute) {
  if (!youtubePlayer) return;
  if (content == AssetTypeCode::URL) {
    if (youtubeAudioSource) youtubeAudioSource->SetMute(mute);
  } else if (_videoPlayer) {
    _videoPlayer->SetDirectAudioMute(0, mute);
  }
}

void MediaScreenBase::CheckSound() {
  SoundManager* sound = SoundManager::GetInstance();
  // Either reason is enough to mute. Without a sound manager only startToMute counts.
  MuteToggle(startToMute || (sound && sound->SettingVol() == 0));
}

bool MediaScreenBase::AudioValue() const {
  // The active state of the link's object tells which sound is in use: SetVideo turns it on for a
  // link and off for a file.
  if (youtubePlayer && youtubePlayer->gameObject()->activeSelf()) return youtubeAudioSource && youtubeAudioSource->mute();
  return _videoPlayer && _videoPlayer->GetDirectAudioMute(0);
}

std::shared_ptr<Engine::Texture2D> MediaScreenBase::GetPDFImage(int index) const {
  return PDFPageImage::Render(_pdfdoc, index);
}

void MediaScreenBase::ShowPage(int index) {
  // If the page can't be rendered, the picture already shown stays.
  if (std::shared_ptr<Engine::Texture2D> page = GetPDFImage(index)) SetTexture(page);
}

void MediaScreenBase::ResetMesh() {
  if (Engine::Transform* mesh = Mesh()) {
    mesh->SetLocalScale(renderOriginScale);
    mesh->SetLocalPosition(renderOriginLocalPos);
  }
}

void MediaScreenBase::SetPDF() {
  if (!_pdfdoc.IsValid()) return;
  currentPDFIdx = 0;
  std::shared_ptr<Engine::Texture2D> first = GetPDFImage(0);
  if (!first) return;
  // The casts keep the fraction, which integer division would cut off.
  const float aspect = float(first->height()) / float(first->width());
  Engine::Transform* mesh = Mesh();
  // Only upright pages stretch the mesh. A 1000 by 1414 page has aspect 1.414, so with original y
  // scale 1 and y position 1 the mesh gets scale 1.414 and position about 1.27. A 1600 by 900 page
  // gives 0.5625 and takes the original shape.
  if (mesh && aspect > 1) {
    const Engine::Vector3 s = renderOriginScale, p = renderOriginLocalPos;
    mesh->SetLocalScale({s.x, s.y * aspect, s.z});
    mesh->SetLocalPosition({p.x, p.y * aspect * 0.9f, p.z});
  } else {
    ResetMesh();
  }
  SetTexture(first);
}

int MediaScreenBase::MoveToPDFNextPage() {
  // Indexes start at 0, so in a document of 5 pages index 3 moves to 4, and at 4 the call just
  // returns 4.
  if (currentPDFIdx + 1 < _pdfdoc.GetPageCount()) ShowPage(++currentPDFIdx);
  return currentPDFIdx;
}

int MediaScreenBase::MoveToPDFPrevPage() {
  if (currentPDFIdx == 0) return 0;
  ShowPage(--currentPDFIdx);
  return currentPDFIdx;
}

void MediaScreenBase::UpdatePDFPage(std::int32_t assetSeqNo, std::int32_t page, std::int32_t assetVer) {
  if (!Shows(assetSeqNo, assetVer) || content != AssetTypeCode::PDF) return;
  currentPDFIdx = page;
  ShowPage(page);
}

void MediaScreenBase::UpdatePDFPage() { ShowPage(currentPDFIdx); }

void MediaScreenBase::SetTexture(std::shared_ptr<Engine::Texture> texture) {
  if (!texture) {
    Engine::Debug::Log("에러");
    return;
  }
  if (_material) _material->SetMainTexture(std::move(texture));
}

void MediaScreenBase::SetScreenContent(AssetTypeCode code) {
  // The type is stored before the event, so a listener that asks ScreenContent() gets the new
  // value.
  content = code;
  ChangeScreenContent.Invoke(code);
}

void MediaScreenBase::ShowVideoLoadingImage() {
  // A sprite set in the scene is used as it is; otherwise a one-pixel one is made on the first
  // call and kept for later ones.
  if (!videoLoadingSprite) {
    auto black = std::make_shared<Engine::Texture2D>(1, 1);
    black->SetPixel(0, 0, Engine::Color(0, 0, 0, 1));
    videoLoadingSprite = Engine::Sprite::Create(black, Engine::Rect(0, 0, 1, 1), Engine::Vector2(0.5f, 0.5f));
  }
  SetTexture(videoLoadingSprite->texture());
  ResetMesh();
}

void MediaScreenBase::ClearScreen() {
  // Stopping comes first because StopVideo picks the player by content; once that is None, a link
  // would be neither stopped nor hidden through its own player.
  StopVideo();
  SetScreenContent(AssetTypeCode::None);
  _pdfdoc = Engine::PdfDocument();
  if (_material) _material->SetMainTexture(_defaultTexture);
}

void MediaScreenBase::FullScreenMode(std::function<void()> action) {
  MediaViewUI* view = Client::Instance()->FullScreenMediaView();
  if (!view) return;
  switch (content) {
    case AssetTypeCode::Image:
      if (_material) view->ShowMediaView(_material->mainTexture());
      break;
    case AssetTypeCode::Video:
    case AssetTypeCode::URL:
      // The viewer gets the same render texture the screen draws from, so playback carries on
      // there without a second player. The callback runs for videos and links only.
      view->ShowMediaView(std::static_pointer_cast<Engine::Texture>(renderTexture));
      if (action) action();
      break;
    case AssetTypeCode::PDF:
      view->ShowPDFView(_pdfdoc);
      break;
    case AssetTypeCode::None:
      break;
  }
}

}  // namespace Plimora
