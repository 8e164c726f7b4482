// NameModifyUI: the nickname page of the account modify container: the new nickname is checked for
// duplicates, set on the server and in both session records, and the organisation record reloaded.
// Owned by its GameObject inside the container; main thread only.
#pragma once

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "plimora/ui/PlimoraTextInputUI_Rich.h"

namespace Plimora {

class AccountModifyUI;

class NameModifyUI : public Engine::Behaviour {
 public:
  // Set on the template.
  Engine::Ref<UI::PlimoraTextInputUI_Rich> _nameModifyUI;

  NameModifyUI() = default;
  NameModifyUI(const NameModifyUI& other) : Engine::Behaviour(other), _nameModifyUI(other._nameModifyUI) {}

  Engine::Task<> OnConfirmButtonClicked();
  void OnBackButtonClicked();
  // The server-trouble popup; the page stays.
  void OnServerTrouble();

  void Awake() override;
  void OnEnable() override {
    if (_nameModifyUI) _nameModifyUI->Clear();
  }

 private:
  Engine::Ref<AccountModifyUI> _owner;
};

}  // namespace Plimora
