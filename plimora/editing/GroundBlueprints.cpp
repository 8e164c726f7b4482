/*
 * Builds the name tag and the settings panel in code and registers each builder under the path its
 * screen is loaded by. A builder sizes the given root, adds the screen's component, creates the
 * child widgets and stores them in the component's fields, which the screen's methods read later.
 * Button clicks reach the component through OnClick, so a component has to exist before its
 * buttons are wired.
 */
#include "plimora/editing/GroundBlueprints.h"

#include "engine/assets/Blueprints.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "plimora/editing/GroundBlueTitleUI.h"
#include "plimora/editing/GroundNameSetUI.h"
#include "plimora/editing/GroundSettingUI.h"
#include "plimora/editing/MiboGround.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

namespace B = UI::UIBuild;

// Below the scene's popups, which ask on the panel's behalf.
constexpr int kPanelSortingOrder = 5;

// Ties a button to a method without arguments. The listener holds the target as a Ref and tests it
// on each click, so a click after the target is gone does nothing. T is deduced from both target
// and method, so the method must be declared in the target's own class; an inherited one does not
// compile without naming T.
template <class T>
void OnClick(Engine::Button* button, T* target, void (T::*method)()) {
  button->onClick.AddPersistentListener([self = Engine::Ref<T>(target), method] {
    if (self) (self.get()->*method)();
  });
}

// Builds the input inside the settings panel and returns its component, which the caller keeps in
// _nameSettingUI; OnClickNameSetting does nothing without it.
GroundNameSetUI* BuildNameInput(Engine::Transform* parent) {
  Engine::GameObject* panel = B::Child("GroundNameSetUI", parent, {900, 400})->gameObject();
  B::Fill(*panel, Engine::Color(0.95f, 0.95f, 0.95f, 1));
  auto* input = panel->AddComponent<GroundNameSetUI>();
  Engine::RectTransform* field = B::Child("NameField", panel->transform(), {700, 90}, {0, 70});
  B::Fill(*field->gameObject(), Engine::Color::white());
  input->_nameField = field->gameObject()->AddComponent<Engine::InputField>();
  Engine::Text* label = B::MakeLabel("Text", field, "", {680, 80}, 32);
  // Names are users' text, shown as typed.
  label->SetSupportRichText(false);
  input->_nameField->SetTextComponent(label);
  // Each edit passes its text to UpdateInputField, which enables or disables the confirm button.
  input->_nameField->onValueChanged.AddPersistentListener(
      [self = Engine::Ref<GroundNameSetUI>(input)](const std::string& text) {
        if (self) self->UpdateInputField(text);
      });
  input->_confirmBtn = B::MakeButton("ConfirmButton", panel->transform(), "확인", {240, 90}, {140, -100});
  OnClick(input->_confirmBtn.get(), input, &GroundNameSetUI::OnClickConfirmBtn);
  OnClick(B::MakeButton("BackButton", panel->transform(), "뒤로", {240, 90}, {-140, -100}), input,
          &GroundNameSetUI::OnClickBackBtn);
  // Starts hidden: StartGroundNameSetUI shows the input and Finish hides it again.
  panel->SetActive(false);
  return input;
}

// Builds the two-way switch, with the normal ground as button 0 on the left and the family ground
// as button 1 on the right. StartGroundSetting and the conversion callbacks rely on this
// numbering.
UI::CustomToggle* BuildSwitch(Engine::Transform* parent, GroundSettingUI* ui) {
  Engine::RectTransform* root = B::Child("GroundTypeToggle", parent, {600, 100}, {0, -40});
  B::Fill(*root->gameObject(), Engine::Color(0.85f, 0.85f, 0.85f, 1));
  auto* toggle = root->gameObject()->AddComponent<UI::CustomToggle>();
  toggle->_toggleBar = B::Child("Bar", root, {300, 100}, {-150, 0});
  B::Fill(*toggle->_toggleBar->gameObject(), Engine::Color(0.3f, 0.5f, 1, 1));
  // The bar is half the root's width of 600, and its two positions repeat the x of the buttons,
  // -150 and 150, so it lines up with one button at a time. Change the widths and positions
  // together.
  toggle->_targetPos0 = {-150, 0};
  toggle->_targetPos1 = {150, 0};
  // The buttons ask the panel; the switch moves only once a conversion succeeded.
  toggle->_button0 = B::MakeButton("NormalBtn", root, "일반 그라운드", {300, 100}, {-150, 0});
  toggle->_button1 = B::MakeButton("FamilyBtn", root, "가족 그라운드", {300, 100}, {150, 0});
  OnClick(toggle->_button0.get(), ui, &GroundSettingUI::OnClickNormalBtn);
  OnClick(toggle->_button1.get(), ui, &GroundSettingUI::OnClickFamilyBtn);
  return toggle;
}

}  // namespace

// GroundSettingUI::Instance loads its template by the same kBlueprintPath constant, so the
// registered path and the requested one cannot drift apart.
void GroundBlueprints::Register() {
  Engine::Blueprints::Register(GroundBlueTitleUI::kBlueprintPath, &BuildGroundBlueTitleUI);
  Engine::Blueprints::Register(GroundSettingUI::kBlueprintPath, &BuildGroundSettingUI);
}

void GroundBlueprints::BuildGroundBlueTitleUI(Engine::GameObject& root) {
  B::Place(root, {420, 110});
  root.transform()->SetLocalPosition({0, 5, 0});
  // At this scale the 420 by 110 layout measures 4.2 by 1.1 in the parent's space, where the tag
  // sits 5 above the origin.
  root.transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
  root.AddComponent<Engine::Canvas>()->SetRenderMode(Engine::RenderMode::WorldSpace);
  root.AddComponent<Engine::GraphicRaycaster>();  // the title button takes taps in the world
  Engine::Button* button = B::MakeButton("TitleButton", root.transform(), "", {420, 110});
  auto* tag = root.AddComponent<GroundBlueTitleUI>();
  // The tag writes the plot's name into the button's own label, which was created with an empty
  // text.
  tag->_nameText = button->GetComponentInChildren<Engine::Text>(true);
  tag->_nameText->SetSupportRichText(false);
  OnClick(button, tag, &GroundBlueTitleUI::OnClickButton);
  // Shown by the plot's interaction.
  root.SetActive(false);
}

void GroundBlueprints::BuildGroundSettingUI(Engine::GameObject& root) {
  B::Place(root, {1920, 1080});
  root.AddComponent<Engine::Canvas>()->SetSortingOrder(kPanelSortingOrder);
  // Added before the widgets because the buttons and the switch below take it as their click
  // target.
  auto* ui = root.AddComponent<GroundSettingUI>();
  Engine::RectTransform* panel = B::Child("Panel", root.transform(), {1000, 700});
  B::Fill(*panel->gameObject(), Engine::Color::white());
  ui->_openAni = panel->gameObject()->AddComponent<UI::NotificationPanel>();
  // Starts with the same placeholder that RefreshName writes for an empty name and OnClickCloseBtn
  // compares with, so a plot without a name is recognised by the shown text.
  ui->_groundName = B::MakeLabel("GroundName", panel, GroundSettingUI::kPlaceHolder, {600, 90}, 40);
  ui->_groundName->rectTransform()->SetAnchoredPosition({0, 200});
  ui->_groundName->SetSupportRichText(false);
  OnClick(B::MakeButton("NameButton", panel, "이름 설정", {200, 90}, {380, 200}), ui, &GroundSettingUI::OnClickNameSetting);
  ui->_customToggle = BuildSwitch(panel, ui);
  OnClick(B::MakeButton("CloseButton", panel, "닫기", {200, 90}, {0, -250}), ui, &GroundSettingUI::OnClickCloseBtn);
  ui->_nameSettingUI = BuildNameInput(panel);
}

}  // namespace Plimora
