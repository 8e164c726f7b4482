/*
 * Shows a mission's reward text and picture for a limited time, then hides the window. The picture
 * is loaded first, so text and image appear together. Each call to Show takes a new number from
 * show_, and both the load and the closing timer compare theirs with it before acting, which lets
 * the latest call win.
 */
#include "plimora/games/MissionOutputUI.h"

#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Wait.h"
#include "engine/render/Sprite.h"
#include "plimora/backend/MiboNetworkManager.h"

namespace Plimora {

void MissionOutputUI::Show(const Network::UserMission& mission) {
  Show(mission.missionRewardTextContent.value_or(""), mission.missionRewardImageFilePath.value_or(""));
}

void MissionOutputUI::Show(std::string rewardTextContent, std::string rewardImagePath) {
  gameObject()->SetActive(true);
  ShowRoutine(Engine::Ref<MissionOutputUI>(this), ++show_, std::move(rewardTextContent), std::move(rewardImagePath))
      .Forget();
}

Engine::Task<> MissionOutputUI::ShowRoutine(Engine::Ref<MissionOutputUI> self, int show, std::string text,
                                            std::string path) {
  std::shared_ptr<Engine::Texture2D> picture;
  if (!path.empty()) {
    auto load = Network::MiboNetworkManager::Instance().RequestTexture(std::move(path));
    picture = co_await std::move(load);
  }
  // The window may be gone or reused after the load. If show 1 is still loading when show 2
  // begins, show_ is 2 and the first returns without touching the widgets.
  if (!self || show != self->show_) co_return;
  if (picture && self->rewardImage) {
    const Engine::Rect whole(0, 0, static_cast<float>(picture->width()), static_cast<float>(picture->height()));
    self->rewardImage->SetSprite(Engine::Sprite::Create(picture, whole, {0.5f, 0.5f}));
    self->rewardImage->gameObject()->SetActive(true);
  }
  if (self->titleText) {
    self->titleText->gameObject()->SetActive(true);
    self->titleText->SetText(text);
  }
  // A window whose panel is hidden shows nothing and runs no routine: it is put away at once.
  if (self->gameObject()->activeInHierarchy()) {
    self->StartCoroutine(self->Close(kShowSeconds));
  } else {
    self->Hide();
  }
}

Engine::Routine MissionOutputUI::Close(float delay) {
  // Remembered before the wait, so a timer left from an earlier reward can't cut a newer one
  // short.
  const int show = show_;
  co_await Engine::WaitForSeconds(delay);
  if (show == show_) Hide();
}

void MissionOutputUI::Hide() {
  if (titleText) {
    titleText->SetText("");
    titleText->gameObject()->SetActive(false);
  }
  if (rewardImage) rewardImage->gameObject()->SetActive(false);
  gameObject()->SetActive(false);
}

}  // namespace Plimora
