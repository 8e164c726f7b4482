/*
 * Links the terms page's confirm event to a backend request and to the session's sign-in record.
 * Awake finds the page on the same object, and the listener exists only while the panel is
 * enabled. After the reply, the record is updated first and the panel closed second, so the
 * session keeps the answer even if the panel is gone by then.
 */
#include "plimora/lobby/RepermissionPanelUI.h"

#include <optional>

#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/PlimoraDataBaseExtension.h"
#include "plimora/backend/ProfileRecords.h"

namespace Plimora {

void RepermissionPanelUI::Awake() { _termsUI = GetComponent<TermsUIBase>(); }

void RepermissionPanelUI::OnEnable() {
  // A non-zero handle means the listener is already attached.
  if (!_termsUI || confirmHandle_) return;
  Engine::Ref<RepermissionPanelUI> self(this);
  confirmHandle_ = _termsUI->OnConfirmButtonClicked.Add([self] {
    if (self) self->OnConfirmButtonClicked().Forget();
  });
}

void RepermissionPanelUI::OnDisable() {
  if (_termsUI && confirmHandle_) _termsUI->OnConfirmButtonClicked.Remove(confirmHandle_);
  confirmHandle_ = 0;
}

Engine::Task<> RepermissionPanelUI::OnConfirmButtonClicked() {
  // One request per confirmation: a second tap while the first is on its way sends nothing.
  if (_sending || !_termsUI) co_return;
  _sending = true;
  Engine::Ref<RepermissionPanelUI> self(this);
  using Network::PlimoraDataBaseExtension;
  Network::SetTerms terms;
  terms.userTermsYn = PlimoraDataBaseExtension::BoolToString(_termsUI->ServiceTerms());
  terms.userPersonalInfoYn = PlimoraDataBaseExtension::BoolToString(_termsUI->PersonalTerms());
  terms.userMarketingInfoYn = PlimoraDataBaseExtension::BoolToString(_termsUI->MarketingCollect());
  terms.userMarketingYn = PlimoraDataBaseExtension::BoolToString(_termsUI->MarketingReceive());
  Network::MiboNetworkManager& network = Network::MiboNetworkManager::Instance();
  // Stays empty when the call throws, which leads to the same path as a reply without an answer.
  std::optional<Network::SetTerms> answer;
  try {
    answer = co_await network.SetTerms(terms);
  } catch (...) {
    // A failed update leaves the record as it was; the lobby asks again next time.
  }
  // The record is tested after the wait, because the session may have changed meanwhile.
  if (answer && network.GetUserData().signInInfo()) {
    // A whole copy is edited and put back, so fields other than the four agreements keep their
    // values.
    Network::ResSignIn record = *network.GetUserData().signInInfo();
    record.userInfo.userTermsYn = answer->userTermsYn;
    record.userInfo.userPersonalInfoYn = answer->userPersonalInfoYn;
    record.userInfo.userMarketingInfoYn = answer->userMarketingInfoYn;
    record.userInfo.userMarketingYn = answer->userMarketingYn;
    network.GetUserData().SetSignInV2Info(std::move(record));
  }
  if (!self) co_return;
  // Reset before closing, so a panel that is opened again can send.
  _sending = false;
  CloseUI();
  OnClosed.Invoke();
}

void RepermissionPanelUI::BuildInto(Engine::GameObject& root) {
  // The terms page goes on first, because Awake looks for it on this object.
  TermsUIBase::BuildTemplate(root);
  root.AddComponent<RepermissionPanelUI>();
}

}  // namespace Plimora
