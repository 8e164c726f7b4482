/*
 * Passes Show on to the list component, if one is set.
 */
#include "plimora/social/PushNotificationUI.h"

#include "plimora/social/PushNotificationCommonUI.h"

namespace Plimora {

void PushNotificationUI::Show() {
  if (commonUI) commonUI->Show();
}

}  // namespace Plimora
