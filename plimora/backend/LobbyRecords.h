// ResGetLobbyInfo: the lobby counters of the signed-in user; its parts reuse the nested records of
// the sign-in record, into which the lobby copies them. A plain record read by the JSON reader; any
// thread.
#pragma once

#include "engine/json/JsonRecord.h"
#include "plimora/backend/OptionalText.h"
#include "plimora/backend/ResSignIn.h"

namespace Plimora::Network {

struct ResGetLobbyInfo {
  struct UserInfo {
    OptionalText userTutorialCompleteYn;
    OptionalText userStartSpaceCode;
    OptionalText userStartSpaceCodeName;
  };

  UserInfo userInfo;
  ResSignIn::TownInfo townInfo;
  ResSignIn::MessageInfo messageInfo;
  ResSignIn::FriendInfo friendInfo;
  ResSignIn::PopupInfo popupInfo;
  ResSignIn::PushNoticeInfo pushNoticeInfo;
  ResSignIn::MiboFeedInfo miboFeedInfo;
};
PLIMORA_JSON_RECORD(ResGetLobbyInfo::UserInfo, userTutorialCompleteYn, userStartSpaceCode, userStartSpaceCodeName)
PLIMORA_JSON_RECORD(ResGetLobbyInfo, userInfo, townInfo, messageInfo, friendInfo, popupInfo, pushNoticeInfo,
                    miboFeedInfo)

}  // namespace Plimora::Network
