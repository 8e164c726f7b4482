// RESchoolNameTextInputUI: the school-name page of a school search: the typed name, and its confirm
// button raising the page's confirm event while the page is enabled. Owned by its GameObject; main
// thread only.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "plimora/ui/ConfirmButtonEventListener.h"
#include "plimora/ui/PlimoraTextInputUI_Rich.h"

namespace Plimora {

class RESchoolNameTextInputUI : public UI::ConfirmButtonEventListener {
 public:
  // Set on the template.
  Engine::Ref<UI::PlimoraTextInputUI_Rich> _schoolName;

  RESchoolNameTextInputUI() = default;
  RESchoolNameTextInputUI(const RESchoolNameTextInputUI& other) = default;

  std::string SchoolName() const {
    const Engine::RichInputField* field = _schoolName ? _schoolName->InputField() : nullptr;
    return field ? field->text() : std::string();
  }
  // The field back to its first text.
  void Clear() {
    if (_schoolName) _schoolName->Clear();
  }
};

}  // namespace Plimora
