/*
 * Fills a dialog box from its template parts, skipping each part that is absent, and leaves
 * opening, timed closing and closing by click to the NotificationPanel on the same GameObject.
 * Init looks that panel up, so StartTimer does nothing before it.
 */
#include "plimora/ui/DialogPopupUI.h"

#include "engine/core/GameObject.h"

namespace Plimora::UI {

void DialogPopupUI::Init(float width, float height, const std::string& name, const std::string& content, bool useButton,
                         const std::string& buttonText, const UIAction& action) {
  _notificationManager = GetComponent<NotificationPanel>();
  _rectTransform = Engine::RectTransform::Of(transform());
  if (_rectTransform) {
    _rectTransform->SetSizeDelta({width, height});
    _rectTransform->SetAnchoredPosition({0, 51});
  }
  if (_name) _name->SetText(name);
  if (_content) {
    _content->SetText(content);
    _content->SetAlignment(useButton ? Engine::TextAnchor::MiddleLeft : Engine::TextAnchor::MiddleCenter);
  }
  if (useButton) {
    if (_buttonText) _buttonText->SetText(buttonText);
    if (auto* contentRect = _content ? Engine::RectTransform::Of(_content->transform()) : nullptr)
      contentRect->SetOffsetMin({80, contentRect->offsetMin().y});
    if (_button && action) {
      // Listener order matters here: the action goes in first, so it runs while the box is still
      // open. It is captured by copy because the parameter is only a reference, good for the
      // length of Init.
      _button->onClick.AddListener([action] { action(); });
      _button->onClick.AddListener([panel = _notificationManager] {
        if (panel) panel->CloseWindow();
      });
    }
  } else if (_button) {
    _button->gameObject()->SetActive(false);
  }
  if (_notificationManager) _notificationManager->OpenWindow();
}

void DialogPopupUI::StartTimer() {
  if (_notificationManager) _notificationManager->StartTimer();
}

}  // namespace Plimora::UI
