/*
 * Runs the sign-up's introduction and completion pages. The teacher toggle acts as a request:
 * switching it on opens the code popup, and the toggle is set again when that popup confirms with
 * a code. The two mode methods swap which bubble is visible and point nimbiTalk at it. The
 * listener lives from OnEnable to OnDisable.
 */
#include "plimora/education/RESignUpIntroUI.h"

#include "engine/ui/RichTextMarkup.h"
#include "plimora/core/TextFormat.h"
#include "plimora/education/PlimoraUIRoadEducationVerifyTeacherPopup.h"
#include "plimora/education/RERegistRoadEducationUI.h"
#include "plimora/ui/PlimoraUIManager.h"

namespace Plimora {

void RESignUpIntroUI::Awake() {
  SignUpIntroUI::Awake();
  _signUpUI = GetComponentInParent<RERegistRoadEducationUI>(true);
}

void RESignUpIntroUI::OnEnable() {
  SignUpIntroUI::OnEnable();
  if (Engine::Toggle* toggle = _isTeacherToggle.get())
    _toggleListener = toggle->onValueChanged.AddListener([self = Engine::Ref<RESignUpIntroUI>(this)](bool on) {
      if (self) self->OnTeacherToggled(on);
    });
}

void RESignUpIntroUI::OnDisable() {
  SignUpIntroUI::OnDisable();
  if (Engine::Toggle* toggle = _isTeacherToggle.get(); toggle && _toggleListener)
    toggle->onValueChanged.RemoveListener(_toggleListener);
  // Zero means not subscribed, so a second disable removes nothing.
  _toggleListener = 0;
}

// The toggle stays off until the popup accepted a code.
void RESignUpIntroUI::OnTeacherToggled(bool on) {
  if (!on) return;
  // Set without notifying, or this handler would be called again by its own change.
  _isTeacherToggle->SetIsOnWithoutNotify(false);
  auto* popup = dynamic_cast<PlimoraUIRoadEducationVerifyTeacherPopup*>(
      UI::PlimoraUIManager::Instance().RequestGetPopup(PlimoraUIRoadEducationVerifyTeacherPopup::kPopupName));
  // The toggle is already off here, so a missing popup or one of another type leaves the user a
  // non-teacher.
  if (!popup) return;
  // The popup confirms only once the backend accepted the code; a click alone does not.
  popup->OnConfirm.AddListener(
      [self = Engine::Ref<RESignUpIntroUI>(this), verified = Engine::Ref<PlimoraUIRoadEducationVerifyTeacherPopup>(popup)] {
        if (self && verified && !verified->VerifyCode().empty() && self->_isTeacherToggle)
          self->_isTeacherToggle->SetIsOnWithoutNotify(true);
      });
  popup->Show();
}

void RESignUpIntroUI::SetIntroMode() {
  nimbiTalk = _nimbiTextIntro;
  if (Engine::GameObject* bubble = _nimbiTextCompleteIntro.get()) bubble->SetActive(false);
  if (Engine::GameObject* bubble = _nimbiTextIntro.get()) bubble->SetActive(true);
}

void RESignUpIntroUI::SetCompleteIntroMode() {
  nimbiTalk = _nimbiTextCompleteIntro;
  if (Engine::GameObject* bubble = _nimbiTextIntro.get()) bubble->SetActive(false);
  if (Engine::GameObject* bubble = _nimbiTextCompleteIntro.get()) bubble->SetActive(true);
  // Without a sign-up panel above it, the text is shown with an empty ID.
  const std::string id = _signUpUI ? _signUpUI->SignUpInfo().id : std::string();
  if (Engine::Text* desc = _nimbiTextCompleteIntroDesc.get())
    desc->SetText(TextFormat::Format(kCompleteText, {Engine::RichTextMarkup::Escape(id)}));
}

void RESignUpIntroUI::Clear() {
  // No notification is sent, so clearing does not run the toggle's listeners.
  if (Engine::Toggle* toggle = _isTeacherToggle.get()) toggle->SetIsOnWithoutNotify(false);
}

}  // namespace Plimora
