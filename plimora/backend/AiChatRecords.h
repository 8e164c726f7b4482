// The records of the photo upload, motion generation, AI server status and pet chat endpoints, with
// their code tables. A pet chat answer is also an entry of the chat list, so it carries the list's
// client-side fields (cell kind and size, arrival time), which the server never sends. Plain records
// read by the JSON reader; any thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "plimora/backend/OptionalText.h"
#include "plimora/world/ServerStatusCodes.h"

namespace Plimora::Network {

enum class NPCTalkCellType : std::int32_t { MyChat = 0, NPCChat = 1, NPCChat_Loading = 2, Spacer = 3 };

enum class ServerSeqNos : std::int32_t {
  None = 0,
  AINPCTalk = 1,
  CreateAIImage = 2,
  MiboAction = 3,
  CreatorItemMarket = 4,
  CreatorFurnitureMarket = 5,
};
std::string_view MemberName(ServerSeqNos server);

// Why an AI NPC conversation is reported.
enum class ReportAPI : std::int32_t {
  inappropriate = 7001,
  noxious = 7002,
  PersonalInformationextrusion = 7003,
  etc = 7004,
};

struct MiboPhotoWeb {
  OptionalText galleryFilePath;
  OptionalText galleryFileTypeCode;
  OptionalText galleryFileTypeCodeName;
};
PLIMORA_JSON_RECORD(MiboPhotoWeb, galleryFilePath, galleryFileTypeCode, galleryFileTypeCodeName)

struct MiboMotionData {
  std::int32_t id = 0;
  std::int32_t userSeqNo = 0;
  OptionalText fileUrl;
  OptionalText code;
  OptionalText resultId;
  OptionalText resultUrl;  // the generated motion, for the caller to download
  OptionalText msg;
  OptionalText caller;
};
PLIMORA_JSON_RECORD(MiboMotionData, id, userSeqNo, fileUrl, code, resultId, resultUrl, msg, caller)

struct AIServerStatus {
  std::int32_t serverSeqNo = 0;
  OptionalText serverName;
  std::int32_t serverStatusCode = 0;
  OptionalText serverStatusCodeName;

  ServerStatusCodes serverStatus() const;  // None for an unknown state
  ServerSeqNos AIServerState() const;      // None for an unknown server
};
PLIMORA_JSON_RECORD(AIServerStatus, serverSeqNo, serverName, serverStatusCode, serverStatusCodeName)

struct Result {
  OptionalText mesg;
  OptionalText aFeel;
  OptionalText submesg;
  OptionalText sWord;
};
PLIMORA_JSON_RECORD(Result, mesg, aFeel, submesg, sWord)

struct Utter {
  std::optional<Result> action;
};
PLIMORA_JSON_RECORD(Utter, action)

struct Response {
  std::optional<Utter> utter;
  OptionalText uFeel;
  OptionalText sFeel;  // the answer's feeling
};
PLIMORA_JSON_RECORD(Response, utter, uFeel, sFeel)

struct Chat {
  std::optional<Response> response;
  OptionalText imesg;  // the answer
  std::int32_t status_code = 0;
  OptionalText user_q;
};
PLIMORA_JSON_RECORD(Chat, response, imesg, status_code, user_q)

struct TTS {
  OptionalText req_msg;
  OptionalText wav_url;  // the spoken answer, a WAV file
};
PLIMORA_JSON_RECORD(TTS, req_msg, wav_url)

struct Scheduler {
  std::optional<std::vector<std::string>> ai_anim_hint;  // animation states for the pet
  std::optional<std::vector<std::string>> user_anim_hint;
};
PLIMORA_JSON_RECORD(Scheduler, ai_anim_hint, user_anim_hint)

struct AIChatData {
  std::optional<Chat> chat;
  std::optional<TTS> tts;
  std::optional<Scheduler> scheduler_result;
  OptionalText secMessage;  // a second line under the message
  NPCTalkCellType cellType = NPCTalkCellType::MyChat;
  float cellSize = 0;
  std::chrono::system_clock::time_point time;  // when the answer arrived

  // The answer, without the invitation marker that may lead it.
  OptionalText Message() const;
  void Message(std::string text);
  OptionalText Emotion() const;

  static constexpr std::string_view kComeAgainMarker = "WouldYouComeAgain:";
};
PLIMORA_JSON_RECORD(AIChatData, chat, tts, scheduler_result, secMessage, cellType, cellSize)

}  // namespace Plimora::Network
