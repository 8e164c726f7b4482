/*
 * Fills the account page from the signed-in user's data and opens the picture picker and the
 * modify container. The four change buttons go through AccountModifiyUI, which makes the container
 * when none is alive; the container reports back through UpdateAccount or RegistRecommend.
 * Callbacks that may run later hold a reference to the page and check it first.
 */
#include "plimora/lobby/AccountManagerUI.h"

#include "engine/core/Objects.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/lobby/AccountModifyUI.h"
#include "plimora/lobby/AuthHelper.h"

namespace Plimora {

AccountModifyUI* AccountManagerUI::LiveAccountModifyUI() const { return _accountModifiyUI.get(); }

void AccountManagerUI::Awake() {
  if (!_profileSelectUI) return;
  Engine::Ref<AccountManagerUI> self(this);
  _profileSelectUI->OnClickCloseEvent.Add([self] {
    if (self) self->OnCloseEditProfileImg();
  });
}

AccountModifyUI* AccountManagerUI::AccountModifiyUI() {
  // The reference empties once a closed container is destroyed, so the next change builds a new
  // one. While one is alive, it is reused.
  if (_accountModifiyUI) return _accountModifiyUI.get();
  if (!_accountModifiyUIBlueprint) return nullptr;
  Engine::GameObject* made = Engine::Instantiate(_accountModifiyUIBlueprint.get(), transform());
  _accountModifiyUI = made->GetComponent<AccountModifyUI>();
  if (_accountModifiyUI) _accountModifiyUI->Init(this);
  return _accountModifiyUI.get();
}

void AccountManagerUI::UpdateAccount() {
  Network::UserData& user = Network::MiboNetworkManager::Instance().GetUserData();
  const std::string nickname = user.nickname().value_or("");
  for (Engine::Text* text : {_mainNameText.get(), _nameText.get()})
    if (text) text->SetText(nickname);
  if (Engine::Text* id = _idText.get()) {
    const bool isId = user.UserAccountType() == UserAccountTypeCodes::ID;
    // Set in both directions, so the row returns if the account type becomes ID again.
    if (Engine::Transform* row = id->transform()->parent()) row->gameObject()->SetActive(isId);
    if (isId && user.account() && !user.account()->empty()) id->SetText(user.DecrypytedAccount().value_or(""));
  }
  if (_profileIcon)
    if (std::shared_ptr<Engine::Texture2D> picture = Network::NetworkManager::Instance()->UserProfileImg())
      _profileIcon->SetTexture(picture);
}

void AccountManagerUI::OnClickShowEditProfileImg() {
  if (_profileSelectObj) _profileSelectObj->SetActive(true);
  if (!_profileSelectUI) return;
  _profileSelectUI->gameObject()->SetActive(true);
  // Clearing on opening as well as on closing drops any earlier choice.
  _profileSelectUI->Clear();
}

void AccountManagerUI::OnClickEditConfirm() {
  if (_profileSelectUI) {
    Engine::Ref<AccountManagerUI> self(this);
    _profileSelectUI->UpdateProfileImg([self] {
      if (self) self->UpdateAccount();
    });
  }
  // Closes without waiting for the update; the callback refreshes the page when it comes.
  OnCloseEditProfileImg();
}

void AccountManagerUI::OnCloseEditProfileImg() {
  if (_profileSelectUI) {
    _profileSelectUI->Clear();
    _profileSelectUI->gameObject()->SetActive(false);
  }
  if (_profileSelectObj) _profileSelectObj->SetActive(false);
}

void AccountManagerUI::OnClickChangeNameButton() {
  if (AccountModifyUI* modify = AccountModifiyUI()) modify->OnClickChangeNameBtn();
}

void AccountManagerUI::OnClickChangeIDButton() {
  if (AccountModifyUI* modify = AccountModifiyUI()) modify->OnClickChangeIDButton();
}

void AccountManagerUI::OnClickChangePasswordButton() {
  if (AccountModifyUI* modify = AccountModifiyUI()) modify->StartPasswordModify();
}

void AccountManagerUI::OnClickRecommenderButton() {
  if (AccountModifyUI* modify = AccountModifiyUI()) modify->StartRegistRecommender();
}

Engine::Task<> AccountManagerUI::RegistRecommend(std::optional<std::int32_t> recommendUserSeq) {
  Engine::Ref<AccountManagerUI> self(this);
  // Uses the reference directly, since AccountModifiyUI would create a container just to close it.
  if (AccountModifyUI* modify = _accountModifiyUI.get()) modify->EndRegistRecommener();
  const bool registered = co_await AuthHelper::RegistRecommender(recommendUserSeq);
  // The page may be gone after the wait, hence the check on self. A failed registration leaves the
  // row as it was.
  if (self && registered && recommenderMenuUI) recommenderMenuUI->UpdateUI().Forget();
}

}  // namespace Plimora
