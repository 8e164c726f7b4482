// AccountModifyUI: the container of the account changes, made on demand by the account page: the
// nickname page, the ID pages, the three password pages (current, new, new again) and the
// recommender page. Every password change first proves the current password; the typed passwords
// are held encrypted between the pages. It destroys itself when a change ends, so the next change
// starts from fresh pages. Owned by its GameObject under the account page; main thread only.
#pragma once

#include <optional>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "plimora/lobby/IDModifyUI.h"
#include "plimora/lobby/NameModifyUI.h"
#include "plimora/lobby/PasswordStore.h"
#include "plimora/lobby/RecommenderNameUI.h"
#include "plimora/ui/PlimoraPasswordInputUI_Rich.h"

namespace Plimora {

class AccountManagerUI;

class AccountModifyUI : public Engine::Behaviour {
 public:
  static constexpr const char* kTemplatePath = "_Local/Blueprints/UI/AccountModifyUI";

  // Set on the template; each password page is its input's parent object.
  Engine::Ref<NameModifyUI> _nameModifyUI;
  Engine::Ref<IDModifyUI> _idModifyUI;
  Engine::Ref<Engine::GameObject> _passwordModifyUIRoot;
  Engine::Ref<UI::PlimoraPasswordInputUI_Rich> _passwordConfirmUI;
  Engine::Ref<UI::PlimoraPasswordInputUI_Rich> _passwordModifyUI;
  Engine::Ref<UI::PlimoraPasswordInputUI_Rich> _passwordModifyConfirmUI;
  Engine::Ref<RecommenderNameUI> _recommendNameUI;

  AccountModifyUI() = default;
  AccountModifyUI(const AccountModifyUI& other);

  AccountManagerUI* Owner() const;
  const std::optional<PasswordStore>& ConfirmPasswordStore() const { return confirmPasswordStore; }

  void Init(AccountManagerUI* owner);
  void OnClickChangeNameBtn();
  void OnClickChangeIDButton();
  void OnClickChangePasswordBtn() { StartPasswordModify(); }
  void StartPasswordModify();
  void StartRegistRecommender();
  void EndRegistRecommener();
  void CloseModifyUI();
  void OnClickCloseBtn() { CloseModifyUI(); }
  void OnServerTrouble();
  void OnSuccessChangeNickname();
  void OnSuccessChangeID();
  void OnSuccessChangePassword();
  void ShowPasswordConfirmUI();
  void ShowPasswordModifyUI();
  void ShowPasswordModifyConfirmUI();
  Engine::Task<> OnClickCheckPasswordBtn();
  void OnClickPasswordModifyConfirmBtn();
  Engine::Task<> OnClickPasswordModifyFinalBtn();
  void OnClickPasswordModifyBackBtn();
  void OnClickPasswordFinalBackBtn();

  static void RegisterTemplate();
  static void BuildTemplate(Engine::GameObject& root);

 private:
  void ShowPasswordPage(UI::PlimoraPasswordInputUI_Rich* shown);

  Engine::Ref<AccountManagerUI> _owner;
  std::optional<PasswordStore> confirmPasswordStore;
  std::optional<PasswordStore> modifiedPasswordStore;
  Engine::EventHandle recommenderHandle_ = 0;
};

}  // namespace Plimora
