/*
 * Passes clicks on from the button to the event by subscribing on enable and unsubscribing on
 * disable.
 */
#include "plimora/ui/ConfirmButtonEventListener.h"

namespace Plimora::UI {

void ConfirmButtonEventListener::OnEnable() {
  // Remembers which button was subscribed to, so OnDisable removes the listener from that one even
  // if confirmButton has been changed since.
  listenedTo_ = confirmButton;
  if (Engine::Button* button = listenedTo_.get())
    clickHandle_ = button->onClick.AddListener([this] { confirmButtonEvent.Invoke(); });
}

void ConfirmButtonEventListener::OnDisable() {
  if (Engine::Button* button = listenedTo_.get()) button->onClick.RemoveListener(clickHandle_);
  listenedTo_ = nullptr;
  clickHandle_ = 0;
}

}  // namespace Plimora::UI
