// PushNotificationUI: the list of received push notifications. So far only the panel and its Show,
// which the overlay's alert button calls; the list comes with the social features' own work. Owned
// by its GameObject on a panel canvas; main thread only.
#pragma once

#include "plimora/ui/PlimoraUIPanelBase.h"

namespace Plimora {

class PushNotificationUI : public UI::PlimoraUIPanelBase {
 public:
  PushNotificationUI() = default;
  PushNotificationUI(const PushNotificationUI& other) = default;

  void Show() { gameObject()->SetActive(true); }
};

}  // namespace Plimora
