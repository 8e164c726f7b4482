/*
 * Reports the lobby's usage when the house starts and a set's usage when the player goes to one,
 * and registers the lobby as a back position on the way into a set.
 */
#include "plimora/world/Tivra.h"

#include "plimora/backend/NetworkManager.h"
#include "plimora/games/MissionGiver.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/ScreenUIManager.h"
#include "plimora/world/OLU_GotoTownOrOutUI.h"

namespace Plimora {

void Tivra::Start() {
  IndoorBase::Start();
  if (auto* giver = GetComponent<MissionGiver>()) giver->OnGive();
  Network::NetworkManager::Instance()->CreateUserSpaceUsage(StudioMiboLobby);
}

void Tivra::OnGoDramaSetPlace(const std::string& name) {
  const char* code = name == "Osgard"       ? Osgard
                     : name == "TivraHouse" ? TivraHouse
                     : name == "Tavrin"     ? Tavrin
                                            : nullptr;
  // A name outside the three sets reports no usage, but the back position below is still added.
  if (code) Network::NetworkManager::Instance()->CreateUserSpaceUsage(code);
  auto* overlay = UI::PlimoraUIManager::Instance().RequestGetUI<UI::ScreenUIManager>(true);
  auto* pair = overlay ? overlay->GetOrAddDynamicUIPanel<OLU_GotoTownOrOutUI>(OLU_GotoTownOrOut) : nullptr;
  if (pair) pair->AddBackPosition({TIVRA_LOBBY, spawnPoint, StudioMiboLobby});
}

}  // namespace Plimora
