// IDModifyUI: the ID pages of the account modify container, a page stack: the current ID, the
// password (proven for the ID change), the new ID (checked for duplicates and set) and the result.
// The back stack lives while the pages are enabled; enabling them again restarts at the current ID.
// Owned by its GameObject inside the container; main thread only.
#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "plimora/ui/PlimoraPasswordInputUI_Rich.h"
#include "plimora/ui/PlimoraTextInputUI_Rich.h"

namespace Plimora {

class AccountModifyUI;

class IDModifyUI : public Engine::Behaviour {
 public:
  // Set on the template; each page is its input's parent object.
  Engine::Ref<UI::PlimoraTextInputUI_Rich> _idConfirmUI;
  Engine::Ref<UI::PlimoraPasswordInputUI_Rich> _idPasswordConfirmUI;
  Engine::Ref<UI::PlimoraTextInputUI_Rich> _targetIdCheckUI;
  Engine::Ref<UI::PlimoraTextInputUI_Rich> _idFinishUI;

  IDModifyUI() = default;
  IDModifyUI(const IDModifyUI& other)
      : Engine::Behaviour(other),
        _idConfirmUI(other._idConfirmUI),
        _idPasswordConfirmUI(other._idPasswordConfirmUI),
        _targetIdCheckUI(other._targetIdCheckUI),
        _idFinishUI(other._idFinishUI) {}

  Engine::GameObject* CurrentPage() const { return _currentPage.get(); }

  void IDConfirm_Show();
  void IDConfirm_ConfirmButtonClicked() { PasswordConfirm_Show(); }
  void PasswordConfirm_Show();
  Engine::Task<> PasswordConfirm_ConfirmButtonClicked();
  void TargetIDCheck_Show();
  Engine::Task<> TargetIDCheck_ConfirmButtonClicked();
  void IDFinish_Show();
  void IDFinish_ConfirmButtonClicked();
  void OnBackButtonClicked();
  void ShowPage(Engine::GameObject* page);
  void HideAll();
  void ClearAll();

  void Awake() override;
  void OnEnable() override;

 private:
  void FillAccount(UI::PlimoraTextInputUI_Rich* input);

  std::vector<Engine::Ref<Engine::GameObject>> _prevPage;
  Engine::Ref<Engine::GameObject> _currentPage;
  Engine::Ref<AccountModifyUI> _owner;
};

}  // namespace Plimora
