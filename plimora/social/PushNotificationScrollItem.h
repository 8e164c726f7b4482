// PushNotificationScrollItem: one row of the push-notification list: the message's text, how long
// ago it was sent, and the unread look (its colour and mark). Made from the list's row template;
// owned by its GameObject; main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"
#include "plimora/backend/PushNotification.h"

namespace Plimora {

class PushNotificationScrollItem : public Engine::Behaviour {
 public:
  // Set on the template: colour 0 for an unread row, 1 for a read one.
  std::vector<Engine::Color> colors;
  Engine::Ref<Engine::Text> titleText, timeText;
  Engine::Ref<Engine::GameObject> newImage;

  PushNotificationScrollItem() = default;
  PushNotificationScrollItem(const PushNotificationScrollItem& other);

  const Network::PushNotificationItem& GetItem() const { return currentItem; }
  void Set(const Network::PushNotificationItem& item);

  // "지금", "{m}분전", "{h}시간전", "{d}일전" or "오래 전" for a send time "yyyy-MM-ddTHH:mm:ss[.f]"
  // against the local time now; empty for a time that does not read.
  static std::string ReceivedTime(const std::string& time);

 private:
  Network::PushNotificationItem currentItem;
};

}  // namespace Plimora
