/*
 * Fills and shows a dialogue panel and passes its clicks on to one-shot listeners. The two setters
 * switch between the views and fill the labels, but leave the panel's own visibility to Show and
 * Hide. The speaker's label is shared by both views.
 */
#include "plimora/companions/DialogUI.h"

#include <utility>

namespace Plimora {

namespace {

void SetDialogUIActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void SetDialogUIText(const Engine::Ref<Engine::Text>& label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

void DialogUI::Show() {
  gameObject()->SetActive(true);
  SetDialogUIActive(_dialogBlock, true);
  if (_notification) _notification->OpenWindow();
}

// An animated panel is left active so its closing can play; without one the object goes off at
// once. The blocker goes off immediately in both cases.
void DialogUI::Hide() {
  if (_notification)
    _notification->CloseWindow();
  else
    gameObject()->SetActive(false);
  SetDialogUIActive(_dialogBlock, false);
}

void DialogUI::SetDialog(const std::string& speakerName, const std::string& content) {
  SetDialogUIActive(_normalView, true);
  SetDialogUIActive(_optionView, false);
  SetDialogUIText(_speakerName, speakerName);
  SetDialogUIText(_dialogContent, content);
}

void DialogUI::SetBtnDialog(const std::string& speakerName, const std::string& content, const std::string& btnText,
                            std::function<void()> btnAction) {
  SetDialogUIActive(_normalView, false);
  SetDialogUIActive(_optionView, true);
  SetDialogUIText(_speakerName, speakerName);
  SetDialogUIText(_optionText, content);
  SetDialogUIText(_optionBtnText, btnText);
  // Added to the waiting listeners, not put in their place: two calls before one click make that
  // click run both actions.
  OnClickBtnEvent.AddListener(std::move(btnAction));
}

// Leaves the option view's texts and the registered listeners as they are.
void DialogUI::ClearDialog() {
  SetDialogUIText(_dialogContent, "");
  SetDialogUIText(_speakerName, "");
}

void DialogUI::OnClickDialog() {
  OnClickDialogEvent.InvokeOnce();
}

void DialogUI::OnClickBtn() {
  OnClickBtnEvent.InvokeOnce();
}

}  // namespace Plimora
