// RECharacterNameTextInputUI: the nickname page of the class sign-up: the nickname field, the
// consents to the service terms and to the use of personal information with their documents, and
// the confirm button raising the page's confirm event while it is enabled. Owned by its GameObject
// inside the sign-up panel; main thread only.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "plimora/ui/ConfirmButtonEventListener.h"
#include "plimora/ui/PlimoraTextInputUI.h"
#include "plimora/ui/PlimoraToggleUI.h"

namespace Plimora {

class RECharacterNameTextInputUI : public UI::ConfirmButtonEventListener {
 public:
  // Set on the template.
  Engine::Ref<UI::PlimoraTextInputUI> _characterName;
  Engine::Ref<UI::PlimoraToggleUI> _agreeService;
  Engine::Ref<UI::PlimoraToggleUI> _agreePersonal;

  RECharacterNameTextInputUI() = default;
  RECharacterNameTextInputUI(const RECharacterNameTextInputUI& other) = default;

  UI::PlimoraTextInputUI* InputUI() const { return _characterName.get(); }
  std::string CharacterName() const;
  // The field and both consents back to their first values.
  void Clear();
  // Bound to the page's document buttons.
  void ShowServicePermission();
  void ShowPersonalPermission();
};

}  // namespace Plimora
