#include "plimora/media/TivraShortsMainUI.h"

#include "engine/core/GameObject.h"

namespace Plimora {

TivraShortsMainUI::TivraShortsMainUI(const TivraShortsMainUI& other)
    : Engine::Behaviour(other),
      backgroundImage(other.backgroundImage),
      recodingStateImage(other.recodingStateImage),
      originImage(other.originImage),
      titleObject(other.titleObject),
      successPopup(other.successPopup),
      errorPopup(other.errorPopup),
      videoPlayer(other.videoPlayer) {}

TivraShortsMainUI::~TivraShortsMainUI() = default;

void TivraShortsMainUI::Awake() {
  if (recodingStateImage) recodingStateImage->SetActive(false);
  if (titleObject) titleObject->SetActive(false);
}

void TivraShortsMainUI::Initialize() {
  if (isInit) return;
  isInit = true;
  if (!videoPlayer && originImage) videoPlayer = Engine::Ref<Engine::VideoPlayer>(originImage->GetComponent<Engine::VideoPlayer>());
  if (videoPlayer) {
    const Engine::Ref<TivraShortsMainUI> self(this);
    _videoEnd = videoPlayer->loopPointReached.Add([self](Engine::VideoPlayer* vp) {
      if (self) self->OnVideoEnd(vp);
    });
  }
}

void TivraShortsMainUI::ChangeVideoPlayerState(bool state, const std::string& filePath) {
  if (!videoPlayer) return;
  if (state) {
    videoPlayer->SetEnabled(true);
    videoPlayer->SetUrl(filePath);
    videoPlayer->Prepare();
    return;
  }
  videoPlayer->Stop();
  videoPlayer->SetEnabled(false);
  if (originImage) originImage->SetEnabled(false);
  isPlay = false;
}

void TivraShortsMainUI::Update() {
  Engine::VideoPlayer* player = videoPlayer.get();
  if (!player || !player->enabled()) return;
  if (player->isPlaying() && isPlay) {
    if (originImage) {
      if (!originImage->enabled()) originImage->SetEnabled(true);
      originImage->SetTexture(player->texture());
    }
    return;
  }
  if (player->isPrepared() && !player->isPlaying() && !isPlay) {
    player->Play();
    isPlay = true;
  }
}

}  // namespace Plimora
