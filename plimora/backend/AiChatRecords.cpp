/*
 * Gives typed and null-tolerant reads over the AI server and pet chat records. Code getters pass
 * stored numbers through CodeOf, which relies on MemberName to tell members from other values.
 */
#include "plimora/backend/AiChatRecords.h"

#include "plimora/backend/CodeGetter.h"

namespace Plimora::Network {

std::string_view MemberName(ServerSeqNos server) {
  switch (server) {
    case ServerSeqNos::None:
      return "None";
    case ServerSeqNos::AINPCTalk:
      return "AINPCTalk";
    case ServerSeqNos::CreateAIImage:
      return "CreateAIImage";
    case ServerSeqNos::MiboAction:
      return "MiboAction";
    case ServerSeqNos::CreatorItemMarket:
      return "CreatorItemMarket";
    case ServerSeqNos::CreatorFurnitureMarket:
      return "CreatorFurnitureMarket";
  }
  // The empty name marks a non-member: CodeOf turns 6 into None because of it. A new enumerator
  // needs its case above.
  return {};
}

ServerStatusCodes AIServerStatus::serverStatus() const { return CodeOf<ServerStatusCodes>(serverStatusCode); }

ServerSeqNos AIServerStatus::AIServerState() const { return CodeOf<ServerSeqNos>(serverSeqNo); }

OptionalText AIChatData::Message() const {
  if (!chat || !chat->imesg) return std::nullopt;
  const std::string& text = *chat->imesg;
  // Only a leading marker is cut; text that is just the marker becomes empty, not null.
  if (text.starts_with(kComeAgainMarker)) return text.substr(kComeAgainMarker.size());
  return text;
}

void AIChatData::Message(std::string text) {
  // Creates the chat only when absent, so an existing one keeps its other fields.
  if (!chat) chat.emplace();
  chat->imesg = std::move(text);
}

OptionalText AIChatData::Emotion() const {
  if (!chat || !chat->response) return std::nullopt;
  return chat->response->sFeel;
}

}  // namespace Plimora::Network
