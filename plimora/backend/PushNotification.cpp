#include "plimora/backend/PushNotification.h"

#include "plimora/backend/DecimalText.h"
#include "plimora/backend/PlimoraDataBaseExtension.h"

namespace Plimora::Network {

PushMessageType PushNotificationItem::pushMessageType() const {
  const std::optional<std::int32_t> code = DecimalText::Parse(pushMessageTypeCode);
  const bool listed = code && ((*code >= static_cast<std::int32_t>(PushMessageType::InviteFamily) &&
                                *code <= static_cast<std::int32_t>(PushMessageType::MiboFeed)) ||
                               *code == static_cast<std::int32_t>(PushMessageType::PlimoraNotify));
  return listed ? static_cast<PushMessageType>(*code) : PushMessageType::PlimoraNotify;
}

bool PushNotificationItem::pushMessageReadBool() const {
  return PlimoraDataBaseExtension::StringToBool(pushMessageReadYn, false);
}

}  // namespace Plimora::Network
