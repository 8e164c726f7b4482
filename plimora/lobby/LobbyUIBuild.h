// LobbyUIBuild: the building blocks the sign-in, sign-up and account templates share: the rich text
// and password inputs with their info line, the older text entry with confirm and clear, the
// password pair with its confirm button, the mascot with its speech bubble, and button bindings
// that every copy of a template keeps, pointed at its own component. Main thread only.
//
//   auto* id = LobbyUIBuild::RichEntry("IdInput", root.transform(), "아이디 입력", {0, 200});
//   LobbyUIBuild::Bind(LobbyUIBuild::Button("SigninButton", at, "로그인", {0, -300}), screen,
//                      [](StandardLogin& s) { s.OnClickSignin().Forget(); });
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "plimora/lobby/NimbiAnimationController.h"
#include "plimora/lobby/PasswordInputAndConfirmUI.h"
#include "plimora/ui/PlimoraPasswordInputUI_Rich.h"
#include "plimora/ui/PlimoraTextInputUI_Rich.h"
#include "plimora/ui/TextInputUI.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora::LobbyUIBuild {

// A toggle row: box, check mark and caption.
Engine::Toggle* Toggle(const std::string& name, Engine::Transform* parent, const std::string& caption,
                       Engine::Vector2 at);
// A page: a stretched child with a white fill.
Engine::GameObject* Page(const std::string& name, Engine::Transform* parent, bool active = true);
Engine::Button* Button(const std::string& name, Engine::Transform* parent, const std::string& caption,
                       Engine::Vector2 at, Engine::Vector2 size = {300, 90});
Engine::Text* Label(const std::string& name, Engine::Transform* parent, const std::string& text, Engine::Vector2 at,
                    Engine::Vector2 size = {800, 80}, int fontSize = 32);
// A plain field with its label and placeholder.
Engine::InputField* PlainField(const std::string& name, Engine::Transform* parent, const std::string& placeholder,
                               Engine::Vector2 at);
// Its field is the object "InputField" under the widget, its info line "InfoText".
UI::PlimoraTextInputUI_Rich* RichEntry(const std::string& name, Engine::Transform* parent,
                                       const std::string& placeholder, Engine::Vector2 at);
UI::PlimoraPasswordInputUI_Rich* PasswordEntry(const std::string& name, Engine::Transform* parent, Engine::Vector2 at);
// Field "InputField", buttons "ConfirmButton" and "ClearButton", line "InfoText".
UI::TextInputUI* TextEntry(const std::string& name, Engine::Transform* parent, const std::string& placeholder,
                           Engine::Vector2 at);
// Entries "PasswordInput" and "ConfirmPasswordInput" and the button "ConfirmButton", bound.
PasswordInputAndConfirmUI* PasswordPair(const std::string& name, Engine::Transform* parent);
// "Nimbi" with its animator, and "NimbiComment", the speech bubble's text.
NimbiAnimationController* Mascot(Engine::Transform* parent, Engine::Ref<Engine::Text>* comment = nullptr);

template <class Component, class Handler>
void Bind(Engine::Button* button, Component* component, Handler handler) {
  button->onClick.AddPersistentListener([self = Engine::Ref<Component>(component), handler] {
    if (self) handler(*self.get());
  });
}

}  // namespace Plimora::LobbyUIBuild
