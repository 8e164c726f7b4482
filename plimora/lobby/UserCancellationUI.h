// UserCancellationUI: the withdrawal page: the current password is proven to the backend, a popup
// asks once more, and the backend deletes the account, after which the app logs out; a family host
// is told why it cannot leave. Made from its template by the account detail page; destroyed by its
// close button or by the logout's scene change. Owned by its GameObject; main thread only.
#pragma once

#include <exception>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "plimora/lobby/PasswordStore.h"
#include "plimora/ui/PlimoraPasswordInputUI_Rich.h"

namespace Plimora {

class UserCancellationUI : public Engine::Behaviour {
 public:
  static constexpr const char* kTemplatePath = "_Local/Blueprints/UI/Canvas/UserCancellationUI";
  static constexpr int kFamilyHostCode = 10109;
  static constexpr int kSortingOrder = 20;

  // Set on the template.
  Engine::Ref<UI::PlimoraPasswordInputUI_Rich> _userCancellationPasswordConfirmUI;

  UserCancellationUI() = default;
  UserCancellationUI(const UserCancellationUI& other) = default;

  Engine::Task<> OnClickCheckPasswordBtnUserCancellation();
  Engine::Task<> ProcessUserCancellation(PasswordStore passwordStore);
  void OnCloseUI();

  static void RegisterTemplate();
  static void BuildTemplate(Engine::GameObject& root);

 private:
  void ShowRefusal(std::exception_ptr failure);
};

}  // namespace Plimora
