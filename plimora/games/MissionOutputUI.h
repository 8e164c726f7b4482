// MissionOutputUI: the mission panel's short reward window: the reward's picture (loaded from its
// address) and text, shown for 3 s, then cleared and hidden. A later showing takes the window over;
// the earlier one's close no longer hides it. Owned by its GameObject under MissionUI; main thread.
#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "plimora/backend/MissionRecords.h"

namespace Plimora {

class MissionOutputUI : public Engine::Behaviour {
 public:
  static constexpr float kShowSeconds = 3;

  // Set on the template.
  Engine::Ref<Engine::Image> rewardImage;
  Engine::Ref<Engine::Text> titleText;

  MissionOutputUI() = default;
  MissionOutputUI(const MissionOutputUI& other) : Engine::Behaviour(other), rewardImage(other.rewardImage), titleText(other.titleText) {}

  void Show(const Network::UserMission& mission);
  // Not awaited: the window comes up at once, the text once the picture is in or failed.
  void Show(std::string rewardTextContent, std::string rewardImagePath);
  Engine::Routine Close(float delay);

 private:
  void Hide();
  static Engine::Task<> ShowRoutine(Engine::Ref<MissionOutputUI> self, int show, std::string text, std::string path);

  int show_ = 0;
};

}  // namespace Plimora
