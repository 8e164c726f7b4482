// MissionUI: the mission panel, opened through the UI manager. So far only its reward window, which a
// completed surprise mission shows; the mission lists come with the missions' own work. Owned by its
// GameObject under a panel canvas; main thread only.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "plimora/ui/PlimoraUIPanelBase.h"

namespace Plimora {

class MissionUI : public UI::PlimoraUIPanelBase {
 public:
  // The reward output, set on the template; a panel without it shows no reward.
  Engine::Ref<Engine::GameObject> rewardWindow;
  Engine::Ref<Engine::Text> rewardText;

  MissionUI() = default;
  MissionUI(const MissionUI& other) = default;

  // The window with the text; the picture is the one at the path (loaded by the window's image).
  void ShowRewardWindow(const std::string& text, const std::string& imagePath) {
    Engine::GameObject* window = rewardWindow.get();
    if (!window) return;
    if (Engine::Text* label = rewardText.get()) label->SetText(text);
    _rewardImagePath = imagePath;
    window->SetActive(true);
  }
  const std::string& RewardImagePath() const { return _rewardImagePath; }

 private:
  std::string _rewardImagePath;
};

}  // namespace Plimora
