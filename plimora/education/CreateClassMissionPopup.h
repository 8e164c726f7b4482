// CreateClassMissionPopup: the teacher's form to name and describe a start point's mission. Owned
// by its GameObject on the popup canvas; main thread only.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "plimora/ui/PlimoraTextInputUI_Rich.h"
#include "plimora/ui/PlimoraUIConfirmPopup.h"

namespace Plimora {

class CreateClassMissionPopup : public UI::PlimoraUIConfirmPopup {
 public:
  static constexpr const char* kPopupName = "CreateClassMissionPopup";

  // Set on the template.
  Engine::Ref<UI::PlimoraTextInputUI_Rich> _name;
  Engine::Ref<UI::PlimoraTextInputUI_Rich> _description;

  CreateClassMissionPopup() = default;
  CreateClassMissionPopup(const CreateClassMissionPopup& other) = default;

  std::string Name() const { return TextOf(_name.get()); }
  std::string Description() const { return TextOf(_description.get()); }
  // Each text that is not empty goes into its input.
  void Initialize(const std::string& name, const std::string& description) {
    if (!name.empty() && _name) _name->SetText(name);
    if (!description.empty() && _description) _description->SetText(description);
  }

 private:
  static std::string TextOf(const UI::PlimoraTextInputUI_Rich* input) {
    return input && input->InputField() ? input->InputField()->text() : std::string();
  }
};

}  // namespace Plimora
