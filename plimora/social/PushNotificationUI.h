// PushNotificationUI: the managed panel of the received push notifications, which the overlay's
// alert button opens; the paged list itself is its PushNotificationCommonUI. Owned by its
// GameObject on a panel canvas; main thread only.
#pragma once

#include "engine/core/Ref.h"
#include "plimora/ui/PlimoraUIPanelBase.h"

namespace Engine {
class GameObject;
}

namespace Plimora {

class PushNotificationCommonUI;

class PushNotificationUI : public UI::PlimoraUIPanelBase {
 public:
  Engine::Ref<PushNotificationCommonUI> commonUI;  // set on the template

  PushNotificationUI() = default;
  PushNotificationUI(const PushNotificationUI& other) = default;

  // The list from its first page.
  void Show();

  // The panel's template as the app ships it (PushNotificationUIBlueprint.cpp).
  static void BuildTemplate(Engine::GameObject& root);
};

}  // namespace Plimora
