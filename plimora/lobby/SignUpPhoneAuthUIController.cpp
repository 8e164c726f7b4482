/*
 * Builds the header as a registered template and later adapts each instance to an account type,
 * picking one of two fixed texts and showing or hiding the skip button.
 */
#include "plimora/lobby/SignUpPhoneAuthUIController.h"

#include "engine/assets/Blueprints.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

constexpr const char* kIdText =
    "휴대폰 번호를 등록하지 않으면, 비밀번호 분실 시 비밀번호 재설정 등 기능을 사용할 수 없어요.\n"
    "지금 등록하지 않으면 '설정 > 계정 관리'에서 휴대폰 번호를 등록 또는 변경할 수 있어요.";
constexpr const char* kPhoneText = "14세 미만인 사용자도 본인의 휴대폰 번호로 가입해야 합니다.";

}  // namespace

void SignUpPhoneAuthUIController::SetAccountTypeCode(UserAccountTypeCodes type) {
  // Any other type returns before anything is touched, so the text and button from the last
  // accepted call stay.
  if (type != UserAccountTypeCodes::ID && type != UserAccountTypeCodes::Phone) return;
  const bool id = type == UserAccountTypeCodes::ID;
  if (_descText) _descText->SetText(id ? kIdText : kPhoneText);
  if (_skipButton) _skipButton->gameObject()->SetActive(id);
}

void SignUpPhoneAuthUIController::BuildTemplate(Engine::GameObject& root) {
  namespace UIBuild = UI::UIBuild;
  UIBuild::Place(root, {1000, 260});
  auto* controller = root.AddComponent<SignUpPhoneAuthUIController>();
  // The label starts empty; its text comes with the first accepted SetAccountTypeCode call.
  controller->_descText = UIBuild::MakeLabel("DescText", root.transform(), "", {1000, 160}, 28);
  controller->_descText->SetColor(Engine::Color::black());
  controller->_skipButton = UIBuild::MakeButton("SkipButton", root.transform(), "건너뛰기", {240, 80}, {0, -100});
  // The reference is checked at each click, so a click after the controller is gone does nothing.
  controller->_skipButton->onClick.AddPersistentListener([self = Engine::Ref<SignUpPhoneAuthUIController>(controller)] {
    if (self) self->OnClickSkipButton();
  });
}

void SignUpPhoneAuthUIController::RegisterTemplate() {
  Engine::Blueprints::Register(kTemplatePath, &SignUpPhoneAuthUIController::BuildTemplate);
}

}  // namespace Plimora
