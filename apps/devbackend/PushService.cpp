#include "apps/devbackend/PushService.h"

#include <algorithm>
#include <chrono>
#include <optional>

namespace Plimora::Dev {
namespace {

std::string PushText(const Json& entry, const char* key) {
  return entry.contains(key) && entry[key].is_string() ? entry[key].get<std::string>() : std::string();
}

}  // namespace

Status PushService::Load(const Json& document, const std::string& where) {
  if (!document.is_object() || !document.contains("pushes") || !document["pushes"].is_array())
    return Status::Error("\"pushes\" must be an array", where);
  const auto loaded = TokenBook::Clock::now();
  for (const Json& entry : document["pushes"]) {
    if (!entry.is_object() || !entry.contains("userSeqNo") || !entry["userSeqNo"].is_number_integer())
      return Status::Error("every push needs an integer \"userSeqNo\"", where);
    const int minutesAgo = entry.value("minutesAgo", 0);
    if (minutesAgo < 0) return Status::Error("\"minutesAgo\" must not be negative", where);
    Push push;
    push.seqNo = static_cast<int>(pushes_.size()) + 1;
    push.receiver = entry["userSeqNo"].get<int>();
    push.sender = entry.value("sendUserSeqNo", 0);
    push.typeCode = PushText(entry, "pushMessageTypeCode");
    push.title = PushText(entry, "title");
    push.body = PushText(entry, "body");
    push.readYn = PushText(entry, "readYn") == "Y" ? "Y" : "N";
    push.datetime = TokenBook::Format(loaded - std::chrono::minutes(minutesAgo), utcOffsetHours_);
    pushes_.push_back(std::move(push));
  }
  return Status::Ok();
}

Json PushService::Record(const Push& push) const {
  const Json message = {{"title", push.title}, {"body", push.body}, {"imageUri", ""}};
  std::string nickname;
  if (std::optional<Json> sender = accounts_.PublicInformation(push.sender))
    nickname = sender->value("nickname", std::string());
  return {{"pushMessageSeqNo", push.seqNo},
          {"pushMessageTypeCode", push.typeCode},
          {"pushMessageTypeCodeName", ""},
          {"pushMessageDataContent", ""},
          {"pushMessageContent", message.dump()},
          {"pushMessageSendDatetime", push.datetime},
          {"pushMessageSendUserSeqNo", push.sender},
          {"pushMessageSendUserNickname", nickname},
          {"pushMessageReadYn", push.readYn}};
}

Reply PushService::ListByPage(const RecordedRequest& request) const {
  const std::optional<int> asker = tokens_.UserOf(request.BearerToken().value_or(std::string()));
  if (!asker) return accounts_.InvalidToken();
  const std::optional<int> pageNo = request.IntField("pageNo");
  const std::optional<int> perPage = request.IntField("itemCountPage");
  if (!pageNo || *pageNo < 1 || !perPage || *perPage < 1)
    return accounts_.Refused(accounts_.InvalidRequestCode(), "pageNo and itemCountPage count from 1");
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<const Push*> own;
  for (auto it = pushes_.rbegin(); it != pushes_.rend(); ++it)
    if (it->receiver == *asker) own.push_back(&*it);
  const int total = static_cast<int>(own.size());
  Json list = Json::array();
  const long first = static_cast<long>(*pageNo - 1) * *perPage;
  for (long i = first; i < total && i < first + *perPage; ++i) list.push_back(Record(*own[static_cast<std::size_t>(i)]));
  return accounts_.Success({{"userSeqNo", *asker},
                            {"totalItemCount", total},
                            {"totalPageCount", (total + *perPage - 1) / *perPage},
                            {"pushNotiList", std::move(list)}});
}

// Only the asker's own pushes change; numbers of others' are passed over.
Reply PushService::MarkRead(const RecordedRequest& request) {
  const std::optional<int> asker = tokens_.UserOf(request.BearerToken().value_or(std::string()));
  if (!asker) return accounts_.InvalidToken();
  const Json numbers = Json::parse(request.Field("pushMessageSeqNo").value_or(""), nullptr, false);
  const std::string readYn = request.Field("readYn").value_or("");
  if (!numbers.is_array() || (readYn != "Y" && readYn != "N"))
    return accounts_.Refused(accounts_.InvalidRequestCode(), "pushMessageSeqNo is a JSON array; readYn Y or N");
  std::lock_guard<std::mutex> lock(mutex_);
  for (const Json& number : numbers) {
    if (!number.is_number_integer()) continue;
    auto push = std::find_if(pushes_.begin(), pushes_.end(),
                             [&](const Push& p) { return p.seqNo == number.get<int>() && p.receiver == *asker; });
    if (push != pushes_.end()) push->readYn = readYn;
  }
  return accounts_.Success();
}

Reply PushService::NewPushYn(const RecordedRequest& request) const {
  const std::optional<int> asker = tokens_.UserOf(request.BearerToken().value_or(std::string()));
  if (!asker) return accounts_.InvalidToken();
  return accounts_.Success({{"newPushYn", HasUnread(*asker) ? "Y" : "N"}});
}

bool PushService::HasUnread(int userSeqNo) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return std::any_of(pushes_.begin(), pushes_.end(),
                     [&](const Push& p) { return p.receiver == userSeqNo && p.readYn == "N"; });
}

}  // namespace Plimora::Dev
