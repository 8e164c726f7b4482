/*
 * Builds the shared input, button and page templates as object trees in code. The small builders
 * add position, colour and raycast settings to UI::UIBuild; MakeField puts a text and a
 * placeholder into a filled box, and the larger entries wrap such a field with an info line and
 * buttons. PasswordPair then joins two password entries on one page. Results are plain pointers
 * into the tree under the given parent, and the child names are fixed here, so renaming one
 * affects whoever looks it up by name.
 */
#include "plimora/lobby/LobbyUIBuild.h"

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RichInputField.h"
#include "engine/ui/RichTextLabel.h"

namespace Plimora::LobbyUIBuild {
namespace {

const Engine::Color kFieldFill(0.93f, 0.93f, 0.93f, 1);
const Engine::Color kInfoColor(0.9f, 0.2f, 0.2f, 1);
const Engine::Color kHintColor(0.6f, 0.6f, 0.6f, 1);

// Field and Label have to fit each other: RichInputField goes with RichTextLabel, InputField with
// Text. The text areas are 580 wide in a box of 600, which leaves 20 units of margin in all.
template <class Field, class Label>
Field* MakeField(Engine::Transform* parent, const std::string& placeholder, Engine::Vector2 at,
                 const std::string& name = "InputField") {
  Engine::RectTransform* rect = UI::UIBuild::Child(name, parent, {600, 90}, at);
  UI::UIBuild::Fill(*rect->gameObject(), kFieldFill);
  auto* field = rect->gameObject()->AddComponent<Field>();
  Engine::GameObject* text = UI::UIBuild::Child("Text", rect, {580, 90})->gameObject();
  auto* label = text->AddComponent<Label>();
  label->SetColor(Engine::Color::black());
  // Text and placeholder lie over the box; with raycasts off on both, a tap reaches the box that
  // carries the field.
  label->SetRaycastTarget(false);
  field->SetTextComponent(label);
  Engine::Text* hint = UI::UIBuild::MakeLabel("Placeholder", rect, placeholder, {580, 90}, 32);
  hint->SetColor(kHintColor);
  hint->SetRaycastTarget(false);
  field->SetPlaceholder(hint);
  return field;
}

Engine::Text* InfoLine(Engine::Transform* parent) {
  Engine::Text* info = Label("InfoText", parent, "", {0, -70}, {900, 50}, 26);
  info->SetColor(kInfoColor);
  // The line starts inactive, so a fresh entry shows no message until something activates it.
  info->gameObject()->SetActive(false);
  return info;
}

// Widget can be any component with SetInputField and SetInfoTextLabel. The given name goes to the
// outer object, while the field inside keeps MakeField's default name.
template <class Widget>
Widget* Rich(const std::string& name, Engine::Transform* parent, const std::string& placeholder, Engine::Vector2 at) {
  Engine::RectTransform* rect = UI::UIBuild::Child(name, parent, {900, 200}, at);
  auto* field = MakeField<Engine::RichInputField, Engine::RichTextLabel>(rect, placeholder, {0, 20});
  auto* widget = rect->gameObject()->AddComponent<Widget>();
  widget->SetInputField(field);
  widget->SetInfoTextLabel(InfoLine(rect));
  return widget;
}

}  // namespace

Engine::GameObject* Page(const std::string& name, Engine::Transform* parent, bool active) {
  Engine::GameObject* page = UI::UIBuild::StretchChild(name, parent)->gameObject();
  UI::UIBuild::Fill(*page, Engine::Color::white());
  // With active false the page is still built and in the tree, only hidden, so children can be
  // added to it as usual.
  page->SetActive(active);
  return page;
}

Engine::Toggle* Toggle(const std::string& name, Engine::Transform* parent, const std::string& caption,
                       Engine::Vector2 at) {
  Engine::RectTransform* rect = UI::UIBuild::Child(name, parent, {500, 80}, at);
  Engine::Image* box = UI::UIBuild::Fill(*rect->gameObject(), kFieldFill);
  // With offsets taken from the middle of the 500 wide row, the mark spans -235 to -185 and the
  // caption -160 to 240, so the two do not overlap.
  Engine::RectTransform* mark = UI::UIBuild::Child("Checkmark", rect, {50, 50}, {-210, 0});
  Engine::Image* check = UI::UIBuild::Fill(*mark->gameObject(), Engine::Color(0.29f, 0.34f, 1, 1));
  Label("Label", rect, caption, {40, 0}, {400, 80}, 28);
  auto* toggle = rect->gameObject()->AddComponent<Engine::Toggle>();
  // The box is the target graphic, which reacts to the pointer; the check mark is the graphic that
  // follows the on state.
  toggle->SetTargetGraphic(box);
  toggle->SetGraphic(check);
  return toggle;
}

Engine::Button* Button(const std::string& name, Engine::Transform* parent, const std::string& caption,
                       Engine::Vector2 at, Engine::Vector2 size) {
  // MakeButton takes size before position, the reverse of this function. Both are Vector2, so a
  // swap would compile and misplace the button.
  return UI::UIBuild::MakeButton(name, parent, caption, size, at);
}

Engine::Text* Label(const std::string& name, Engine::Transform* parent, const std::string& text, Engine::Vector2 at,
                    Engine::Vector2 size, int fontSize) {
  Engine::Text* label = UI::UIBuild::MakeLabel(name, parent, text, size, fontSize);
  // MakeLabel is given no position, so it is set on the rect afterwards.
  label->GetComponent<Engine::RectTransform>()->SetAnchoredPosition(at);
  label->SetColor(Engine::Color::black());
  label->SetRaycastTarget(false);
  return label;
}

Engine::InputField* PlainField(const std::string& name, Engine::Transform* parent, const std::string& placeholder,
                               Engine::Vector2 at) {
  // The name moves to the end here, because MakeField has it as an optional last parameter.
  return MakeField<Engine::InputField, Engine::Text>(parent, placeholder, at, name);
}

UI::PlimoraTextInputUI_Rich* RichEntry(const std::string& name, Engine::Transform* parent,
                                       const std::string& placeholder, Engine::Vector2 at) {
  return Rich<UI::PlimoraTextInputUI_Rich>(name, parent, placeholder, at);
}

UI::PlimoraPasswordInputUI_Rich* PasswordEntry(const std::string& name, Engine::Transform* parent, Engine::Vector2 at) {
  auto* widget = Rich<UI::PlimoraPasswordInputUI_Rich>(name, parent, "비밀번호 입력", at);
  Engine::Transform* rect = widget->transform();
  // Both view buttons take the same spot, so they read as one button that changes its caption.
  // They span 320 to 440, just right of the field, which ends at 300.
  widget->_realStringViewBtn = Button("ShowButton", rect, "보기", {380, 20}, {120, 70});
  widget->_passwordViewBtn = Button("HideButton", rect, "숨기기", {380, 20}, {120, 70});
  return widget;
}

UI::TextInputUI* TextEntry(const std::string& name, Engine::Transform* parent, const std::string& placeholder,
                           Engine::Vector2 at) {
  Engine::RectTransform* rect = UI::UIBuild::Child(name, parent, {900, 200}, at);
  auto* entry = rect->gameObject()->AddComponent<UI::TextInputUI>();
  // In the 900 wide row the field spans -450 to 150 and the confirm button 170 to 430. The clear
  // button is a child of the field, so its offset of 260 counts from the field's middle and puts
  // it inside the right end.
  auto* field = MakeField<Engine::InputField, Engine::Text>(rect, placeholder, {-150, 20});
  entry->_inputField = field;
  entry->_clearBtn = Button("ClearButton", field->transform(), "x", {260, 0}, {60, 60})->gameObject();
  entry->_confirmBtn = Button("ConfirmButton", rect, "확인", {300, 20}, {260, 90});
  entry->_infoText = InfoLine(rect);
  return entry;
}

PasswordInputAndConfirmUI* PasswordPair(const std::string& name, Engine::Transform* parent) {
  Engine::GameObject* page = Page(name, parent);
  auto* pair = page->AddComponent<PasswordInputAndConfirmUI>();
  // The entries are 200 high and their centres 220 apart, which leaves a gap of 20.
  pair->_passwordInput = PasswordEntry("PasswordInput", page->transform(), {0, 200});
  pair->_confirmPasswordInput = PasswordEntry("ConfirmPasswordInput", page->transform(), {0, -20});
  Bind(Button("ConfirmButton", page->transform(), "확인", {0, -300}), pair,
       [](PasswordInputAndConfirmUI& p) { p.OnClickConfirmButton(); });
  return pair;
}

NimbiAnimationController* Mascot(Engine::Transform* parent, Engine::Ref<Engine::Text>* comment) {
  Engine::RectTransform* rect = UI::UIBuild::Child("Nimbi", parent, {300, 300}, {-700, 0});
  auto* animator = rect->gameObject()->AddComponent<Engine::Animator>();
  auto controller = std::make_shared<Engine::RuntimeAnimatorController>("Nimbi");
  auto& base = controller->AddLayer("Base Layer");
  // The states are created by name only and get no clips here. Code that plays one has to use
  // exactly these names.
  for (const char* state : {"Idle", "Nimbi_Ani_01", "Nimbi_Ani_02", "Nimbi_Ani_03", "Nimbi_Ani_04", "Nimbi_Ani_05"})
    base.AddState(state);
  animator->SetRuntimeAnimatorController(controller);
  auto* nimbi = rect->gameObject()->AddComponent<NimbiAnimationController>();
  nimbi->nimbiAnimator = animator;
  nimbi->nimbiTransform = rect;
  // The output is optional: without it no bubble text is made. The label is a child of the mascot,
  // so it moves along with it.
  if (comment) *comment = Label("NimbiComment", rect, "", {0, 220}, {500, 160}, 26);
  return nimbi;
}

}  // namespace Plimora::LobbyUIBuild
