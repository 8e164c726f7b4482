// The ID sign-in screen's template: the id and password entries, the automatic sign-in toggle, the
// fading tip, the sign-in, reset and back buttons, the mascot with its bubble, and the password
// reset flow (hidden) with its three steps. Buttons call the screens through listeners set here,
// which every copy keeps, pointed at its own screen.
#include "engine/assets/Blueprints.h"
#include "engine/ui/CanvasGroup.h"
#include "plimora/lobby/LobbyUIBuild.h"
#include "plimora/lobby/StandardLogin.h"

namespace Plimora {

namespace Build = LobbyUIBuild;

void PasswordResetUI::BuildInto(Engine::GameObject& root, PasswordResetUI* reset) {
  UI::UIBuild::Stretch(root);
  Engine::Transform* at = root.transform();
  Engine::GameObject* idStep = Build::Page("IdStep", at, false);
  reset->_idInputUI = Build::RichEntry("IdInput", idStep->transform(), "아이디 입력", {0, 150});
  Build::Bind(Build::Button("ConfirmButton", idStep->transform(), "확인", {0, -150}), reset,
              [](PasswordResetUI& r) { r.OnClickedIDConfirmButton().Forget(); });
  Build::Bind(Build::Button("BackButton", idStep->transform(), "<", {-850, 450}, {100, 100}), reset,
              [](PasswordResetUI& r) { r.OnClickedIDBackButton(); });

  Engine::GameObject* phone = Engine::GameObject::Create("PhoneAuthUI", at);
  PhoneAuthUI::BuildTemplate(*phone);
  phone->SetActive(false);
  reset->_phoneAuthUI = phone->GetComponent<PhoneAuthUI>();
  reset->_phoneAuthUI->_checkDuplicatePinNo = false;
  // The verification's own back listener hides it first; the flow then picks the step before it.
  if (Engine::Transform* back = phone->transform()->Find("BackButton"))
    Build::Bind(back->GetComponent<Engine::Button>(), reset, [](PasswordResetUI& r) { r.OnClickPhoneAuthBackBtn(); });

  PasswordInputAndConfirmUI* pair = Build::PasswordPair("PasswordStep", at);
  pair->gameObject()->SetActive(false);
  reset->_passwordInputAndConfirmUI = pair;
  Build::Bind(Build::Button("BackButton", pair->transform(), "<", {-850, 450}, {100, 100}), reset,
              [](PasswordResetUI& r) { r.OnClickPasswordBackBtn(); });
}

void StandardLogin::BuildTemplate(Engine::GameObject& root) {
  UI::UIBuild::Stretch(root);
  UI::UIBuild::Fill(root, Engine::Color::white());
  auto* screen = root.AddComponent<StandardLogin>();
  Engine::Transform* at = root.transform();
  screen->_idInputField = Build::RichEntry("IdInput", at, kIdPlaceholder, {200, 250});
  screen->_passwordInputField = Build::PasswordEntry("PasswordInput", at, {200, 50});
  screen->_autoSigninToggle = Build::Toggle("AutoSigninToggle", at, "자동 로그인", {200, -120});

  Engine::RectTransform* tip = UI::UIBuild::Child("FailTip", at, {700, 80}, {200, -200});
  screen->_failTipGroup = tip->gameObject()->AddComponent<Engine::CanvasGroup>();
  Build::Label("TipText", tip, "", {0, 0}, {700, 80}, 28)->SetColor(Engine::Color(0.9f, 0.2f, 0.2f, 1));
  tip->gameObject()->SetActive(false);

  screen->_signinButton = Build::Button("SigninButton", at, "로그인", {200, -320}, {500, 100});
  Build::Bind(screen->_signinButton.get(), screen, [](StandardLogin& s) { s.OnClickSignin().Forget(); });
  Build::Bind(Build::Button("ResetPasswordButton", at, "비밀번호 재설정", {200, -440}), screen,
              [](StandardLogin& s) { s.OnClickedResetPasswordButton(); });
  Build::Bind(Build::Button("BackButton", at, "<", {-850, 450}, {100, 100}), screen,
              [](StandardLogin& s) { s.OnBackButtonClicked(); });
  screen->nimbiAnimationController = Build::Mascot(at, &screen->_nimbiCommentText);

  Engine::GameObject* reset = Engine::GameObject::Create("PasswordResetUI", at);
  screen->_passwordResetUI = reset->AddComponent<PasswordResetUI>();
  PasswordResetUI::BuildInto(*reset, screen->_passwordResetUI.get());
  reset->SetActive(false);
}

void StandardLogin::RegisterTemplate() { Engine::Blueprints::Register(kTemplatePath, &StandardLogin::BuildTemplate); }

}  // namespace Plimora
