/*
 * Runs a town sign's popup, which holds an editable half and a read-only half under one box.
 * RegisterTemplate builds both halves, Init fills them and activates the one for the mode, and
 * OnEnable and OnDisable tie the listeners to the time the popup is enabled. Typing in either
 * field leads to UpdateContent, which decides whether the input confirm can be pressed. Both
 * confirm buttons end in the base popup's OnClickedConfirm.
 */
#include "plimora/world/PlimoraUITownSignPopup.h"

#include "engine/ui/CanvasGroup.h"
#include "plimora/core/StringDefine.h"
#include "plimora/ui/NotificationPanel.h"
#include "plimora/ui/UIBlueprints.h"
#include "plimora/ui/UIBuild.h"
#include "plimora/world/TownSignUIBuild.h"

namespace Plimora {

// The four listener handles are left out on purpose: a copy starts with 0 and gets its own in
// OnEnable. Copied handles would name registrations made by the other popup.
PlimoraUITownSignPopup::PlimoraUITownSignPopup(const PlimoraUITownSignPopup& other)
    : UI::PlimoraUIConfirmPopup(other),
      _input(other._input),
      _inputTitle(other._inputTitle),
      _inputContent(other._inputContent),
      _inputConfirmButton(other._inputConfirmButton),
      _view(other._view),
      _viewTitle(other._viewTitle),
      _viewContent(other._viewContent),
      _viewConfirmButton(other._viewConfirmButton),
      _currentMode(other._currentMode) {}

// Both halves get the text whatever the mode, so InputTitleText and InputContentText return it in
// View mode too.
void PlimoraUITownSignPopup::Init(Modes mode, const std::string& title, const std::string& content) {
  _currentMode = mode;
  // Filling without notifying keeps UpdateContent from running while only one field is set; the
  // explicit call at the end of Init judges both together.
  if (_inputTitle) _inputTitle->SetTextWithoutNotify(title);
  if (_inputContent) _inputContent->SetTextWithoutNotify(content);
  if (_viewTitle) _viewTitle->SetText(title);
  if (_viewContent) _viewContent->SetText(content);
  const bool input = mode == Modes::Input;
  if (_view) _view->SetActive(!input);
  if (_input) _input->SetActive(input);
  if (input) UpdateContent(content);
}

// The argument is ignored because the button depends on both fields, so one listener can serve
// either. Title "A" with an empty body keeps the button off, while a single space already counts
// as filled.
void PlimoraUITownSignPopup::UpdateContent(const std::string&) {
  if (_inputConfirmButton)
    _inputConfirmButton->SetInteractable(!InputTitleText().empty() && !InputContentText().empty());
}

void PlimoraUITownSignPopup::OnEnable() {
  // The listeners hold a Ref instead of a bare this, so a call that comes after the popup is gone
  // does nothing.
  const Engine::Ref<PlimoraUITownSignPopup> self(this);
  auto update = [self](const std::string& text) {
    if (self) self->UpdateContent(text);
  };
  auto confirm = [self] {
    if (self) self->OnClickedConfirm();
  };
  if (_inputTitle) _titleHandle = _inputTitle->onValueChanged.AddListener(update);
  if (_inputContent) _contentHandle = _inputContent->onValueChanged.AddListener(update);
  if (_inputConfirmButton) _inputConfirmHandle = _inputConfirmButton->onClick.AddListener(confirm);
  if (_viewConfirmButton) _viewConfirmHandle = _viewConfirmButton->onClick.AddListener(confirm);
  UI::PlimoraUIConfirmPopup::OnEnable();
}

// Removing by handle what OnEnable added keeps a popup that is enabled twice from confirming twice
// on one click.
void PlimoraUITownSignPopup::OnDisable() {
  if (_inputTitle) _inputTitle->onValueChanged.RemoveListener(_titleHandle);
  if (_inputContent) _inputContent->onValueChanged.RemoveListener(_contentHandle);
  if (_inputConfirmButton) _inputConfirmButton->onClick.RemoveListener(_inputConfirmHandle);
  if (_viewConfirmButton) _viewConfirmButton->onClick.RemoveListener(_viewConfirmHandle);
  UI::PlimoraUIConfirmPopup::OnDisable();
}

void PlimoraUITownSignPopup::RegisterTemplate() {
  UI::UIBlueprints::AddLocalPopup(kBlueprintPath, [](Engine::GameObject& root) {
    auto* popup = root.AddComponent<PlimoraUITownSignPopup>();
    Engine::Transform* box = TownSignUIBuild::PopupFrame(root, *popup, {900, 700});
    Engine::GameObject* input = UI::UIBuild::Child("Input", box, {900, 700})->gameObject();
    popup->_input = input;
    popup->_inputTitle = TownSignUIBuild::Field("InputTitle", input->transform(), "제목", {0, 200});
    popup->_inputContent = TownSignUIBuild::Field("InputContent", input->transform(), "내용", {0, 20}, {800, 220});
    popup->_inputContent->SetLineType(Engine::InputField::LineType::MultiLineNewline);
    popup->_inputConfirmButton = UI::UIBuild::MakeButton("InputConfirmButton", input->transform(),
                                                         std::string(StringDefine::BTN_CONFIRM), {300, 100}, {0, -250});
    Engine::GameObject* view = UI::UIBuild::Child("View", box, {900, 700})->gameObject();
    popup->_view = view;
    popup->_viewTitle = TownSignUIBuild::PlainLabel("ViewTitle", view->transform(), {0, 200}, {800, 90});
    popup->_viewContent = TownSignUIBuild::PlainLabel("ViewContent", view->transform(), {0, 20}, {800, 220});
    popup->_viewConfirmButton = UI::UIBuild::MakeButton("ViewConfirmButton", view->transform(),
                                                        std::string(StringDefine::BTN_CONFIRM), {300, 100}, {0, -250});
    // The template starts with the input half showing, which matches the initial value of
    // _currentMode; Init switches the halves when a reader opens it.
    view->SetActive(false);
  });
}

}  // namespace Plimora
