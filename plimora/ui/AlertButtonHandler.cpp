/*
 * Opens the push list on a click while the component is enabled, and copies the session's new-push
 * flag to the badge on each update.
 */
#include "plimora/ui/AlertButtonHandler.h"

#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/social/PushNotificationUI.h"
#include "plimora/ui/PlimoraUIManager.h"

namespace Plimora::UI {

void AlertButtonHandler::OnEnable() {
  if (Engine::Button* b = button.get()) _handle = b->onClick.AddListener([this] { OnClick(); });
}

void AlertButtonHandler::OnDisable() {
  // Pairs with OnEnable: without it, enabling the component again would add a second listener and
  // one click would call OnClick twice.
  if (Engine::Button* b = button.get()) b->onClick.RemoveListener(_handle);
}

void AlertButtonHandler::OnClick() {
  if (auto* list = PlimoraUIManager::Instance().RequestGetUI<PushNotificationUI>(true)) list->Show();
}

void AlertButtonHandler::Update() {
  const Network::UserData& user = Network::MiboNetworkManager::Instance().GetUserData();
  Engine::GameObject* badge = alertImage.get();
  // Until sign-in the badge keeps the state it had.
  if (!badge || !user.IsSignIn()) return;
  badge->SetActive(user.signInInfo()->pushNoticeInfo.newPushYn == "Y");
}

}  // namespace Plimora::UI
