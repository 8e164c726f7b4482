/*
 * Keeps the missions that teachers or other users define for a town, and each participant's
 * progress on them within a class. Missions are found by town and number, and only their owner
 * renames, removes or flags them. Members and progress are kept per pair of class and town;
 * MyMissions and SetStatus enrol the caller there, and Participants ranks those enrolled. Handlers
 * check the token first and hold mutex_ while they use the shared lists.
 */
#include "apps/devbackend/ClassMissionService.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace Plimora::Dev {
namespace {

// Requests carry these status codes and replies return them as text. SetStatus accepts no others,
// and the ranking and the mission time depend on kComplete.
constexpr int kNotStarted = 8701;
constexpr int kInProgress = 8702;
constexpr int kComplete = 8703;

const char* ClassMissionStatusName(int status) {
  switch (status) {
    case kInProgress: return "미션중";
    case kComplete: return "미션완료";
    default: return "미션시작전";
  }
}

// "hh:mm:ss.fffffff", as the backend writes a span.
std::string ClassMissionSpanText(std::chrono::system_clock::duration span) {
  using namespace std::chrono;
  // A tick is 100 nanoseconds, ten to the microsecond, which gives the seven decimals. 3725.5
  // seconds are 37,255,000,000 ticks: 3725 whole seconds and 5,000,000 left over, written
  // "01:02:05.5000000". Hours are not folded into days, so 25 hours read "25:00:00.0000000".
  const long long ticks = static_cast<long long>(duration_cast<microseconds>(span).count()) * 10;
  const long long seconds = ticks / 10'000'000;
  char text[48];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld.%07lld", seconds / 3600, seconds / 60 % 60, seconds % 60,
                ticks % 10'000'000);
  return text;
}

std::string ClassMissionTimeText(std::chrono::system_clock::time_point at) {
  // A default time point stands for "not happened yet" and is written as empty text, not as 1970.
  if (at == std::chrono::system_clock::time_point{}) return "";
  const std::time_t t = std::chrono::system_clock::to_time_t(at);
  std::tm parts{};
  // The time is UTC, though the text carries no zone mark. gmtime_r fills the caller's own struct,
  // so threads share no buffer.
  gmtime_r(&t, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &parts);
  return text;
}

}  // namespace

std::vector<std::pair<std::string, ClassMissionService::Answer>> ClassMissionService::Routes() {
  using Handler = Reply (ClassMissionService::*)(const RecordedRequest&);
  // The table holds the non-const handlers. A pointer to a const member function does not convert
  // to Handler, so Definitions and Participants are added separately below. MyMissions belongs
  // here because it enrols its caller.
  const std::pair<const char*, Handler> writes[] = {
      {"ClassRoom/CreateEducationMission", &ClassMissionService::Create},
      {"ClassRoom/SetEducationMission", &ClassMissionService::Rename},
      {"ClassRoom/RemoveEducationMission", &ClassMissionService::Remove},
      {"ClassRoom/SetEducationMissionEndPoint", &ClassMissionService::EndPoint},
      {"ClassRoom/GetMyClassMissionList", &ClassMissionService::MyMissions},
      {"ClassRoom/SetMyClassMissionStatus", &ClassMissionService::SetStatus},
  };
  std::vector<std::pair<std::string, Answer>> routes;
  // The lambda copies the member pointer, so it does not depend on the local table. It also keeps
  // this, so the service must outlive its routes.
  for (const auto& [path, handler] : writes)
    routes.emplace_back(path, [this, handler](const RecordedRequest& r) { return (this->*handler)(r); });
  routes.emplace_back("ClassRoom/GetEducationMission", [this](const RecordedRequest& r) { return Definitions(r); });
  routes.emplace_back("ClassRoom/GetClassMissionList", [this](const RecordedRequest& r) { return Participants(r); });
  return routes;
}

std::string ClassMissionService::Stamp() const { return ClassMissionTimeText(now_()); }

// The caller must hold mutex_ and use the returned pointer only while holding it, since adding or
// erasing missions can invalidate it. Null means no mission has both this town and this number.
// Handlers pass 0 for a missing town, which matches nothing because Create refuses towns below 1.
ClassMissionService::Mission* ClassMissionService::FindLocked(int town, int seqNo) {
  auto it = std::ranges::find_if(missions_, [&](const Mission& m) { return m.town == town && m.seqNo == seqNo; });
  return it == missions_.end() ? nullptr : &*it;
}

// Call with mutex_ held. userSeqNo is the owner here; MyMissions overwrites it with the asker.
Json ClassMissionService::MissionJsonLocked(const Mission& m) const {
  return {{"userSeqNo", m.owner},
          {"educationTownSeqNo", m.town},
          {"educationMissionSeqNo", m.seqNo},
          {"educationMissionName", m.name},
          {"educationMissionDescriptionContent", m.description},
          {"educationMissionEndPointYn", m.endPoint ? "Y" : "N"},
          {"registrationDatetime", m.registered},
          {"registrationUserSeqNo", m.owner},
          {"lastUpdateDatetime", m.registered},
          {"lastUpdateUserSeqNo", m.owner}};
}

Reply ClassMissionService::Create(const RecordedRequest& request) {
  auto user = tokens_.UserOf(request.BearerToken().value_or(std::string()));
  if (!user) return accounts_.InvalidToken();
  const std::optional<int> town = request.IntField("educationTownSeqNo");
  const std::string name = request.Field("educationMissionName").value_or("");
  // The fields are checked before the lock, so a refused request takes no number.
  if (!town || *town < 1 || name.empty())
    return accounts_.Refused(accounts_.InvalidRequestCode(), "educationTownSeqNo and educationMissionName are required");
  std::lock_guard lock(mutex_);
  // Numbers run across all towns, not per town. The end point flag starts off and is changed
  // through EndPoint. The description arrives as educationMissionDescription but is answered as
  // educationMissionDescriptionContent.
  Mission mission{nextSeqNo_++, *town, *user, name, request.Field("educationMissionDescription").value_or(""), false,
                  Stamp()};
  missions_.push_back(mission);
  return accounts_.SuccessBeside({{"educationMissionSeqNo", mission.seqNo}});
}

Reply ClassMissionService::Rename(const RecordedRequest& request) {
  auto user = tokens_.UserOf(request.BearerToken().value_or(std::string()));
  if (!user) return accounts_.InvalidToken();
  std::lock_guard lock(mutex_);
  Mission* mission = FindLocked(request.IntField("educationTownSeqNo").value_or(0),
                                request.IntField("educationMissionSeqNo").value_or(0));
  if (!mission) return accounts_.Refused(accounts_.InvalidRequestCode(), "no such mission");
  // The lookup comes first because the owner is known only from the mission found.
  if (mission->owner != *user) return accounts_.Refused(accounts_.InvalidRequestCode(), "not your mission");
  // Name and description are replaced together; one left out of the request becomes empty rather
  // than keeping its old text.
  mission->name = request.Field("educationMissionName").value_or("");
  mission->description = request.Field("educationMissionDescription").value_or("");
  return accounts_.Success();
}

Reply ClassMissionService::Remove(const RecordedRequest& request) {
  auto user = tokens_.UserOf(request.BearerToken().value_or(std::string()));
  if (!user) return accounts_.InvalidToken();
  std::lock_guard lock(mutex_);
  const int town = request.IntField("educationTownSeqNo").value_or(0);
  const int seqNo = request.IntField("educationMissionSeqNo").value_or(0);
  const Mission* mission = FindLocked(town, seqNo);
  if (!mission) return accounts_.Refused(accounts_.InvalidRequestCode(), "no such mission");
  if (mission->owner != *user) return accounts_.Refused(accounts_.InvalidRequestCode(), "not your mission");
  // This ends the life of what mission points to, so the owner check has to come before it.
  // Entries in progress_ stay, but a mission created later takes the next number and does not pick
  // them up.
  std::erase_if(missions_, [&](const Mission& m) { return m.town == town && m.seqNo == seqNo; });
  return accounts_.Success();
}

Reply ClassMissionService::EndPoint(const RecordedRequest& request) {
  auto user = tokens_.UserOf(request.BearerToken().value_or(std::string()));
  if (!user) return accounts_.InvalidToken();
  const std::string flag = request.Field("endPointYn").value_or("");
  // Just the exact letters pass; a missing field is empty and is refused too.
  if (flag != "Y" && flag != "N") return accounts_.Refused(accounts_.InvalidRequestCode(), "endPointYn is Y or N");
  std::lock_guard lock(mutex_);
  Mission* mission = FindLocked(request.IntField("educationTownSeqNo").value_or(0),
                                request.IntField("educationMissionSeqNo").value_or(0));
  if (!mission) return accounts_.Refused(accounts_.InvalidRequestCode(), "no such mission");
  if (mission->owner != *user) return accounts_.Refused(accounts_.InvalidRequestCode(), "not your mission");
  mission->endPoint = flag == "Y";
  return accounts_.SuccessBeside(
      {{"educationTownSeqNo", mission->town}, {"educationMissionSeqNo", mission->seqNo}, {"endPointYn", flag}});
}

Reply ClassMissionService::Definitions(const RecordedRequest& request) const {
  auto user = tokens_.UserOf(request.BearerToken().value_or(std::string()));
  if (!user) return accounts_.InvalidToken();
  const int town = request.IntField("educationTownSeqNo").value_or(0);
  std::lock_guard lock(mutex_);
  Json list = Json::array();
  // Any signed-in user may read a town's missions, whoever owns them. A missing town is 0 and
  // lists nothing.
  for (const Mission& m : missions_)
    if (m.town == town) list.push_back(MissionJsonLocked(m));
  return accounts_.SuccessBeside(
      {{"educationTownSeqNo", town}, {"totalItemCount", list.size()}, {"educationMissionList", list}});
}

Reply ClassMissionService::MyMissions(const RecordedRequest& request) {
  auto user = tokens_.UserOf(request.BearerToken().value_or(std::string()));
  if (!user) return accounts_.InvalidToken();
  const std::optional<int> classSeqNo = request.IntField("classSeqNo");
  const int town = request.IntField("educationTownSeqNo").value_or(0);
  // A missing class is refused here, before the enrolment below could record the user under a
  // made-up key.
  if (!classSeqNo) return accounts_.Refused(accounts_.InvalidRequestCode(), "classSeqNo is required");
  std::lock_guard lock(mutex_);
  const ClassKey key{*classSeqNo, town};
  std::vector<int>& members = members_[key];
  // Asking for the list is what joins the class. A user is added once, at the end, so the order in
  // members is the order of joining that Participants falls back on.
  if (std::ranges::find(members, *user) == members.end()) members.push_back(*user);
  Json list = Json::array();
  for (const Mission& m : missions_) {
    if (m.town != town) continue;
    // The lookup creates a default entry at each level it does not find, so a user who has not
    // started still gets a status. What is kept is a copy, used just for this reply.
    const Progress progress = progress_[key][m.seqNo][*user];
    Json entry = MissionJsonLocked(m);
    entry["userSeqNo"] = *user;
    entry["educationMissionStatusCode"] = std::to_string(progress.status);
    entry["educationMissionStatusCodeName"] = ClassMissionStatusName(progress.status);
    entry["educationMissionStartDatetime"] = ClassMissionTimeText(progress.started);
    entry["educationMissionEndDatetime"] = ClassMissionTimeText(progress.ended);
    list.push_back(std::move(entry));
  }
  return accounts_.Success({{"educationTownSeqNo", town}, {"totalItemCount", list.size()}, {"educationMissionList", list}});
}

Reply ClassMissionService::SetStatus(const RecordedRequest& request) {
  auto user = tokens_.UserOf(request.BearerToken().value_or(std::string()));
  if (!user) return accounts_.InvalidToken();
  const int status = request.IntField("educationMissionStatusCode").value_or(0);
  if (status != kNotStarted && status != kInProgress && status != kComplete)
    return accounts_.Refused(accounts_.InvalidRequestCode(), "educationMissionStatusCode is 8701, 8702 or 8703");
  const ClassKey key{request.IntField("classSeqNo").value_or(0), request.IntField("educationTownSeqNo").value_or(0)};
  std::lock_guard lock(mutex_);
  // The mission must exist before the user is enrolled or progress is stored, so a refused request
  // leaves no trace in either map.
  if (!FindLocked(key.second, request.IntField("educationMissionSeqNo").value_or(0)))
    return accounts_.Refused(accounts_.InvalidRequestCode(), "no such mission");
  std::vector<int>& members = members_[key];
  if (std::ranges::find(members, *user) == members.end()) members.push_back(*user);
  // Reading the number without a check relies on the refusal above: a missing one was looked up as
  // 0, and no mission may carry that number.
  Progress& progress = progress_[key][*request.IntField("educationMissionSeqNo")][*user];
  progress.status = status;
  // Entering progress again restarts the clock. Completing sets just the end, so a start at
  // 10:00:00 and completion at 10:05:00 later give "00:05:00.0000000". Going back to not started
  // leaves both times as they were.
  if (status == kInProgress) progress.started = now_();
  if (status == kComplete) progress.ended = now_();
  return accounts_.Success();
}

// Completed participants first, fastest first; the others in the order they joined.
Reply ClassMissionService::Participants(const RecordedRequest& request) const {
  auto user = tokens_.UserOf(request.BearerToken().value_or(std::string()));
  if (!user) return accounts_.InvalidToken();
  const ClassKey key{request.IntField("classSeqNo").value_or(0), request.IntField("educationTownSeqNo").value_or(0)};
  const int missionSeqNo = request.IntField("educationMissionSeqNo").value_or(0);
  std::lock_guard lock(mutex_);
  // Progress is copied into the row so that sorting moves rows about and leaves the stored maps
  // alone.
  struct Row {
    int user;
    Progress progress;
  };
  std::vector<Row> rows;
  // The method is const, so it searches with find, where operator[] would add entries. A class
  // nobody has joined gives an empty list.
  if (auto members = members_.find(key); members != members_.end()) {
    const auto perClass = progress_.find(key);
    for (int member : members->second) {
      // A member without an entry for this mission, say one who joined before it was created,
      // keeps this default and is still listed.
      Progress progress;
      if (perClass != progress_.end())
        if (auto perMission = perClass->second.find(missionSeqNo); perMission != perClass->second.end())
          if (auto found = perMission->second.find(member); found != perMission->second.end()) progress = found->second;
      rows.push_back({member, progress});
    }
  }
  // Stable sorting is what keeps the joining order among those not done, for whom the comparison
  // is false both ways. If A took 90 seconds, B is in progress, C took 60 seconds and D has not
  // started, the result is C, A, B, D.
  std::ranges::stable_sort(rows, [](const Row& a, const Row& b) {
    const bool aDone = a.progress.status == kComplete, bDone = b.progress.status == kComplete;
    if (aDone != bDone) return aDone;
    return aDone && a.progress.ended - a.progress.started < b.progress.ended - b.progress.started;
  });
  Json list = Json::array();
  for (const Row& row : rows) {
    // A user without public information still gets a row, with empty name and picture. This call
    // runs while mutex_ is held.
    const Json info = accounts_.PublicInformation(row.user).value_or(Json::object());
    const bool done = row.progress.status == kComplete;
    // The time is filled in for completed missions alone, since a user who restarted may still
    // have the end of an earlier run.
    list.push_back({{"completeUserSeqNo", row.user},
                    {"profileImageFilePath", info.value("profileImageFilePath", std::string())},
                    {"userName", info.value("nickname", std::string())},
                    {"missionTime", done ? ClassMissionSpanText(row.progress.ended - row.progress.started) : ""},
                    {"educationMissionStatusCode", std::to_string(row.progress.status)}});
  }
  return accounts_.SuccessBeside({{"classMissionUserList", list}});
}

}  // namespace Plimora::Dev
