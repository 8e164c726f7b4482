/*
 * Fills the recommender row once the nickname has been fetched; the row can be destroyed during
 * that wait, so self is tested before any member is used.
 */
#include "plimora/lobby/RecommendMenuUI.h"

#include "plimora/backend/MiboNetworkManager.h"

namespace Plimora {

Engine::Task<> RecommendMenuUI::UpdateUI() {
  Engine::Ref<RecommendMenuUI> self(this);
  const Network::OptionalText nickname =
      co_await Network::MiboNetworkManager::Instance().GetUserData().GetRecommendUserNickname();
  if (!self || !nickname || nickname->empty()) co_return;
  if (descText) descText->SetText(*nickname);
  if (registButton) registButton->SetInteractable(false);
  if (registButtonImage) registButtonImage->gameObject()->SetActive(false);
}

}  // namespace Plimora
