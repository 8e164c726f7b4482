#include "plimora/lobby/SignUI.h"

#include "engine/core/Log.h"
#include "plimora/backend/NetworkManager.h"

namespace Plimora {

Engine::Task<> SignUI::SignUpForRoadEducationUI_OnRegistComplete(AuthHelper::SignUpInfo signUpInfo) {
  Engine::Ref<SignUI> self(this);
  if (signButtonRect) signButtonRect->SetActive(false);
  const bool signedUp = co_await AuthHelper::SignUp(std::move(signUpInfo));
  if (!self) co_return;
  if (!signedUp) {
    Engine::Debug::LogError("ID 회원가입 실패!");
    if (signButtonRect) signButtonRect->SetActive(true);
    co_return;
  }
  Network::NetworkManager::Instance()->UploadUserProfileImg(_signUpUI ? _signUpUI->SelectedProfileImg() : nullptr, {});
  EndProcess();
}

}  // namespace Plimora
