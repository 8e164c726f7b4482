/*
 * Fills the overlay's title and shows the coin notice of a harvest, keeping the notice's text
 * component once it has been found below the panel.
 */
#include "plimora/games/MiboFarmUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RichTextMarkup.h"
#include "plimora/core/Utility.h"
#include "plimora/session/SessionManager.h"

namespace Plimora {

void MiboFarmUI::InitFarmOwnerNickname() {
  const SessionManager* sessions = SessionManager::GetInstance();
  const std::string owner = sessions ? sessions->HostUserNickName() : std::string();
  if (_nickName) _nickName->SetText("<b>" + Engine::RichTextMarkup::Escape(owner) + "</b>의 W 농장");
  if (_mcoinNotification) _notificationText = _mcoinNotification->GetComponentInChildren<Engine::Text>(true);
}

void MiboFarmUI::ShowRewardNotification(MiboFarmTreeType type) {
  if (!_mcoinNotification) return;
  // Covers a notice shown before InitFarmOwnerNickname has run or after it found no text.
  if (!_notificationText) _notificationText = _mcoinNotification->GetComponentInChildren<Engine::Text>(true);
  if (!_mcoinNotification->gameObject()->activeSelf()) _mcoinNotification->gameObject()->SetActive(true);
  // Coffee shows 300 by default, any other kind 500. Without a text component the window still
  // opens, with its text unchanged.
  const std::int32_t coins = type == MiboFarmTreeType::Coffee ? HARVEST_COFFEE_REWARD : HARVEST_FRUITS_REWARD;
  if (_notificationText)
    _notificationText->SetText(Utility::GetTreeNameByTreeType(static_cast<int>(type)) + " 수확 <color=#757eff>" +
                               std::to_string(coins) + " W코인</color> 지급");
  _mcoinNotification->OpenWindow();
}

}  // namespace Plimora
