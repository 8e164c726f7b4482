#include "apps/devbackend/MeetingRoomService.h"

#include <algorithm>
#include <cstdio>

namespace Plimora::Dev {
namespace {

// "yyyy-MM-dd", as the reservation screen sends its day.
// "2024-05-07", or "2024/05/07" as the answers give it back; kept in the first form.
std::optional<std::string> MeetingDay(const std::string& date) {
  if (date.size() != 10 || date[4] != date[7] || (date[4] != '-' && date[4] != '/')) return std::nullopt;
  for (std::size_t i = 0; i < date.size(); ++i)
    if (i != 4 && i != 7 && (date[i] < '0' || date[i] > '9')) return std::nullopt;
  std::string day = date;
  day[4] = day[7] = '-';
  return day;
}

// The backend answers days with slashes and times with a "T" between date and clock.
std::string AnsweredDay(std::string day) {
  std::replace(day.begin(), day.end(), '-', '/');
  return day;
}

std::string AnsweredTime(std::string time) {
  if (time.size() > 10 && time[10] == ' ') time[10] = 'T';
  return time;
}

}  // namespace

Status MeetingRoomService::Load(const Json& document, const std::string& where) {
  if (!document.is_object()) return Status::Error("not a JSON object", where);
  organizationSeqNo_ = MemberText(document, "organizationSeqNo");
  for (const Json& room : document.value("rooms", Json::array())) {
    if (!room.is_object() || MemberText(room, "meetingRoomSeqNo").empty())
      return Status::Error("every room needs a \"meetingRoomSeqNo\"", where);
    rooms_.push_back(Room{MemberText(room, "floorNo"), MemberText(room, "floorName"), MemberText(room, "moduleNo"),
                          MemberText(room, "moduleName"), MemberText(room, "meetingRoomSeqNo"),
                          MemberText(room, "meetingRoomName"), MemberText(room, "meetingRoomCapacityNo"),
                          MemberText(room, "meetingRoomTvYn")});
  }
  return Status::Ok();
}

std::vector<std::pair<std::string, MeetingRoomService::Answer>> MeetingRoomService::Routes() {
  return {{"MeetingRoom/GetMeetingRoomList", [this](const RecordedRequest& r) { return RoomList(r); }},
          {"MeetingRoom/GetMeetingRoomReservation", [this](const RecordedRequest& r) { return RoomDay(r); }},
          {"MeetingRoom/GetMyMeetingRoomReservation", [this](const RecordedRequest& r) { return MyMonth(r); }},
          {"MeetingRoom/CreateMeetingRoomReservation", [this](const RecordedRequest& r) { return Create(r); }},
          {"MeetingRoom/SetMeetingRoomReservation", [this](const RecordedRequest& r) { return Change(r); }},
          {"MeetingRoom/DeleteMeetingRoomReservation", [this](const RecordedRequest& r) { return Delete(r); }}};
}

std::optional<int> MeetingRoomService::Asker(const RecordedRequest& request) const {
  return tokens_.UserOf(request.BearerToken().value_or(std::string()));
}

const MeetingRoomService::Room* MeetingRoomService::RoomOf(const RecordedRequest& request) const {
  if (request.Field("organizationSeqNo") != organizationSeqNo_) return nullptr;
  const auto room = std::find_if(rooms_.begin(), rooms_.end(), [&](const Room& r) {
    return r.floorNo == request.Field("officeFloorNo") && r.moduleNo == request.Field("officeModuleNo") &&
           r.seqNo == request.Field("meetingRoomSeqNo");
  });
  return room == rooms_.end() ? nullptr : &*room;
}

Json MeetingRoomService::ReservationRecord(const Reservation& r, const Room& room) {
  return Json{{"meetingSeqNo", std::to_string(r.seqNo)}, {"meetingDate", AnsweredDay(r.date)},
              {"meetingName", r.name},                   {"ownUserSeqNo", std::to_string(r.owner)},
              {"meetingStartTime", AnsweredTime(r.start)}, {"meetingEndTime", AnsweredTime(r.end)},
              {"floorNo", room.floorNo},                 {"floorName", room.floorName},
              {"moduleNo", room.moduleNo},               {"moduleName", room.moduleName},
              {"meetingRoomSeqNo", room.seqNo},          {"meetingRoomName", room.name}};
}

// Empty floor and module texts ask for the whole catalogue; each floor-and-module pair is one entry.
Reply MeetingRoomService::RoomList(const RecordedRequest& request) const {
  if (request.Field("organizationSeqNo") != organizationSeqNo_) return Bad("no such organisation");
  const std::string floor = request.Field("officeFloorNo").value_or("");
  const std::string module = request.Field("officeModuleNo").value_or("");
  Json list = Json::array();
  for (const Room& room : rooms_) {
    if ((!floor.empty() && room.floorNo != floor) || (!module.empty() && room.moduleNo != module)) continue;
    const Json entry{{"officeFloorNo", room.floorNo},     {"officeModuleNo", room.moduleNo},
                     {"meetingRoomSeqNo", room.seqNo},   {"meetingRoomName", room.name},
                     {"meetingRoomCapacityNo", room.capacity}, {"meetingRoomTvYn", room.tv}};
    auto pair = std::find_if(list.begin(), list.end(), [&](const Json& p) {
      return p["floorNo"] == room.floorNo && p["floorMeetingRoomList"]["moduleNo"] == room.moduleNo;
    });
    if (pair == list.end()) {
      list.push_back({{"floorNo", room.floorNo},
                      {"floorName", room.floorName},
                      {"floorMeetingRoomList",
                       {{"moduleNo", room.moduleNo}, {"moduleName", room.moduleName}, {"moduleMeetingRoomList", Json::array()}}}});
      pair = list.end() - 1;
    }
    (*pair)["floorMeetingRoomList"]["moduleMeetingRoomList"].push_back(entry);
  }
  return accounts_.Success({{"meetingRoomList", std::move(list)}});
}

Reply MeetingRoomService::RoomDay(const RecordedRequest& request) const {
  const Room* room = RoomOf(request);
  if (!room) return Bad("no such meeting room");
  const std::optional<std::string> date = MeetingDay(request.Field("meetingDate").value_or(""));
  if (!date) return Bad("meetingDate is yyyy-MM-dd");
  std::lock_guard lock(mutex_);
  Json list = Json::array();
  for (const Reservation& r : reservations_)
    if (r.roomSeqNo == room->seqNo && r.date == *date)
      list.push_back({{"meetingName", r.name},
                      {"ownUserSeqNo", std::to_string(r.owner)},
                      {"meetingStartTime", AnsweredTime(r.start)},
                      {"meetingEndTime", AnsweredTime(r.end)}});
  const std::size_t count = list.size();
  return accounts_.Success({{"meetingRoomStatus", Json::array({{{"floorNo", room->floorNo},
                                                                 {"floorName", room->floorName},
                                                                 {"moduleNo", room->moduleNo},
                                                                 {"moduleName", room->moduleName},
                                                                 {"meetingRoomSeqNo", room->seqNo},
                                                                 {"meetingRoomName", room->name},
                                                                 {"meetingDate", AnsweredDay(*date)},
                                                                 {"meetingRoomReservationCount", std::to_string(count)},
                                                                 {"meetingRoomReservationList", std::move(list)}}})}});
}

Reply MeetingRoomService::MyMonth(const RecordedRequest& request) const {
  const std::optional<int> asker = Asker(request);
  if (!asker) return accounts_.InvalidToken();
  if (request.IntField("userSeqNo") != asker) return Bad("userSeqNo must be the signed-in user");
  if (request.Field("organizationSeqNo") != organizationSeqNo_) return Bad("no such organisation");
  const std::optional<int> year = request.IntField("meetingYear");
  const std::optional<int> month = request.IntField("meetingMonth");
  if (!year || !month || *month < 1 || *month > 12) return Bad("meetingYear and meetingMonth name a month");
  char prefix[16];
  std::snprintf(prefix, sizeof prefix, "%04d-%02d-", *year, *month);
  std::lock_guard lock(mutex_);
  Json list = Json::array();
  for (const Reservation& r : reservations_) {
    if (r.owner != *asker || !r.date.starts_with(prefix)) continue;
    const auto room = std::find_if(rooms_.begin(), rooms_.end(), [&](const Room& m) { return m.seqNo == r.roomSeqNo; });
    if (room != rooms_.end()) list.push_back(ReservationRecord(r, *room));
  }
  const std::size_t count = list.size();
  return accounts_.Success({{"organizationSeqNo", organizationSeqNo_},
                            {"userSeqNo", std::to_string(*asker)},
                            {"meetingYear", std::to_string(*year)},
                            {"meetingMonth", std::to_string(*month)},
                            {"meetingCount", std::to_string(count)},
                            {"meetingRoomReservationList", std::move(list)}});
}

// Times are compared as the texts the screen sends ("HH:mm"), which order as the times do.
Reply MeetingRoomService::Create(const RecordedRequest& request) {
  const std::optional<int> asker = Asker(request);
  if (!asker) return accounts_.InvalidToken();
  const Room* room = RoomOf(request);
  if (!room) return Bad("no such meeting room");
  if (request.IntField("ownUserSeqNo") != asker) return Bad("ownUserSeqNo must be the signed-in user");
  const std::optional<std::string> day = MeetingDay(request.Field("meetingDate").value_or(""));
  Reservation wanted{0, room->seqNo, day.value_or(""),
                     request.Field("meetingName").value_or(""), request.Field("meetingStartDatetime").value_or(""),
                     request.Field("meetingEndDatetime").value_or(""), *asker};
  if (!day || wanted.name.empty() || wanted.start.empty() || !(wanted.start < wanted.end))
    return Bad("a reservation needs a day, a name and a start before its end");
  std::lock_guard lock(mutex_);
  const bool taken = std::any_of(reservations_.begin(), reservations_.end(), [&](const Reservation& r) {
    return r.roomSeqNo == wanted.roomSeqNo && r.date == wanted.date && r.start < wanted.end && wanted.start < r.end;
  });
  if (taken) return accounts_.Refused(kAlreadyBookedCode, "the room is booked then");
  wanted.seqNo = nextSeqNo_++;
  reservations_.push_back(std::move(wanted));
  return accounts_.Success();
}

MeetingRoomService::Reservation* MeetingRoomService::OwnReservationLocked(const RecordedRequest& request,
                                                                          Reply& refusal) {
  const std::optional<int> asker = Asker(request);
  const Room* room = RoomOf(request);
  const std::optional<int> seqNo = request.IntField("meetingSeqNo");
  const auto it = std::find_if(reservations_.begin(), reservations_.end(), [&](const Reservation& r) {
    return room && r.seqNo == seqNo && r.roomSeqNo == room->seqNo;
  });
  if (!asker) {
    refusal = accounts_.InvalidToken();
  } else if (it == reservations_.end() || it->owner != *asker) {
    refusal = Bad("no such reservation of the asker");
  } else {
    return &*it;
  }
  return nullptr;
}

Reply MeetingRoomService::Change(const RecordedRequest& request) {
  std::lock_guard lock(mutex_);
  Reply refusal;
  Reservation* own = OwnReservationLocked(request, refusal);
  if (!own) return refusal;
  const std::optional<std::string> date = MeetingDay(request.Field("meetingDate").value_or(""));
  const std::string name = request.Field("meetingName").value_or("");
  if (!date || name.empty()) return Bad("a reservation needs a day and a name");
  own->date = *date;
  own->name = name;
  return accounts_.Success();
}

Reply MeetingRoomService::Delete(const RecordedRequest& request) {
  std::lock_guard lock(mutex_);
  Reply refusal;
  Reservation* own = OwnReservationLocked(request, refusal);
  if (!own) return refusal;
  reservations_.erase(reservations_.begin() + (own - reservations_.data()));
  return accounts_.Success();
}

}  // namespace Plimora::Dev
