// The phone verification screen's template: the number entry and the code entry (each a field with
// its confirm button, clear control and info line) in one place, only one shown at a time, the
// countdown, and the resend, back and close buttons. The buttons call the screen through listeners
// set here, which every copy keeps, pointed at its own screen.
#include "engine/assets/Blueprints.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "plimora/lobby/PhoneAuthUI.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

namespace UIBuild = UI::UIBuild;

// The screen is captured as a Ref, so a click after it is gone does nothing. The handler receives
// the screen as an argument and must not capture one itself: a pointer inside it would still mean
// the template's screen in every copy.
template <class Handler>
void Bind(Engine::Button* button, PhoneAuthUI* screen, Handler handler) {
  button->onClick.AddPersistentListener([self = Engine::Ref<PhoneAuthUI>(screen), handler] {
    if (self) handler(*self.get());
  });
}

// Builds one entry and fills in the parts that TextInputUI works with. The children's names are
// part of the control paths that the tests click and type into, such as
// "PhonePinInput/InputField".
UI::TextInputUI* Entry(const char* name, Engine::Transform* parent, const char* placeholder) {
  Engine::RectTransform* rect = UIBuild::Child(name, parent, {900, 300}, {0, 150});
  auto* input = rect->gameObject()->AddComponent<UI::TextInputUI>();
  Engine::RectTransform* fieldRect = UIBuild::Child("InputField", rect, {600, 90}, {-150, 60});
  UIBuild::Fill(*fieldRect->gameObject(), Engine::Color(0.93f, 0.93f, 0.93f, 1));
  auto* field = fieldRect->gameObject()->AddComponent<Engine::InputField>();
  Engine::Text* label = UIBuild::MakeLabel("Text", fieldRect, "", {580, 90}, 32);
  label->SetColor(Engine::Color::black());
  // The field shows the typed text through this label and the hint through the one below, so both
  // must be assigned as well as created.
  field->SetTextComponent(label);
  Engine::Text* hint = UIBuild::MakeLabel("Placeholder", fieldRect, placeholder, {580, 90}, 32);
  hint->SetColor(Engine::Color(0.6f, 0.6f, 0.6f, 1));
  field->SetPlaceholder(hint);
  input->_inputField = field;
  input->_clearBtn = UIBuild::MakeButton("ClearButton", fieldRect, "x", {60, 60}, {260, 0})->gameObject();
  input->_confirmBtn = UIBuild::MakeButton("ConfirmButton", rect, "확인", {260, 90}, {300, 60});
  Engine::Text* info = UIBuild::MakeLabel("InfoText", rect, "", {900, 60}, 26);
  // MakeLabel is given a size but no position, so the label is moved afterwards.
  info->GetComponent<Engine::RectTransform>()->SetAnchoredPosition({0, -30});
  info->SetColor(Engine::Color(0.9f, 0.2f, 0.2f, 1));
  input->_infoText = info;
  return input;
}

}  // namespace

// Creates both entries before binding, because Bind needs their confirm buttons.
void PhoneAuthUI::BuildTemplate(Engine::GameObject& root) {
  UIBuild::Stretch(root);
  UIBuild::Fill(root, Engine::Color::white());
  auto* screen = root.AddComponent<PhoneAuthUI>();
  Engine::Transform* at = root.transform();
  screen->_phoneNumInput = Entry("PhoneNumInput", at, "휴대폰 번호");
  screen->_phonePinInput = Entry("PhonePinInput", at, "인증번호");
  // Both entries sit in the same place, so the code entry starts hidden until SendCode swaps them.
  screen->_phonePinInput->gameObject()->SetActive(false);
  // A click has nobody to await the task, so it is left to run by itself.
  Bind(screen->_phoneNumInput->ConfirmBtn(), screen, [](PhoneAuthUI& s) { s.OnClickPhoneNumConfirm().Forget(); });
  Bind(screen->_phonePinInput->ConfirmBtn(), screen, [](PhoneAuthUI& s) { s.OnClickPinNumConfirm().Forget(); });
  // The countdown, resend and number-again controls are children of the code entry and so appear
  // and disappear with it. The back and close buttons hang on the root and stay through both
  // stages.
  Engine::Transform* pin = screen->_phonePinInput->transform();
  screen->_timerTextUI = UIBuild::MakeLabel("TimerText", pin, "", {200, 60}, 28);
  screen->_timerTextUI->GetComponent<Engine::RectTransform>()->SetAnchoredPosition({-300, -100});
  screen->_timerTextUI->SetColor(Engine::Color::black());
  Bind(UIBuild::MakeButton("ResendButton", pin, "재전송", {200, 70}, {300, -100}), screen,
       [](PhoneAuthUI& s) { s.OnClickResentPhoneAuth().Forget(); });
  Bind(UIBuild::MakeButton("PinBackButton", pin, "번호 다시 입력", {260, 70}, {0, -100}), screen,
       [](PhoneAuthUI& s) { s.OnClickPinBackBtn(); });
  // Ends the whole verification, unlike PinBackButton, which returns to the number entry.
  Bind(UIBuild::MakeButton("BackButton", at, "<", {100, 100}, {-850, 450}), screen,
       [](PhoneAuthUI& s) { s.OnClickBackBtn(); });
  Bind(UIBuild::MakeButton("CloseButton", at, "X", {100, 100}, {850, 450}), screen,
       [](PhoneAuthUI& s) { s.OnClickCloseBtn(); });
}

// Has to run before kTemplatePath is looked up in Blueprints.
void PhoneAuthUI::RegisterTemplate() { Engine::Blueprints::Register(kTemplatePath, &PhoneAuthUI::BuildTemplate); }

}  // namespace Plimora
