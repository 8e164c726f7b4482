// The seat changes of the organisation service: a request to the colleague at a desk, its answer,
// and the requests pending for the asker.
#include <algorithm>

#include "apps/devbackend/OrganizationService.h"

namespace Plimora::Dev {

// The caller holds mutex_, and the pointer is good only as long as it does. A seat matches when
// floor, module and number are all equal as text; nullptr means the desk is free.
const OrganizationService::Employee* OrganizationService::BySeatLocked(const Seat& seat) const {
  for (const auto& [user, e] : employees_)
    if (e.seat == seat) return &e;
  return nullptr;
}

// Seats are read from the employees at the moment of asking, as the request stores only the two
// user numbers. at() relies on RemoveUserOrg having dropped the requests of anyone who left.
Json OrganizationService::SeatChangeRecord(const SeatRequest& r) const {
  const Employee& sender = employees_.at(r.sender);
  const Employee& target = employees_.at(r.target);
  return Json{{"senderUserSeqNo", std::to_string(sender.userSeqNo)},
              {"senderEmployeeSeqNo", std::to_string(sender.employeeSeqNo)},
              {"currentOfficeFloorNo", sender.seat.floor},
              {"currentOfficeModuleNo", sender.seat.module},
              {"currentOfficeSeatNo", sender.seat.seat},
              {"targetUserOfficeFloorNo", target.seat.floor},
              {"targetUserOfficeModuleNo", target.seat.module},
              {"targetUserOfficeSeatNo", target.seat.seat},
              {"changeStatusCode", "0"}};
}

// An empty desk is taken at once; an occupied one waits for its employee's answer.
Reply OrganizationService::RequestSeatChange(const RecordedRequest& request) {
  const std::optional<int> asker = Asker(request);
  if (!asker) return accounts_.InvalidToken();
  const Seat wanted{request.Field("targetOfficeFloorNo").value_or(""), request.Field("targetOfficeModuleNo").value_or(""),
                    request.Field("targetOfficeSeatNo").value_or("")};
  // An employee without a desk has three empty texts as seat, so an empty target could otherwise
  // match such a person as occupant.
  if (wanted.floor.empty() || wanted.module.empty() || wanted.seat.empty()) return Bad("the target seat is incomplete");
  std::lock_guard lock(mutex_);
  const auto me = employees_.find(*asker);
  if (me == employees_.end()) return Bad("not an employee");
  // Without this the asker would be found as occupant and end up sending a request to themselves.
  if (me->second.seat == wanted) return Bad("that is the asker's own seat");
  // Either role counts. While 1 waits for an answer from 2, neither can start another change, and
  // a third employee asking for the desk of one of them gets 12201.
  const auto involved = [&](int user) {
    return std::any_of(seatRequests_.begin(), seatRequests_.end(),
                       [&](const SeatRequest& r) { return r.sender == user || r.target == user; });
  };
  const Employee* occupant = BySeatLocked(wanted);
  // Tested before the free desk is handed out: an accepted request swaps the seats held at that
  // time, so nobody may move while one is pending.
  if (involved(*asker) || (occupant && involved(occupant->userSeqNo)))
    return accounts_.Refused(kSeatChangePendingCode, "a seat change is pending");
  if (!occupant) {
    me->second.seat = wanted;
    return accounts_.Success();
  }
  // The occupant is looked up again because BySeatLocked returns a pointer to const and a swap has
  // to change the employee.
  if (!accounts_.PublicInformation(occupant->userSeqNo)) return NotJoinedLocked(me->second, employees_.at(occupant->userSeqNo));
  seatRequests_.push_back(SeatRequest{*asker, occupant->userSeqNo});
  return accounts_.Success();
}

// Nobody can answer for a colleague without an account: the asker is told so once, and the request
// made again after that swaps the seats.
Reply OrganizationService::NotJoinedLocked(Employee& asker, Employee& colleague) {
  // The notice is tied to the asker and the desk, so asking for a different desk starts with a new
  // refusal.
  const NotJoinedNotice notice{asker.userSeqNo, colleague.seat};
  const auto told = std::find(notJoinedNotices_.begin(), notJoinedNotices_.end(), notice);
  if (told == notJoinedNotices_.end()) {
    notJoinedNotices_.push_back(notice);
    return accounts_.Refused(kColleagueNotJoinedCode, "the colleague has not joined yet");
  }
  // The notice is used up by the swap; a later request for that desk is refused once again first.
  notJoinedNotices_.erase(told);
  SwapSeats(asker, colleague);
  return accounts_.Success();
}

// The position moves with the seat, as it belongs to the desk and not to the person.
void OrganizationService::SwapSeats(Employee& a, Employee& b) {
  std::swap(a.seat, b.seat);
  std::swap(a.x, b.x);
  std::swap(a.y, b.y);
  std::swap(a.z, b.z);
}

// Here the signed-in user is the one who was asked, and "userSeqNo" names the colleague who sent
// the request.
Reply OrganizationService::AnswerSeatChange(const RecordedRequest& request) {
  const std::optional<int> asker = Asker(request);
  if (!asker) return accounts_.InvalidToken();
  const std::string answer = request.Field("acceptYn").value_or("");
  if (answer != "Y" && answer != "N") return Bad("acceptYn is Y or N");
  const std::optional<int> sender = request.IntField("userSeqNo");
  std::lock_guard lock(mutex_);
  // sender is an optional: if the field is missing it equals no number, and the search finds
  // nothing.
  const auto pending = std::find_if(seatRequests_.begin(), seatRequests_.end(),
                                    [&](const SeatRequest& r) { return r.sender == sender && r.target == *asker; });
  if (pending == seatRequests_.end()) return Bad("no such seat change request");
  // Y swaps the seats, N leaves them. Both end the request, which is erased last because the swap
  // still reads it.
  if (answer == "Y") {
    SwapSeats(employees_.at(pending->sender), employees_.at(pending->target));
  }
  seatRequests_.erase(pending);
  return accounts_.Success();
}

Reply OrganizationService::PendingSeatChange(const RecordedRequest& request) const {
  const std::optional<int> asker = Asker(request);
  if (!asker) return accounts_.InvalidToken();
  if (request.IntField("userSeqNo") != asker) return Bad("userSeqNo must be the signed-in user");
  std::lock_guard lock(mutex_);
  Json result{{"userSeqNo", std::to_string(*asker)}};
  // RequestSeatChange admits an employee to one request at a time, so at most one of the two keys
  // is set, and neither when nothing is pending.
  for (const SeatRequest& r : seatRequests_) {
    if (r.sender == *asker) result["sendSeatChange"] = SeatChangeRecord(r);
    if (r.target == *asker) result["receiveSeatChange"] = SeatChangeRecord(r);
  }
  return accounts_.Success(std::move(result));
}

}  // namespace Plimora::Dev
