// MeetingRoomService: the campus's meeting rooms (the profile's optional meetingrooms.json) and
// their reservations, kept in memory ("MeetingRoom/..."). A reservation that overlaps another of
// its room and day is refused with kAlreadyBookedCode; only its owner changes or deletes one.
// Owned by the Profile; any thread.
#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "apps/devbackend/AccountService.h"
#include "apps/devbackend/JsonFile.h"
#include "apps/devbackend/RecordedRequest.h"
#include "apps/devbackend/Reply.h"
#include "apps/devbackend/TokenBook.h"

namespace Plimora::Dev {

class MeetingRoomService {
public:
  using Answer = std::function<Reply(const RecordedRequest&)>;
  static constexpr int kAlreadyBookedCode = 13002;

  MeetingRoomService(const AccountService& accounts, const TokenBook& tokens) : accounts_(accounts), tokens_(tokens) {}

  // {"organizationSeqNo", "rooms": [{"floorNo", "floorName", "moduleNo", "moduleName", "meetingRoomSeqNo",
  //  "meetingRoomName", "meetingRoomCapacityNo", "meetingRoomTvYn"}]}
  Status Load(const Json& document, const std::string& where);
  std::vector<std::pair<std::string, Answer>> Routes();

private:
  struct Room {
    std::string floorNo, floorName, moduleNo, moduleName, seqNo, name, capacity, tv;
  };
  struct Reservation {
    int seqNo = 0;
    std::string roomSeqNo, date, name, start, end;
    int owner = 0;
  };

  Reply RoomList(const RecordedRequest& request) const;
  Reply RoomDay(const RecordedRequest& request) const;
  Reply MyMonth(const RecordedRequest& request) const;
  Reply Create(const RecordedRequest& request);
  Reply Change(const RecordedRequest& request);
  Reply Delete(const RecordedRequest& request);

  std::optional<int> Asker(const RecordedRequest& request) const;
  Reply Bad(std::string message) const { return accounts_.Refused(accounts_.InvalidRequestCode(), std::move(message)); }
  // The room a request names by organisation, floor, module and number; none otherwise.
  const Room* RoomOf(const RecordedRequest& request) const;
  // The asker's own reservation the request names, or none with *refusal set.
  Reservation* OwnReservationLocked(const RecordedRequest& request, Reply& refusal);
  static Json ReservationRecord(const Reservation& r, const Room& room);

  const AccountService& accounts_;
  const TokenBook& tokens_;
  std::string organizationSeqNo_;
  std::vector<Room> rooms_;
  mutable std::mutex mutex_;
  std::vector<Reservation> reservations_;
  int nextSeqNo_ = 1;
};

}  // namespace Plimora::Dev
