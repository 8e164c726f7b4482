// The records of the app-start requests: the lobby counters of the signed-in user (whose parts reuse
// the nested records of the sign-in record, into which the lobby copies them), the popup posts of
// the start, and a server code list, with the codes these requests send. Plain records read by the
// JSON reader; any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "plimora/backend/OptionalText.h"
#include "plimora/backend/ResSignIn.h"
#include "plimora/backend/TextChar.h"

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

// Which boards' popup posts the start asks for; the lobby asks for all, the event button for events.
// The member names are stored: "{name}_NoticeCloseDate" keeps the day a kind's notice was closed,
// so "Guids" keeps its spelling.
enum class PopupPostTypeCodes { All = 6101, News = 6102, Guids = 6103, Events = 6104 };

// Empty for a value that is no member.
constexpr std::string_view MemberName(PopupPostTypeCodes code) {
  switch (code) {
    case PopupPostTypeCodes::All: return "All";
    case PopupPostTypeCodes::News: return "News";
    case PopupPostTypeCodes::Guids: return "Guids";
    case PopupPostTypeCodes::Events: return "Events";
  }
  return {};
}

// The start popups; the reply nests one level deeper than other envelopes.
struct ResGetPopupPostListForAppStart {
  struct Post {
    std::int32_t postNo = 0;
    std::int32_t boardSeqNo = 0;
    std::int32_t postSeqNo = 0;
    OptionalText postTitleName;
    OptionalText postDetailContent;
    std::int32_t postViewCount = 0;
    TextChar postNotificationYn;
    TextChar postReportYn;
    // Date-times stay the server's date texts; nothing here computes with them.
    OptionalText registrationDatetime;
    std::int32_t registrationUserSeqNo = 0;
    OptionalText registrationUserNickname;
    OptionalText lastUpdateDatetime;
    std::int32_t lastUpdateUserSeqNo = 0;
    OptionalText lastUpdateUserNickname;
    OptionalText postImage1FilePath;
    OptionalText postImage2FilePath;
    OptionalText postTypeCode;
    OptionalText postStartDatetime;
    OptionalText postEndDatetime;
    OptionalText postWebUrlPath;
    OptionalText postApplyUrlPath;
    std::optional<std::int32_t> postSortNo;
  };
  struct PostBoardBase {
    std::int32_t boardSeqNo = 0;
    OptionalText boardName;
    OptionalText boardTypeCode;
    OptionalText anonymityYn;
    std::int32_t totalPostCount = 0;
  };
  struct PostBoardList : PostBoardBase {
    std::vector<Post> postList;
  };
  struct ResPostBoard {
    PostBoardList newsInfo;
    PostBoardList guidInfo;
    PostBoardList eventInfo;
  };

  std::optional<ResPostBoard> result;
};
PLIMORA_JSON_RECORD(ResGetPopupPostListForAppStart::Post, postNo, boardSeqNo, postSeqNo, postTitleName,
                    postDetailContent, postViewCount, postNotificationYn, postReportYn, registrationDatetime,
                    registrationUserSeqNo, registrationUserNickname, lastUpdateDatetime, lastUpdateUserSeqNo,
                    lastUpdateUserNickname, postImage1FilePath, postImage2FilePath, postTypeCode, postStartDatetime,
                    postEndDatetime, postWebUrlPath, postApplyUrlPath, postSortNo)
PLIMORA_JSON_RECORD(ResGetPopupPostListForAppStart::PostBoardBase, boardSeqNo, boardName, boardTypeCode, anonymityYn,
                    totalPostCount)
PLIMORA_JSON_RECORD_DERIVED(ResGetPopupPostListForAppStart::PostBoardList,
                            ResGetPopupPostListForAppStart::PostBoardBase, postList)
PLIMORA_JSON_RECORD(ResGetPopupPostListForAppStart::ResPostBoard, newsInfo, guidInfo, eventInfo)
PLIMORA_JSON_RECORD(ResGetPopupPostListForAppStart, result)

// The server code groups that can be asked for.
enum class GetCodeList { AINPCCategoryCode = 60 };

struct Code {
  std::int32_t fullCode = 0;  // group and code together
  std::int32_t code = 0;
  OptionalText codeName;
  OptionalText codeValue;
};
PLIMORA_JSON_RECORD(Code, fullCode, code, codeName, codeValue)

struct CodeList {
  std::int32_t groupCode = 0;
  OptionalText groupCodeName;
  OptionalText groupCodeUsageName;
  OptionalText groupCodeDetailContent;
  std::int32_t totalItemCount = 0;
  std::vector<Code> codeList;
};
PLIMORA_JSON_RECORD(CodeList, groupCode, groupCodeName, groupCodeUsageName, groupCodeDetailContent, totalItemCount,
                    codeList)

}  // namespace Plimora::Network
