/*
 * Runs the layers around the avatar and the placement handle. SetFrontImage and SetBackgroundImage
 * start a fetch and, once it returns, apply the result only if the component still lives and no
 * later request for that layer was made. A background video passes through PrepareVideo, and
 * Update starts it when it is prepared and isPlay is set, then copies its picture to the
 * background. GetVideoState lets a caller hold the performer's video until that preparation is
 * done.
 */
#include "plimora/media/TivraShortsAvatarController.h"

#include <system_error>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/media/TivraShortCache.h"
#include "plimora/media/TivraShortDataManager.h"

namespace Plimora {

void TivraShortsAvatarController::Awake() {
  InitButtons();
  HideHandle();
  if (frontImage) frontImage->gameObject()->SetActive(false);
  if (!videoPlayer && backgroundImage) videoPlayer = backgroundImage->GetComponent<Engine::VideoPlayer>();
  // A disabled player is how the other methods tell that there is no background video, so
  // GetVideoState answers true from the start.
  DisableVideo();
  ShowBackground(defaultImage);
}

void TivraShortsAvatarController::Update() {
  Engine::VideoPlayer* player = videoPlayer.get();
  if (!player || !player->enabled() || !isPlay) return;
  // The start and the first picture fall in different passes: one update calls Play, and a later
  // one, finding the player running with a texture, shows it. Until then the loading picture
  // stays.
  if (player->isPlaying()) {
    if (backgroundImage && player->texture()) backgroundImage->SetTexture(player->texture());
  } else if (player->isPrepared()) {
    player->Play();
  }
}

// ---- handle ----

// From its rest place, so that touching the avatar again never walks the handle away.
void TivraShortsAvatarController::ActiveHandle() {
  if (!handleObject) return;
  const Engine::GameObject* avatar = TivraShortDataManager::Instance().GetAvatar();
  // Without an avatar object the position held by the data service is used instead.
  ResetPosition(avatar ? avatar->transform()->localPosition() : TivraShortDataManager::Instance().GetAvatarPosition());
  handleObject->SetActive(true);
}

void TivraShortsAvatarController::ResetPosition() {
  if (handleObject) handleObject->transform()->SetLocalPosition(kHandleRest);
}

void TivraShortsAvatarController::ResetPosition(Engine::Vector3 v) {
  if (!handleObject) return;
  // Starts from the rest place each time, so offsets do not add up. The rest place is set in local
  // space and v is then added in world space.
  ResetPosition();
  Engine::Transform* handle = handleObject->transform();
  handle->SetPosition(handle->position() + v);
}

void TivraShortsAvatarController::Refresh() {
  if (handleObject && handleObject->activeSelf()) {
    ResetPosition();
    HideHandle();
  }
  // With an empty address neither call reaches a wait, and each takes a new request number, so a
  // fetch still under way is dropped when it returns.
  SetFrontImage("");
  SetBackgroundImage("", Network::GlimmetTemplateTypeCode::Image);
}

// ---- layers ----

Engine::Task<> TivraShortsAvatarController::SetFrontImage(std::string url) {
  // Counted before any early return, so that hiding the layer also cancels an older fetch.
  const std::uint64_t request = ++frontRequest_;
  // The object may be destroyed during the wait; this reference then tests false, and no member is
  // touched.
  const Engine::Ref<TivraShortsAvatarController> self(this);
  if (!frontImage) co_return;
  if (url.empty()) {
    frontImage->gameObject()->SetActive(false);
    co_return;
  }
  std::shared_ptr<Engine::Texture2D> texture = co_await Network::MiboNetworkManager::Instance().RequestTexture(url);
  if (!self || !frontImage || request != frontRequest_) co_return;
  if (!texture) {
    frontImage->gameObject()->SetActive(false);
    co_return;
  }
  // Measured before the texture is moved into the sprite, as the pointer is empty afterwards.
  const Engine::Rect whole(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
  frontImage->SetSprite(Engine::Sprite::Create(std::move(texture), whole, Engine::Vector2(0.5f, 0.5f)));
  frontImage->gameObject()->SetActive(true);
}

Engine::Task<> TivraShortsAvatarController::SetBackgroundImage(std::string url, Network::GlimmetTemplateTypeCode code) {
  const std::uint64_t request = ++backgroundRequest_;
  const Engine::Ref<TivraShortsAvatarController> self(this);
  // Any earlier video is stopped first, or Update could go on putting its picture over the new
  // background.
  DisableVideo();
  if (url.empty()) {
    ShowBackground(defaultImage);
    co_return;
  }
  ShowBackground(loadingImage);
  if (code == Network::GlimmetTemplateTypeCode::Image) {
    std::shared_ptr<Engine::Texture2D> texture = co_await Network::MiboNetworkManager::Instance().RequestTexture(url);
    // A failed fetch passes null on, which leaves the background without a texture and not with
    // the default one.
    if (self && request == backgroundRequest_) ShowBackground(std::move(texture));
    co_return;
  }
  // The new video must wait for its own PlayBackgroundVideo, even if the last one was allowed to
  // play.
  isPlay = false;
  Engine::Result<std::filesystem::path> path = TivraShortCache::PathFor(TivraShortCache::Kind::Background, url);
  if (!path) {
    Engine::Debug::LogError("[TivraShort] background " + url + ": " + path.status().ToString());
    // Nothing has been awaited on this path, so no check of the request number is needed.
    ShowBackground(defaultImage);
    co_return;
  }
  std::error_code error;
  if (!std::filesystem::exists(*path, error) &&
      !co_await Network::MiboNetworkManager::Instance().RequestFile(url, *path)) {
    if (self && request == backgroundRequest_) ShowBackground(defaultImage);
    co_return;
  }
  if (self && request == backgroundRequest_) PrepareVideo(*path);
}

void TivraShortsAvatarController::PrepareVideo(const std::filesystem::path& filePath) {
  ShowBackground(loadingImage);
  if (!videoPlayer) return;
  // From here GetVideoState reports the preparation; while the player is disabled it answers true.
  videoPlayer->SetEnabled(true);
  videoPlayer->SetUrl(filePath.string());
  videoPlayer->SetDirectAudioVolume(0, 0);
  videoPlayer->Prepare();
}

bool TivraShortsAvatarController::GetVideoState() const {
  if (!videoPlayer || !videoPlayer->enabled()) return true;
  return videoPlayer->isPrepared();
}

std::shared_ptr<Engine::Texture> TivraShortsAvatarController::BackgroundTexture() const {
  return backgroundImage ? backgroundImage->texture() : nullptr;
}

void TivraShortsAvatarController::ShowBackground(std::shared_ptr<Engine::Texture> texture) {
  if (backgroundImage) backgroundImage->SetTexture(std::move(texture));
}

void TivraShortsAvatarController::DisableVideo() {
  if (!videoPlayer) return;
  videoPlayer->Stop();
  videoPlayer->SetEnabled(false);
}

}  // namespace Plimora
