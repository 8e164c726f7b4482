// UserSearchUI: the member screen's search box: a title, one field and a confirm button that is on
// exactly while the field holds text. Confirming raises OnSearchUserEvent with the text and hides
// the box; the box comes back empty each time. Owned by its GameObject; main thread only.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "plimora/ui/SubmitInputField.h"

namespace Plimora {

class UserSearchUI : public Engine::Behaviour {
 public:
  // Set on the template.
  Engine::Ref<UI::SubmitInputField> _nameField;
  Engine::Ref<Engine::Text> _titleText;
  Engine::Ref<Engine::Button> _confirmBtn;

  Engine::Event<const std::string&> OnSearchUserEvent;

  UserSearchUI() = default;
  UserSearchUI(const UserSearchUI& other) = default;

  void Show(const std::string& title);
  void Hide();
  void SetName(const std::string& text);
  void OnClickConfirmBtn() { SearchUser(); }
  void SearchUser();

  void Update() override;

 private:
  void Empty();
};

}  // namespace Plimora
