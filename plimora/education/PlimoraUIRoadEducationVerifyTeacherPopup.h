// PlimoraUIRoadEducationVerifyTeacherPopup: the confirm-cancel popup "RoadEducationVerifyTeacherPopup"
// in which a teacher types the teacher code, upper-cased as typed. Its confirm asks the backend and
// closes only for a valid code, which it keeps as VerifyCode; a cancel leaves VerifyCode empty.
// Owned by its GameObject on the popup canvas; main thread only.
#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "plimora/ui/PlimoraPasswordInputUI_Rich.h"
#include "plimora/ui/PlimoraUIConfirmCancelPopup.h"

namespace Plimora {

class PlimoraUIRoadEducationVerifyTeacherPopup : public UI::PlimoraUIConfirmCancelPopup {
 public:
  static constexpr const char* kPopupName = "RoadEducationVerifyTeacherPopup";
  static constexpr const char* kWrongCodeMessage = "확인코드를 다시 확인하세요";

  // Set on the template.
  Engine::Ref<UI::PlimoraPasswordInputUI_Rich> _verifyTeacherCodeInputField;

  PlimoraUIRoadEducationVerifyTeacherPopup() = default;
  PlimoraUIRoadEducationVerifyTeacherPopup(const PlimoraUIRoadEducationVerifyTeacherPopup& other)
      : PlimoraUIConfirmCancelPopup(other), _verifyTeacherCodeInputField(other._verifyTeacherCodeInputField) {}

  const std::string& VerifyCode() const { return _verifyCode; }

  void Start() override;
  void OnEnable() override;
  void OnClickedConfirm() override;

 private:
  static Engine::Task<> Verify(Engine::Ref<PlimoraUIRoadEducationVerifyTeacherPopup> self);

  std::string _verifyCode;
};

}  // namespace Plimora
