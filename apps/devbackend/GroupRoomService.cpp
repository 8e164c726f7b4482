/*
 * Answers create, list and delete requests from one vector of JSON room objects. Each handler
 * first turns the bearer token into a user through Asker and answers InvalidToken before it looks
 * at any room. Load and Create append entries with the same six keys, so ListByPage can send them
 * on with only myDataYn added. The handlers take mutex_ just around their use of rooms_, after the
 * request has been checked.
 */
#include "apps/devbackend/GroupRoomService.h"

#include <algorithm>

namespace Plimora::Dev {
namespace {

// A room without the number counts as user 0; Load and Create both store it, so the default is
// only a fallback.
bool HostedBy(const Json& room, int userSeqNo) { return room.value("userSeqNo", 0) == userSeqNo; }

}  // namespace

Status GroupRoomService::Load(const Json& document, const std::string& where) {
  if (!document.is_object() || !document.contains("rooms") || !document["rooms"].is_array())
    return Status::Error("\"rooms\" must be an array", where);
  for (const Json& room : document["rooms"]) {
    if (!room.is_object() || !room.contains("userSeqNo") || !room["userSeqNo"].is_number_integer())
      return Status::Error("every room needs an integer \"userSeqNo\"", where);
    // Only these keys are taken over, so other members of the file never reach a reply. Optional
    // ones get the defaults that Create also uses for the two flags.
    Json entry{{"userSeqNo", room["userSeqNo"]},
               {"userNickname", room.value("userNickname", "")},
               {"userProfileImage", room.value("userProfileImage", "")},
               {"groupRoomName", room.value("groupRoomName", "")},
               {"userTownOpenYn", room.value("userTownOpenYn", "Y")},
               {"userTownEditYn", room.value("userTownEditYn", "N")}};
    rooms_.push_back(std::move(entry));
  }
  return Status::Ok();
}

std::optional<int> GroupRoomService::Asker(const RecordedRequest& request) const {
  return tokens_.UserOf(request.BearerToken().value_or(std::string()));
}

Reply GroupRoomService::Create(const RecordedRequest& request) {
  const std::optional<int> host = Asker(request);
  if (!host) return accounts_.InvalidToken();
  const std::string name = request.Field("groupRoomName").value_or("");
  // size() counts bytes, not characters: a Hangul syllable takes three in UTF-8, so 66 of them
  // (198 bytes) pass and 67 (201) are refused.
  if (name.empty() || name.size() > kMaxNameBytes)
    return accounts_.Refused(accounts_.InvalidRequestCode(), "groupRoomName must be 1 to 200 bytes");
  // Asked before the lock is taken, so mutex_ is not held during the call into the account
  // service.
  const std::optional<Json> info = accounts_.PublicInformation(*host);
  std::lock_guard lock(mutex_);
  // The search and the push_back below share one lock; otherwise two simultaneous requests of one
  // user could both find no room and both add one.
  if (std::any_of(rooms_.begin(), rooms_.end(), [&](const Json& room) { return HostedBy(room, *host); }))
    return accounts_.Refused(accounts_.InvalidRequestCode(), "the user already hosts a room");
  // Gives empty text when there is no information, the key is absent or its value is not a string,
  // since get<std::string> would throw on a null.
  const auto text = [&](const char* key) {
    if (!info) return std::string();
    const auto found = info->find(key);
    return found != info->end() && found->is_string() ? found->get<std::string>() : std::string();
  };
  rooms_.push_back(Json{{"userSeqNo", *host},
                        {"userNickname", text("nickname")},
                        {"userProfileImage", text("profileImageFilePath")},
                        {"groupRoomName", name},
                        {"userTownOpenYn", "Y"},
                        {"userTownEditYn", "N"}});
  return accounts_.Success();
}

Reply GroupRoomService::ListByPage(const RecordedRequest& request) const {
  const std::optional<int> asker = Asker(request);
  if (!asker) return accounts_.InvalidToken();
  const std::optional<int> pageNo = request.IntField("pageNo");
  const std::optional<int> perPage = request.IntField("itemCountPage");
  if (!pageNo || *pageNo < 1 || !perPage || *perPage < 1 || *perPage > 100)
    return accounts_.Refused(accounts_.InvalidRequestCode(), "pageNo from 1, itemCountPage 1 to 100");
  std::vector<Json> ordered;
  {
    // Only the copy is made under the lock; reordering and paging then work on a snapshot that
    // other requests cannot change.
    std::lock_guard lock(mutex_);
    ordered = rooms_;
  }
  // The stable variant keeps announcement order within both groups, so pages do not shuffle
  // between requests.
  std::stable_partition(ordered.begin(), ordered.end(), [&](const Json& room) { return HostedBy(room, *asker); });
  const int total = static_cast<int>(ordered.size());
  Json list = Json::array();
  // With four rooms, page 2 of size 2 covers indexes 2 and 3. A page past the end gives an empty
  // list, still with success.
  for (int i = (*pageNo - 1) * *perPage; i >= 0 && i < total && i < *pageNo * *perPage; ++i) {
    Json entry = ordered[static_cast<std::size_t>(i)];
    entry["myDataYn"] = HostedBy(entry, *asker) ? "Y" : "N";
    list.push_back(std::move(entry));
  }
  // The page count rounds up: 4 rooms at 3 per page give (4 + 3 - 1) / 3 = 2, and no rooms give 0.
  return accounts_.Success({{"totalItemCount", total},
                            {"totalPageCount", (total + *perPage - 1) / *perPage},
                            {"itemCountPage", *perPage},
                            {"pageNo", *pageNo},
                            {"groupRoomList", std::move(list)}});
}

Reply GroupRoomService::Delete(const RecordedRequest& request) {
  const std::optional<int> host = Asker(request);
  if (!host) return accounts_.InvalidToken();
  std::lock_guard lock(mutex_);
  const auto it = std::find_if(rooms_.begin(), rooms_.end(), [&](const Json& room) { return HostedBy(room, *host); });
  if (it == rooms_.end()) return accounts_.Refused(accounts_.InvalidRequestCode(), "the user hosts no room");
  // Erasing from the vector keeps the remaining rooms in their order; the iterator is valid
  // because the lock has been held since the search.
  rooms_.erase(it);
  return accounts_.Success();
}

}  // namespace Plimora::Dev
