/*
 * Has the backend check a typed teacher code and confirms the popup only when the code is valid.
 * OnEnable drops the code of an earlier opening, and the confirm click starts Verify.
 */
#include "plimora/education/PlimoraUIRoadEducationVerifyTeacherPopup.h"

#include "plimora/backend/MiboNetworkManager.h"

namespace Plimora {

void PlimoraUIRoadEducationVerifyTeacherPopup::Start() {
  PlimoraUIConfirmCancelPopup::Start();
  Engine::RichInputField* field = _verifyTeacherCodeInputField ? _verifyTeacherCodeInputField->InputField() : nullptr;
  if (!field) return;
  field->AddInputCheck([](const std::string&, int, char32_t typed) {
    // Only a to z change: 'c' becomes 'C', while '7' passes as typed.
    return typed >= U'a' && typed <= U'z' ? typed - U'a' + U'A' : typed;
  });
}

void PlimoraUIRoadEducationVerifyTeacherPopup::OnEnable() {
  PlimoraUIConfirmCancelPopup::OnEnable();
  _verifyCode.clear();
}

void PlimoraUIRoadEducationVerifyTeacherPopup::OnClickedConfirm() { Verify(this).Forget(); }

Engine::Task<> PlimoraUIRoadEducationVerifyTeacherPopup::Verify(Engine::Ref<PlimoraUIRoadEducationVerifyTeacherPopup> self) {
  UI::PlimoraPasswordInputUI_Rich* input = self->_verifyTeacherCodeInputField.get();
  Engine::RichInputField* field = input ? input->InputField() : nullptr;
  if (!field) co_return;
  std::string code = field->text();
  // Locked during the wait, so the text on display stays the one being checked.
  field->SetInteractable(false);
  const bool valid = co_await Network::MiboNetworkManager::Instance().CheckTeacherCodeValidation(code);
  if (!self) co_return;
  if (valid) {
    self->_verifyCode = std::move(code);
    // The code is stored first, so confirm handlers can read it. Naming the base class avoids
    // starting Verify again.
    self->PlimoraUIConfirmCancelPopup::OnClickedConfirm();
    co_return;
  }
  if (Engine::RichInputField* again = input->InputField()) again->SetInteractable(true);
  input->SetInfoText(kWrongCodeMessage);
}

}  // namespace Plimora
