// PushNotification: one page of the signed-in user's stored push messages, each with its kind, its
// shown part (a JSON object read as PushMessage) and its read mark; and PushMessageType, the push
// kinds the list knows. Plain records read by the JSON reader and handed whole to the caller; any
// thread.
//
//   for (const PushNotificationItem& item : page->pushNotiList)
//     if (item.pushMessageType() == PushMessageType::InviteFriend && !item.pushMessageReadBool()) ...
#pragma once

#include <cstdint>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "plimora/backend/OptionalText.h"

namespace Plimora::Network {

enum class PushMessageType {
  InviteFamily = 901,
  AcceptFamily = 902,
  RejectFamily = 903,
  InviteFriend = 904,
  AcceptFriend = 905,
  RejectFriend = 906,
  InviteTown = 907,
  AcceptInvitedTown = 908,
  RejectInvitedTown = 909,
  FamilyMemo = 910,
  Message = 911,
  WorkMemo = 912,
  RequestChangedPlace = 913,
  AcceptChangedPlace = 914,
  RejectChangedPlace = 915,
  TurnOnPlimoraTV = 916,
  TurnOffPlimoraTV = 917,
  VisitTown = 918,
  Mission = 919,
  MiboFeed = 920,
  PlimoraNotify = 999,
};

// The shown part of a push; the list shows its body.
struct PushMessage {
  OptionalText title;
  OptionalText body;
  OptionalText imageUri;
};
PLIMORA_JSON_RECORD(PushMessage, title, body, imageUri)

struct PushNotificationItem {
  std::int32_t pushMessageSeqNo = 0;
  OptionalText pushMessageTypeCode;
  OptionalText pushMessageTypeCodeName;
  OptionalText pushMessageDataContent;
  OptionalText pushMessageContent;  // a PushMessage as JSON text
  OptionalText pushMessageSendDatetime;
  std::int32_t pushMessageSendUserSeqNo = 0;
  OptionalText pushMessageSendUserNickname;
  OptionalText pushMessageReadYn;

  // The kind read from its digits ("0905" is 905); PlimoraNotify for an empty, unlisted or
  // non-decimal code.
  PushMessageType pushMessageType() const;
  // True only for "Y".
  bool pushMessageReadBool() const;
};
PLIMORA_JSON_RECORD(PushNotificationItem, pushMessageSeqNo, pushMessageTypeCode, pushMessageTypeCodeName,
                    pushMessageDataContent, pushMessageContent, pushMessageSendDatetime, pushMessageSendUserSeqNo,
                    pushMessageSendUserNickname, pushMessageReadYn)

struct PushNotification {
  std::int32_t userSeqNo = 0;
  std::int32_t totalItemCount = 0;
  std::int32_t totalPageCount = 0;
  std::vector<PushNotificationItem> pushNotiList;
};
PLIMORA_JSON_RECORD(PushNotification, userSeqNo, totalItemCount, totalPageCount, pushNotiList)

}  // namespace Plimora::Network
