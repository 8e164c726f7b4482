#include "plimora/lobby/SignUpTermsUI.h"

#include "engine/core/Log.h"

namespace Plimora {

void SignUpTermsUI::Awake() { _signUpUI = GetComponentInParent<SignUpUI>(true); }

void SignUpTermsUI::OnClickConfirmButton() {
  // The required consents are not copied: the sign-up always sends them as agreed.
  if (AuthHelper::SignUpInfo* info = _signUpUI ? _signUpUI->SignUpInfo() : nullptr) {
    info->userMarketingCollect = MarketingCollect();
    info->userMarketingReceive = MarketingReceive();
  } else {
    Engine::Debug::LogError("[SignUpTermsUI] no sign-up record to take the consents");
  }
  TermsUIBase::OnClickConfirmButton();
  gameObject()->SetActive(false);
}

}  // namespace Plimora
