/*
 * Keeps one media room per user in rooms_ and validates reports about media. Create puts in an
 * empty room, Set replaces its content and Get reads it, so Create has to come before the other
 * two can succeed. All four handlers need a valid token, but only Create and Set insist that the
 * room belongs to its bearer. Rooms are JSON objects in the shape that Get sends.
 */
#include "apps/devbackend/MediaRoomService.h"

#include <string>

namespace Plimora::Dev {
namespace {

constexpr const char* kSlots[] = {"media1AssetSeqNo", "media2AssetSeqNo", "media3AssetSeqNo",
                                  "media4AssetSeqNo", "media5AssetSeqNo", "media6AssetSeqNo"};

// Has the same keys in the same order as the object built in Set, so Get answers alike for new and
// written rooms.
Json EmptyMediaRoom() {
  Json room = Json::object();
  for (const char* slot : kSlots) room[slot] = 0;
  room["mediaTextContent"] = "";
  return room;
}

}  // namespace

std::optional<int> MediaRoomService::Asker(const RecordedRequest& request) const {
  return tokens_.UserOf(request.BearerToken().value_or(std::string()));
}

Reply MediaRoomService::Create(const RecordedRequest& request) {
  const std::optional<int> owner = Asker(request);
  if (!owner) return accounts_.InvalidToken();
  // Compares two optionals: a missing userSeqNo is empty, differs from the owner and is refused as
  // well.
  if (request.IntField("userSeqNo") != owner)
    return accounts_.Refused(accounts_.InvalidRequestCode(), "a room is made by its owner");
  std::lock_guard lock(mutex_);
  // Does nothing when the room exists, so a repeated request succeeds without wiping the content.
  rooms_.try_emplace(*owner, EmptyMediaRoom());
  return accounts_.Success();
}

Reply MediaRoomService::Get(const RecordedRequest& request) const {
  // The token only proves a signed-in user; the room is chosen by userSeqNo and may be someone
  // else's.
  if (!Asker(request)) return accounts_.InvalidToken();
  const std::optional<int> owner = request.IntField("userSeqNo");
  if (!owner) return accounts_.Refused(accounts_.InvalidRequestCode(), "userSeqNo is missing");
  std::lock_guard lock(mutex_);
  const auto room = rooms_.find(*owner);
  if (room == rooms_.end()) return accounts_.Refused(kNoRoomCode, "no media room");
  return accounts_.Success(room->second);
}

Reply MediaRoomService::Set(const RecordedRequest& request) {
  const std::optional<int> owner = Asker(request);
  if (!owner) return accounts_.InvalidToken();
  if (request.IntField("userSeqNo") != owner)
    return accounts_.Refused(accounts_.InvalidRequestCode(), "a room is written by its owner");
  // Built completely before the lock, so a refused slot leaves the stored room untouched.
  Json room = Json::object();
  for (const char* slot : kSlots) {
    const std::optional<int> asset = request.IntField(slot);
    // All six slots must be sent each time. 0 is accepted, being the value of an empty room; a
    // negative number gets the same refusal as a missing one.
    if (!asset || *asset < 0) return accounts_.Refused(accounts_.InvalidRequestCode(), std::string(slot) + " is missing");
    room[slot] = *asset;
  }
  const std::string text = request.Field("mediaTextContent").value_or("");
  if (text.size() > kMaxTextBytes) return accounts_.Refused(accounts_.InvalidRequestCode(), "mediaTextContent is too long");
  room["mediaTextContent"] = text;
  std::lock_guard lock(mutex_);
  // Checked under the same lock as the write. Without it, operator[] below would create a room
  // that Create never made.
  if (!rooms_.count(*owner)) return accounts_.Refused(kNoRoomCode, "no media room");
  rooms_[*owner] = std::move(room);
  return accounts_.Success();
}

// Only checks the fields and answers; it stores nothing and so takes no lock.
Reply MediaRoomService::Report(const RecordedRequest& request) {
  if (!Asker(request)) return accounts_.InvalidToken();
  const std::optional<int> asset = request.IntField("mediaAssetSeqNo");
  const std::optional<int> owner = request.IntField("ownerUserSeqNo");
  const std::optional<int> code = request.IntField("reportTypeCode");
  // Both ends of the range are accepted: 4801 and 4804 pass, 4800 and 4805 do not.
  if (!asset || !owner || !code || *code < 4801 || *code > 4804)
    return accounts_.Refused(accounts_.InvalidRequestCode(), "mediaAssetSeqNo, ownerUserSeqNo and a report code are required");
  return accounts_.Success();
}

}  // namespace Plimora::Dev
