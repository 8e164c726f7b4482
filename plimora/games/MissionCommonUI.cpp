/*
 * Connects the type tabs to the row list and the data manager. Switching a tab on first tells the
 * list which type to accept, then requests that type, so the answer isn't dropped as another
 * type's.
 */
#include "plimora/games/MissionCommonUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/games/MissionContentsUI.h"
#include "plimora/games/MissionUIDataManager.h"

namespace Plimora {

void MissionCommonUI::InitAction() {
  gameObject()->SetActive(true);
  for (std::size_t i = 0; i < toggles.size(); ++i) {
    Engine::Toggle* tab = toggles[i].get();
    if (!tab) continue;
    // Each opening adds the listeners anew; without this, one click would send several requests.
    tab->onValueChanged.RemoveAllListeners();
    const auto code = static_cast<MissionTypeCode>(static_cast<int>(MissionTypeCode::Daily) + static_cast<int>(i));
    tab->onValueChanged.AddListener([contents = contentsUI, code](bool on) {
      if (!on) return;
      if (contents) contents->SelectCode(code);
      MissionUIDataManager::Instance()->RequestMission(code).Forget();
    });
  }
  if (!toggles.empty() && toggles[0]) {
    // The event is raised by hand for a tab already on, since setting it on again changes no
    // value.
    if (toggles[0]->isOn()) {
      toggles[0]->onValueChanged.Invoke(true);
    } else {
      toggles[0]->SetIsOn(true);
    }
  }
  if (auto* client = Network::NetworkManager::GetInstance()) client->CreateUserMenuUsage(kMenuCode);
}

void MissionCommonUI::OnClose() {
  if (auto* client = Network::NetworkManager::GetInstance()) client->CreateUserMenuOut(std::string(kMenuCode));
  UI::CommonSideUI::OnClose();
}

}  // namespace Plimora
