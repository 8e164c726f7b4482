/*
 * Ties the button's click to the picker for as long as the component is enabled. Clicks open the
 * picker, while disabling the component or making the button non-interactable closes it.
 */
#include "plimora/ui/EmotionButtonHandler.h"

#include "engine/core/GameObject.h"
#include "plimora/ui/RightButtonsHelper.h"

namespace Plimora::UI {

void EmotionButtonHandler::OnEnable() {
  if (Engine::Button* b = _button.get()) _handle = b->onClick.AddListener([this] { OnClick(); });
}

void EmotionButtonHandler::OnDisable() {
  // The listener captures this, so it must come off here; OnEnable adds a new one each time.
  if (Engine::Button* b = _button.get()) b->onClick.RemoveListener(_handle);
  CloseUI();
}

void EmotionButtonHandler::OnClick() {
  RightButtonsHelper::DeactiveButtons();
  if (SelectEmotionUI* picker = _emotionUI.get(); picker && !picker->gameObject()->activeSelf())
    picker->gameObject()->SetActive(true);
}

void EmotionButtonHandler::SetButtonInteractable(bool interactable) {
  if (!interactable) CloseUI();
  if (Engine::Button* b = _button.get()) b->SetInteractable(interactable);
}

void EmotionButtonHandler::CloseUI() {
  if (SelectEmotionUI* picker = _emotionUI.get(); picker && picker->gameObject()->activeSelf())
    picker->gameObject()->SetActive(false);
}

}  // namespace Plimora::UI
