// MiboFarmUI: the farm's overlay: the owner's name as the title and the notice of a harvest's coins.
// Owned by its GameObject in the farm; main thread only.
#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "plimora/games/MiboFarmTreeType.h"
#include "plimora/ui/NotificationPanel.h"

namespace Plimora {

class MiboFarmUI : public Engine::Behaviour {
 public:
  // Only the notice's numbers; the coins are the backend's.
  std::int32_t HARVEST_COFFEE_REWARD = 300;
  std::int32_t HARVEST_FRUITS_REWARD = 500;
  Engine::Ref<Engine::Text> _nickName;
  Engine::Ref<UI::NotificationPanel> _mcoinNotification;

  MiboFarmUI() = default;
  MiboFarmUI(const MiboFarmUI& other) = default;

  // "<b>owner</b>의 W 농장" with the visited host's nickname (the user's own at home), markup escaped.
  void InitFarmOwnerNickname();
  void ShowRewardNotification(MiboFarmTreeType type);
  Engine::Text* NotificationText() const { return _notificationText.get(); }

 private:
  Engine::Ref<Engine::Text> _notificationText;
};

}  // namespace Plimora
