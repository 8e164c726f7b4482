/*
 * Keeps the consent toggles, the agree-all toggle and the confirm button consistent. Listeners
 * live from OnEnable to OnDisable, and a user's change to a consent runs UpdateToggleUI, which
 * works out the button and agree-all from the toggles' current state. Changes made by the code
 * itself are set without notification, so they do not set off the listeners again. Start fills in
 * the consents of a signed-in user.
 */
#include "plimora/lobby/TermsUIBase.h"

#include <optional>
#include <string>

#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/PlimoraDataBaseExtension.h"
#include "plimora/core/Setting.h"
#include "plimora/media/MiboWebView.h"

namespace Plimora {
namespace {

void SetQuietly(Engine::Toggle* toggle, bool on) {
  if (toggle) toggle->SetIsOnWithoutNotify(on);
}

// A document without an address opens nothing.
void ShowDocument(const Setting::Document& document, bool forceHideInteractionButton) {
  std::optional<std::string> url = Setting::DocumentUrl(document);
  if (!url) return;
  MiboWebView::Instance()->ShowWebPage(std::move(*url), std::string(document.title), forceHideInteractionButton, {});
}

}  // namespace

std::array<Engine::Toggle*, 4> TermsUIBase::AllToggles() const {
  return {_serviceTermsToggle.get(), _personalTermsToggle.get(), _marketingCollectToggle.get(),
          _marketingReceiveToggle.get()};
}

// Each handle is stored at its toggle's index in AllToggles, and OnDisable removes by the same
// index, so that order must stay the same between the two. Without the removal, every new enabling
// would add a second set of listeners.
void TermsUIBase::OnEnable() {
  Engine::Ref<TermsUIBase> self = this;
  const std::array<Engine::Toggle*, 4> consents = AllToggles();
  for (std::size_t i = 0; i < consents.size(); ++i)
    if (consents[i])
      consentHandles_[i] = consents[i]->onValueChanged.AddListener([self](bool on) {
        if (self) self->UpdateToggleUI(on);
      });
  if (_confirmButton)
    confirmHandle_ = _confirmButton->onClick.AddListener([self] {
      if (self) self->OnClickConfirmButton();
    });
  if (_agreeAllToggle)
    agreeAllHandle_ = _agreeAllToggle->onValueChanged.AddListener([self](bool on) {
      if (self) self->SelectAllToggle(on);
    });
}

void TermsUIBase::OnDisable() {
  const std::array<Engine::Toggle*, 4> consents = AllToggles();
  for (std::size_t i = 0; i < consents.size(); ++i)
    if (consents[i]) consents[i]->onValueChanged.RemoveListener(consentHandles_[i]);
  if (_confirmButton) _confirmButton->onClick.RemoveListener(confirmHandle_);
  if (_agreeAllToggle) _agreeAllToggle->onValueChanged.RemoveListener(agreeAllHandle_);
  consentHandles_ = {};
  confirmHandle_ = agreeAllHandle_ = 0;
}

// Values that StringToBool cannot read fall back to false, so consent is not assumed. The quiet
// setting skips the listeners, hence the explicit refresh of the button at the end.
void TermsUIBase::Start() {
  Network::UserData& session = Network::MiboNetworkManager::Instance().GetUserData();
  if (session.IsSignIn()) {
    using Network::PlimoraDataBaseExtension;
    const Network::ResSignIn::UserInfo& user = session.signInInfo()->userInfo;
    SetQuietly(_serviceTermsToggle.get(), PlimoraDataBaseExtension::StringToBool(user.userTermsYn, false));
    SetQuietly(_personalTermsToggle.get(), PlimoraDataBaseExtension::StringToBool(user.userPersonalInfoYn, false));
    SetQuietly(_marketingCollectToggle.get(), PlimoraDataBaseExtension::StringToBool(user.userMarketingInfoYn, false));
    SetQuietly(_marketingReceiveToggle.get(), PlimoraDataBaseExtension::StringToBool(user.userMarketingYn, false));
  }
  RefreshConfirmButton();
}

void TermsUIBase::OnClickConfirmButton() { OnConfirmButtonClicked.Invoke(); }

// A missing required toggle counts as not agreed and keeps the button locked.
void TermsUIBase::RefreshConfirmButton() {
  if (_confirmButton) _confirmButton->SetInteractable(ServiceTerms() && PersonalTerms());
}

void TermsUIBase::RefreshAgreeAllToggleUI() {
  if (!_agreeAllToggle) return;
  bool all = true;
  for (const Engine::Toggle* consent : AllToggles()) all = all && consent && consent->isOn();
  // Must stay silent. If all four are on and the user turns one off, agree-all goes off too; with
  // its event, SelectAllToggle(false) would run and clear the other three.
  if (_agreeAllToggle->isOn() != all) _agreeAllToggle->SetIsOnWithoutNotify(all);
}

// The argument is ignored because one toggle's new value does not settle the state of the rest.
void TermsUIBase::UpdateToggleUI(bool /*m_isOn*/) {
  RefreshConfirmButton();
  RefreshAgreeAllToggleUI();
}

// Setting the toggles quietly leads to one refresh at the end instead of one per consent.
void TermsUIBase::SelectAllToggle(bool isOn) {
  for (Engine::Toggle* consent : AllToggles()) SetQuietly(consent, isOn);
  SetQuietly(_agreeAllToggle.get(), isOn);
  UpdateToggleUI(isOn);
}

void TermsUIBase::ShowServicePermission() { ShowDocument(Setting::kService, false); }
void TermsUIBase::ShowPersonalPermission() { ShowDocument(Setting::kPersonal, true); }
void TermsUIBase::ShowMarketingCollectPermission() { ShowDocument(Setting::kMarketingCollect, true); }
void TermsUIBase::ShowMarketingReceivePermission() { ShowDocument(Setting::kMarketingReceive, true); }

}  // namespace Plimora
