/*
 * Wires the caller's actions to the controls, with ShowOnly doing the work for every button. Save,
 * gallery and send share one panel, and OpenChoice rewires its buttons at each press, so the panel
 * serves whichever button opened it last. Because enabling the row hides everything, the Add calls
 * have to come after that.
 */
#include "plimora/photo/MiboPhotoEditCommonUI.h"

namespace Plimora {
namespace {

void ShowOnly(const Engine::Ref<Engine::Button>& button, std::function<void()> action) {
  if (!button) return;
  button->gameObject()->SetActive(true);
  // Without this, adding an action a second time would run both the old and the new one on a
  // press.
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener(std::move(action));
}

void HideControl(Engine::Component* control) {
  if (control) control->gameObject()->SetActive(false);
}

}  // namespace

void MiboPhotoEditCommonUI::AddBackButtonEvent(Action action) { ShowOnly(backButton, std::move(action)); }

void MiboPhotoEditCommonUI::AddRefreshButtonEvent(Action action) { ShowOnly(refreshButton, std::move(action)); }

void MiboPhotoEditCommonUI::AddAvatarToggleEvent(std::function<void(bool)> action) {
  if (!avatarToggle) return;
  avatarToggle->gameObject()->SetActive(true);
  // Done while listeners from an earlier Add may still be attached; the silent setter keeps them
  // from running.
  avatarToggle->SetIsOnWithoutNotify(true);
  avatarToggle->onValueChanged.RemoveAllListeners();
  avatarToggle->onValueChanged.AddListener(std::move(action));
}

void MiboPhotoEditCommonUI::AddSaveButtonEvent(Action image, Action video) {
  AddChoiceButton(saveButton, std::move(image), std::move(video));
}

void MiboPhotoEditCommonUI::AddGalleryButtonEvent(Action image, Action video) {
  AddChoiceButton(galleryButton, std::move(image), std::move(video));
}

void MiboPhotoEditCommonUI::AddSendButtonEvent(std::function<void(Network::GlimmetTemplateTypeCode)> action) {
  // Each lambda holds its own copy of the action, since either button may be the one pressed.
  AddChoiceButton(
      sendButton, [action] { action(Network::GlimmetTemplateTypeCode::Image); },
      [action] { action(Network::GlimmetTemplateTypeCode::Video); });
}

void MiboPhotoEditCommonUI::AddChoiceButton(const Engine::Ref<Engine::Button>& button, Action image, Action video) {
  ShowOnly(button, [this, image = std::move(image), video = std::move(video)] { OpenChoice(image, video); });
}

void MiboPhotoEditCommonUI::OpenChoice(Action image, Action video) {
  if (!savePanel) return;
  savePanel->SetActive(true);
  const auto hide = [panel = savePanel] {
    if (panel) panel->SetActive(false);
  };
  ShowOnly(closeButton, hide);
  ShowOnly(saveImageButton, [image = std::move(image), hide] {
    // The action runs before the panel closes. An empty action just closes it.
    if (image) image();
    hide();
  });
  ShowOnly(saveVideoButton, [video = std::move(video), hide] {
    if (video) video();
    hide();
  });
}

void MiboPhotoEditCommonUI::CloseAllButton() {
  // The casts give the list a single element type, since buttons and the toggle differ. The panel
  // is a GameObject, not a component, so it is hidden separately.
  for (Engine::Component* control :
       {static_cast<Engine::Component*>(backButton.get()), static_cast<Engine::Component*>(refreshButton.get()),
        static_cast<Engine::Component*>(saveButton.get()), static_cast<Engine::Component*>(galleryButton.get()),
        static_cast<Engine::Component*>(sendButton.get()), static_cast<Engine::Component*>(avatarToggle.get())})
    HideControl(control);
  if (savePanel) savePanel->SetActive(false);
}

}  // namespace Plimora
