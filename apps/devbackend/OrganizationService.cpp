/*
 * Answers the organisation requests from data held in memory: who works here, in which team, at
 * which desk and with what status. Load fills the organisation and its teams without taking
 * mutex_, so it has to finish before the routes are served. Routes binds request paths to member
 * functions; a typical handler checks the fields, locks mutex_, reads or changes employees_ or
 * teams_ and wraps the outcome in a reply from accounts_. The shared JSON pieces come from the
 * Record functions, which leave locking to their caller. The mutex is not recursive, so nothing
 * reached under it may call Hire or TeamCodeOf.
 */
#include "apps/devbackend/OrganizationService.h"

#include <algorithm>

namespace Plimora::Dev {
namespace {

// Compares character by character, so upper and lower case differ; an empty part is found in any
// text.
bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The work statuses an employee may hold, with the names the server shows for them.
constexpr std::pair<const char*, const char*> kWorkStatuses[] = {
    {"3501", "근무 중"}, {"3502", "재택 중"}, {"3503", "회의 중"}, {"3504", "휴가 중"},
    {"3505", "오전 반차"}, {"3506", "오후 반차"}, {"3507", "출장 중"}, {"3508", "오프라인"},
};

// Doubles as the check for a known code: Hire and UpdateUserOrgInformation refuse when nothing
// comes back. "3506" gives "오후 반차", "3509" gives nullopt.
std::optional<std::string> WorkStatusName(const std::string& code) {
  for (const auto& [known, name] : kWorkStatuses)
    if (code == known) return name;
  return std::nullopt;
}

// The names and scenes of a seat's floor and module, and where on the floor it stands ("0" where
// the seat has no location: the map then places it at its module).
void AddSeatPlace(Json& seat, const std::string& floor, const std::string& module, const std::string& x,
                  const std::string& y, const std::string& z) {
  // Floor "900" has a name and a scene of its own; the others are built from the number, so "3"
  // gives "3층" and "NQ_R&D_3F". An empty floor leaves both texts empty.
  const bool centre = floor == "900";
  seat["officeFloorName"] = floor.empty() ? "" : centre ? "비즈니스 센터" : floor + "층";
  seat["officeFloorSceneName"] = floor.empty() ? "" : centre ? "NQ_R&D_BusinessCenter" : "NQ_R&D_" + floor + "F";
  seat["officeModuleName"] = module.empty() ? "" : module + "모듈";
  // Only an empty coordinate is replaced; one that is set goes out as the text it came in.
  seat["officeFloorLocationX"] = x.empty() ? "0" : x;
  seat["officeFloorLocationY"] = y.empty() ? "0" : y;
  seat["officeFloorLocationZ"] = z.empty() ? "0" : z;
}

}  // namespace

// Stops at the first bad entry and hands "where" on in the error. Absent "teams" or "employees"
// count as empty lists. The lock is not held here, because Hire takes it for each employee.
Status OrganizationService::Load(const Json& document, const std::string& where) {
  if (!document.is_object()) return Status::Error("not a JSON object", where);
  // This replaces the default "1" even when the member is missing, so the check below must refuse
  // an empty number: the handlers compare the request's number with it.
  organizationSeqNo_ = MemberText(document, "organizationSeqNo");
  organizationName_ = MemberText(document, "organizationName");
  if (organizationSeqNo_.empty()) return Status::Error("\"organizationSeqNo\" is missing", where);
  for (const Json& team : document.value("teams", Json::array())) {
    // An empty code must not get in: TeamTree starts at parent "", so a team with both code and
    // parent empty would make it call itself without end.
    if (!team.is_object() || MemberText(team, "code").empty()) return Status::Error("every team needs a \"code\"", where);
    teams_.push_back(Team{MemberText(team, "code"), MemberText(team, "name"), MemberText(team, "parent")});
  }
  // Colleagues without an account of the profile: desks that are taken, and names to search for.
  for (const Json& seeded : document.value("employees", Json::array()))
    if (Status s = Hire(seeded, where); !s) return s;
  return Status::Ok();
}

// Builds and checks the whole employee before locking, so a refused entry leaves the map and the
// numbering untouched. A second entry with the same "userSeqNo" replaces the first and draws a new
// employee number.
Status OrganizationService::Hire(const Json& seeded, const std::string& where) {
  // The order of the tests matters: the member is looked at only once it is known to exist, and it
  // is converted to int below only once it is known to be an integer.
  if (!seeded.is_object() || !seeded.contains("userSeqNo") || !seeded["userSeqNo"].is_number_integer())
    return Status::Error("every employee needs an integer \"userSeqNo\"", where);
  Employee e;
  e.userSeqNo = seeded["userSeqNo"];
  e.employeeId = MemberText(seeded, "employeeId");
  e.name = MemberText(seeded, "employeeName");
  e.phoneNo = MemberText(seeded, "employeePhoneNo");
  e.jobTitleCode = MemberText(seeded, "jobTitleCode");
  e.teamCode = MemberText(seeded, "teamCode");
  e.nickname = MemberText(seeded, "nickname");
  e.seat = Seat{MemberText(seeded, "officeFloorNo"), MemberText(seeded, "officeModuleNo"), MemberText(seeded, "officeSeatNo")};
  // These three are assigned only when present, so the defaults of Employee stand otherwise: 3501,
  // Y and 3302. A value that is present but unknown is refused by the checks that follow.
  if (seeded.contains("userWorkStatusCode")) e.workStatusCode = MemberText(seeded, "userWorkStatusCode");
  if (seeded.contains("userInformationOpenYn")) e.openYn = MemberText(seeded, "userInformationOpenYn");
  if (seeded.contains("teamRoleCode")) e.teamRoleCode = MemberText(seeded, "teamRoleCode");
  if (e.teamRoleCode != "3301" && e.teamRoleCode != "3302") return Status::Error("\"teamRoleCode\" is 3301 or 3302", where);
  if (!WorkStatusName(e.workStatusCode)) return Status::Error("unknown \"userWorkStatusCode\"", where);
  if (e.openYn != "Y" && e.openYn != "N") return Status::Error("\"userInformationOpenYn\" is Y or N", where);
  std::lock_guard lock(mutex_);
  // The counter only rises, so the number of a removed or replaced employee is not given out
  // again.
  e.employeeSeqNo = nextEmployeeSeqNo_++;
  employees_[e.userSeqNo] = std::move(e);
  return Status::Ok();
}

// The returned functions hold a plain "this", so the service must outlive them and stay at its
// address.
std::vector<std::pair<std::string, OrganizationService::Answer>> OrganizationService::Routes() {
  using Handler = Reply (OrganizationService::*)(const RecordedRequest&);
  using Reader = Reply (OrganizationService::*)(const RecordedRequest&) const;
  // Two tables are needed because pointers to const and to non-const member functions are
  // different types. A handler that changes state belongs here, one that only reads in the table
  // below.
  const std::pair<const char*, Handler> writes[] = {
      {"Organization/UpdateUserOrgInformation", &OrganizationService::UpdateUserOrgInformation},
      {"Organization/AddUserOrg", &OrganizationService::AddUserOrg},
      {"Organization/RemoveUserOrg", &OrganizationService::RemoveUserOrg},
      {"Organization/UpdateTeam", &OrganizationService::UpdateTeam},
      {"Organization/RequestEmployeeSeatChange", &OrganizationService::RequestSeatChange},
      {"Organization/SetEmployeeSeatAcceptYn", &OrganizationService::AnswerSeatChange},
  };
  const std::pair<const char*, Reader> reads[] = {
      {"Organization/GetOrg", &OrganizationService::Org},
      {"Organization/GetUserOrgInformation", &OrganizationService::UserOrgInformation},
      {"Organization/GetTeamList", &OrganizationService::TeamList},
      {"Organization/GetTeamUserListByPage", &OrganizationService::TeamUserListByPage},
      {"Organization/GetEmployee", &OrganizationService::FindEmployee},
      {"Organization/GetOfficeSeatEmployeeList", &OrganizationService::OfficeSeatEmployeeList},
      {"Organization/GetEmployeeSeatChange", &OrganizationService::PendingSeatChange},
  };
  // Each lambda copies the member pointer out of its table entry, since the tables are gone once
  // this function returns.
  std::vector<std::pair<std::string, Answer>> routes;
  for (const auto& [path, handler] : writes)
    routes.emplace_back(path, [this, handler](const RecordedRequest& r) { return (this->*handler)(r); });
  for (const auto& [path, reader] : reads)
    routes.emplace_back(path, [this, reader](const RecordedRequest& r) { return (this->*reader)(r); });
  return routes;
}

// The signed-in user according to the bearer token; a request without a token is looked up as an
// empty one. Needs no lock, as it touches nothing that mutex_ guards.
std::optional<int> OrganizationService::Asker(const RecordedRequest& request) const {
  return tokens_.UserOf(request.BearerToken().value_or(std::string()));
}

Json OrganizationService::OrganizationRecord() const {
  return Json{{"organizationSeqNo", organizationSeqNo_}, {"organizationName", organizationName_}};
}

// An unknown code is no error here: the record repeats the code with an empty name, as for an
// employee who joined while there were no teams. The caller holds mutex_, because UpdateTeam may
// change the name.
Json OrganizationService::TeamRecord(const std::string& code) const {
  const auto team = std::find_if(teams_.begin(), teams_.end(), [&](const Team& t) { return t.code == code; });
  return Json{{"organizationTeamCode", code}, {"organizationTeamName", team == teams_.end() ? "" : team->name}};
}

Json OrganizationService::MemberTeamRecord(const Employee& e) const {
  Json team = TeamRecord(e.teamCode);
  team["organizationTeamRoleCode"] = e.teamRoleCode;
  return team;
}

// The seat list's user part: who sits there, as the app knows them.
Json OrganizationService::SeatUserRecord(const Employee& e) const {
  // The account's nickname wins; the seeded one serves only colleagues for whom accounts_ knows no
  // public information.
  const Json info = accounts_.PublicInformation(e.userSeqNo).value_or(Json{{"nickname", e.nickname}});
  return Json{{"userSeqNo", std::to_string(e.userSeqNo)},
              {"userNickname", MemberText(info, "nickname")},
              {"userPhoneNo", e.phoneNo.empty() ? "" : cipher_.AesEncrypt(e.phoneNo)},
              {"userProfileImageFilePath", MemberText(info, "profileImageFilePath")}};
}

// Coordinates appear twice with different rules: "officeSeatLocationX" is the stored text,
// possibly empty, while "officeFloorLocationX" from AddSeatPlace turns empty into "0".
Json OrganizationService::SeatRecord(const Employee& e) const {
  Json seat{{"officeFloorNo", e.seat.floor},          {"officeModuleNo", e.seat.module},
            {"officeSeatNo", e.seat.seat},            {"officeSeatLocationX", e.x},
            {"officeSeatLocationY", e.y},             {"officeSeatLocationZ", e.z}};
  AddSeatPlace(seat, e.seat.floor, e.seat.module, e.x, e.y, e.z);
  return seat;
}

Json OrganizationService::EmployeeRecord(const Employee& e) const {
  return Json{{"employeeSeqNo", std::to_string(e.employeeSeqNo)},
              {"employeeId", e.employeeId},
              {"employeeName", e.name},
              {"employeePhoneNo", e.phoneNo},
              {"jobTitleCode", e.jobTitleCode}};
}

// The full record of one employee. The user's data stands both at the top level and nested in
// "userInformation", because different replies are read in different shapes; TeamPageRecord cuts
// it down by key, so a new top-level user field shows up in team pages too unless it is removed
// there. accounts_ and cipher_ are used here while the caller holds mutex_.
Json OrganizationService::UserOrgRecord(const Employee& e) const {
  const Json info = accounts_.PublicInformation(e.userSeqNo).value_or(Json{{"nickname", e.nickname}});
  const std::string statusName = WorkStatusName(e.workStatusCode).value_or("");
  // Phone numbers travel sealed by the field cipher.
  const std::string phone = e.phoneNo.empty() ? "" : cipher_.AesEncrypt(e.phoneNo);
  const Json work{{"userWorkStatusCode", e.workStatusCode},
                  {"userWorkStatusCodeName", statusName},
                  {"userInformationOpenYn", e.openYn}};
  return Json{{"userSeqNo", std::to_string(e.userSeqNo)},
              {"phoneNo", phone},
              {"nickname", MemberText(info, "nickname")},
              {"profileImageFilePath", MemberText(info, "profileImageFilePath")},
              {"workInformation", work},
              {"userInformation",
               {{"userSeqNo", std::to_string(e.userSeqNo)},
                {"userNickname", MemberText(info, "nickname")},
                {"userPhoneNo", phone},
                {"userWorkStatusCode", e.workStatusCode},
                {"userWorkStatusCodeName", statusName},
                {"userInformationOpenYn", e.openYn},
                {"userProfileImageFilePath", MemberText(info, "profileImageFilePath")}}},
              {"organizationInformation", OrganizationRecord()},
              {"employeeInformation", EmployeeRecord(e)},
              {"teamInformation", MemberTeamRecord(e)},
              {"officeSeatInformation", SeatRecord(e)}};
}

// A team page carries the user's data only nested in "userInformation".
Json OrganizationService::TeamPageRecord(const Employee& e) const {
  Json record = UserOrgRecord(e);
  // The phone number is blanked but its key stays; the keys below are removed altogether.
  record["phoneNo"] = "";
  for (const char* key : {"nickname", "profileImageFilePath", "workInformation"}) record.erase(key);
  return record;
}

Reply OrganizationService::Org(const RecordedRequest& request) const {
  // Field yields an optional, so a request without the number compares unequal and is refused as
  // well.
  if (request.Field("organizationSeqNo") != organizationSeqNo_) return Bad("no such organisation");
  return accounts_.Success(OrganizationRecord());
}

// By user number, else by a part of the name or nickname; every employee when all three are empty.
Reply OrganizationService::UserOrgInformation(const RecordedRequest& request) const {
  const std::string name = request.Field("userName").value_or("");
  const std::string nickname = request.Field("userNickname").value_or("");
  const std::string seqNo = request.Field("userSeqNo").value_or("");
  // Held until the reply is built, since the records read employees in place.
  std::lock_guard lock(mutex_);
  Json list = Json::array();
  for (const auto& [user, e] : employees_) {
    // The filters add up: an employee has to pass each one that is filled, so a number sent with a
    // name narrows the search further. The number is compared as text and in full: "1001" matches
    // user 1001, "01001" nobody.
    if (!seqNo.empty() && seqNo != std::to_string(user)) continue;
    if (!name.empty() && !Contains(e.name, name)) continue;
    // The record is built before the nickname test because the nickname may come from the account
    // and not from the employee.
    Json record = UserOrgRecord(e);
    if (!nickname.empty() && !Contains(record["nickname"].get<std::string>(), nickname)) continue;
    list.push_back(std::move(record));
  }
  // A search by name or nickname that finds nobody is refused, so the asker tries the next kind.
  if (list.empty() && seqNo.empty() && (!name.empty() || !nickname.empty())) return Bad("no such employee");
  // Reached with an empty list too: an unknown user number gives success with count "0". The count
  // has to stand before the list, as braced initialisers run from left to right and the list is
  // moved away by the second.
  return accounts_.Success(
      {{"userOrgInformationCount", std::to_string(list.size())}, {"userOrgInformationList", std::move(list)}});
}

Reply OrganizationService::UpdateUserOrgInformation(const RecordedRequest& request) {
  const std::optional<int> asker = Asker(request);
  // Both sides are optionals. Once asker is known to be filled, a missing "userSeqNo" is unequal
  // to it, so an employee can change only the own entry.
  if (!asker || request.IntField("userSeqNo") != asker) return Bad("userSeqNo must be the signed-in user");
  const std::string openYn = request.Field("userInformationOpenYn").value_or("");
  if (openYn != "Y" && openYn != "N") return Bad("userInformationOpenYn is Y or N");
  // An absent status keeps the present one, while one that is sent has to be known: "3509" is
  // refused before anything is changed.
  const std::optional<std::string> status = request.Field("userWorkStatusCode");
  if (status && !WorkStatusName(*status)) return Bad("userWorkStatusCode is 3501 to 3508");
  std::lock_guard lock(mutex_);
  const auto it = employees_.find(*asker);
  if (it == employees_.end()) return Bad("not an employee");
  Employee& e = it->second;
  // All refusals lie behind, so an update is applied whole or not at all. Fields missing from the
  // request keep their value.
  e.name = request.Field("employeeName").value_or(e.name);
  e.employeeId = request.Field("employeeId").value_or(e.employeeId);
  e.jobTitleCode = request.Field("jobTitleCode").value_or(e.jobTitleCode);
  e.workStatusCode = request.Field("userWorkStatusCode").value_or(e.workStatusCode);
  e.openYn = openYn;
  return accounts_.Success();
}

// The name arrives AES-encrypted; one that does not open is refused, never stored as sent.
Reply OrganizationService::AddUserOrg(const RecordedRequest& request) {
  const std::optional<int> user = request.IntField("userSeqNo");
  // Joining needs an account, unlike Hire, which enters colleagues who have none.
  if (!user || !accounts_.PublicInformation(*user)) return Bad("no such user");
  const std::optional<std::string> name = cipher_.AesDecrypt(request.Field("userName").value_or(""));
  // Also refuses a text that decrypts properly but to nothing.
  if (!name || name->empty()) return Bad("userName is not an encrypted name");
  // What is not set below keeps the defaults of Employee: status 3501, open Y, team role 3302.
  Employee e;
  e.userSeqNo = *user;
  e.name = *name;
  e.employeeId = request.Field("userEmployeeId").value_or("");
  e.jobTitleCode = request.Field("userJobTitleCode").value_or("");
  e.seat = Seat{request.Field("userLocationFloorNo").value_or(""), request.Field("userLocationModuleNo").value_or(""),
                request.Field("userLocationSeatNo").value_or("")};
  e.x = request.Field("userSeatLocationX").value_or("");
  e.y = request.Field("userSeatLocationY").value_or("");
  e.z = request.Field("userSeatLocationZ").value_or("");
  // Newcomers go to the first team of the organisation file, or have an empty team code when it
  // lists none. Reading the code before locking works because teams_ keeps its entries after Load;
  // UpdateTeam touches only names.
  if (!teams_.empty()) e.teamCode = teams_.front().code;
  // The two checks and the insertion share one lock, so two requests at the same time cannot both
  // get the same desk.
  std::lock_guard lock(mutex_);
  if (employees_.count(*user)) return Bad("already an employee");
  if (BySeatLocked(e.seat)) return Bad("the seat is taken");
  // Drawn after the last refusal, so a failed attempt uses up no number.
  e.employeeSeqNo = nextEmployeeSeqNo_++;
  employees_[*user] = std::move(e);
  return accounts_.Success();
}

Reply OrganizationService::RemoveUserOrg(const RecordedRequest& request) {
  const std::optional<int> user = request.IntField("userSeqNo");
  std::lock_guard lock(mutex_);
  // erase returns how many entries went, 0 for a user who is no employee.
  if (!user || !employees_.erase(*user)) return Bad("not an employee");
  // Requests of either side must go with the employee: SeatChangeRecord and AnswerSeatChange look
  // both sides up with at(), which throws for a missing one.
  std::erase_if(seatRequests_, [&](const SeatRequest& r) { return r.sender == *user || r.target == *user; });
  // Someone who joins again later is thus told afresh before a swap with a colleague who has no
  // account.
  std::erase_if(notJoinedNotices_, [&](const NotJoinedNotice& n) { return n.asker == *user; });
  return accounts_.Success();
}

// Lists the teams right below a parent and calls itself for each one's own teams; "" stands for
// the top. A team whose parent code belongs to no team is not reached and so not listed. The
// caller holds mutex_.
Json OrganizationService::TeamTree(const std::string& parent) const {
  Json list = Json::array();
  for (const Team& team : teams_) {
    if (team.parent != parent) continue;
    // Counts direct members only: a team of 2 with a subteam of 3 shows "2", and the subteam shows
    // "3" in its own entry.
    const auto members = std::count_if(employees_.begin(), employees_.end(),
                                       [&](const auto& entry) { return entry.second.teamCode == team.code; });
    list.push_back({{"organizationTeamCode", team.code},
                    {"oraganizationTeamName", team.name},
                    {"organizationTeamCount", std::to_string(members)},
                    {"teamGroup", TeamTree(team.code)}});
  }
  return list;
}

Reply OrganizationService::TeamList(const RecordedRequest& request) const {
  if (request.Field("organizationSeqNo") != organizationSeqNo_) return Bad("no such organisation");
  std::lock_guard lock(mutex_);
  return accounts_.Success({{"organizationSeqNo", organizationSeqNo_},
                            {"organizationSeqName", organizationName_},
                            {"organizationTeamList", TeamTree("")}});
}

// Cuts one page out of a team's members. A page past the end is no error: it gives an empty list
// along with the true totals.
Reply OrganizationService::TeamUserListByPage(const RecordedRequest& request) const {
  const std::string code = request.Field("organizationTeamCode").value_or("");
  const std::optional<int> pageNo = request.IntField("pageNo");
  const std::optional<int> perPage = request.IntField("itemCountPage");
  if (!pageNo || *pageNo < 1 || !perPage || *perPage < 1 || *perPage > 100)
    return Bad("pageNo from 1, itemCountPage 1 to 100");
  std::lock_guard lock(mutex_);
  if (std::none_of(teams_.begin(), teams_.end(), [&](const Team& t) { return t.code == code; }))
    return Bad("no such team");
  // Pointers into employees_ stay good while the lock is held. The map is ordered by user number,
  // which keeps the order the same from page to page.
  std::vector<const Employee*> members;
  for (const auto& [user, e] : employees_)
    if (e.teamCode == code) members.push_back(&e);
  // Pages count from 1: page 2 with 20 per page starts at index 20 and ends before 40. The
  // widening comes before the multiplication, since a huge page number times 100 would overflow an
  // int.
  const long long first = static_cast<long long>(*pageNo - 1) * *perPage;
  Json list = Json::array();
  for (long long i = first; i < static_cast<long long>(members.size()) && i < first + *perPage; ++i)
    list.push_back(TeamPageRecord(*members[static_cast<std::size_t>(i)]));
  const std::size_t total = members.size();
  const auto page = static_cast<std::size_t>(*perPage);
  // The page count rounds up and is at least 1: 41 members at 20 per page give 60 / 20 = 3, no
  // members give 19 / 20 = 0, raised to 1. "organizationTeamCount" is the number of rows on this
  // page, read before the list is moved into the last entry.
  return accounts_.Success({{"organizationSeqNo", organizationSeqNo_},
                            {"organizationSeqName", organizationName_},
                            {"organizationTeamCode", code},
                            {"organizationTeamName", TeamRecord(code)["organizationTeamName"]},
                            {"totalTeamUserCount", std::to_string(total)},
                            {"totalPageCount", std::to_string(std::max<std::size_t>(1, (total + page - 1) / page))},
                            {"itemCountPage", std::to_string(*perPage)},
                            {"pageNo", std::to_string(*pageNo)},
                            {"organizationTeamCount", std::to_string(list.size())},
                            {"organizationTeamList", std::move(list)}});
}

// Changes the name alone. Code and parent stay fixed, as employees and subteams refer to a team by
// its code.
Reply OrganizationService::UpdateTeam(const RecordedRequest& request) {
  if (request.Field("organizationSeqNo") != organizationSeqNo_) return Bad("no such organisation");
  const std::string code = request.Field("organizationTeamCode").value_or("");
  const std::string name = request.Field("organizationTeamName").value_or("");
  if (name.empty()) return Bad("organizationTeamName is empty");
  std::lock_guard lock(mutex_);
  const auto team = std::find_if(teams_.begin(), teams_.end(), [&](const Team& t) { return t.code == code; });
  if (team == teams_.end()) return Bad("no such team");
  team->name = name;
  return accounts_.Success();
}

// One key of the four is filled; the phone number arrives AES-encrypted.
Reply OrganizationService::FindEmployee(const RecordedRequest& request) const {
  const std::string seqNo = request.Field("employeeSeqNo").value_or("");
  const std::string id = request.Field("employeeId").value_or("");
  const std::string name = request.Field("employeeName").value_or("");
  const std::string sealedPhone = request.Field("employeePhoneNo").value_or("");
  std::optional<std::string> phone;
  // The assignment inside the condition keeps the opened number for the comparison below, where it
  // meets the stored number in clear. phone stays unset when no number was sent.
  if (!sealedPhone.empty() && !(phone = cipher_.AesDecrypt(sealedPhone))) return Bad("employeePhoneNo is not encrypted");
  if (seqNo.empty() && id.empty() && name.empty() && !phone) return Bad("no search key");
  std::lock_guard lock(mutex_);
  for (const auto& [user, e] : employees_) {
    // Every key that is filled must fit, and in full: a name matches here only as a whole, whereas
    // UserOrgInformation accepts a part of it. If several employees fit, the one with the lowest
    // user number is returned.
    if ((!seqNo.empty() && seqNo != std::to_string(e.employeeSeqNo)) || (!id.empty() && id != e.employeeId) ||
        (!name.empty() && name != e.name) || (phone && *phone != e.phoneNo))
      continue;
    return accounts_.Success({{"employeeInfo", EmployeeRecord(e)},
                              {"teamInformation", TeamRecord(e.teamCode)},
                              {"officeSeatInformation", SeatRecord(e)}});
  }
  return Bad("no such employee");
}

Reply OrganizationService::OfficeSeatEmployeeList(const RecordedRequest& request) const {
  if (request.Field("organizationSeqNo") != organizationSeqNo_) return Bad("no such organisation");
  const std::string floor = request.Field("officeFloorNo").value_or("");
  const std::string module = request.Field("officeModuleNo").value_or("");
  std::lock_guard lock(mutex_);
  Json list = Json::array();
  for (const auto& [user, e] : employees_) {
    // Floor and module are compared as text and both must be equal; a module where nobody sits
    // gives an empty list and not a refusal.
    if (e.seat.floor != floor || e.seat.module != module) continue;
    list.push_back({{"officeSeatInformation", SeatRecord(e)},
                    {"employeeInformation", EmployeeRecord(e)},
                    {"teamInformation", MemberTeamRecord(e)},
                    {"workStatusInformation", {{"userWorkStatusCode", e.workStatusCode}, {"userInformationOpenYn", e.openYn}}},
                    {"userInformation", SeatUserRecord(e)}});
  }
  return accounts_.Success({{"organizationSeqNo", organizationSeqNo_},
                            {"organizationName", organizationName_},
                            {"officeFloorNo", floor},
                            {"officeModuleNo", module},
                            {"officeSeatEmployeeCount", std::to_string(list.size())},
                            {"officeSeatEmployeeList", std::move(list)}});
}

// Takes mutex_ itself and returns a copy, so the result stays good after a later change. Nothing
// comes back for a user who is no employee, an empty code for an employee without a team.
std::optional<std::string> OrganizationService::TeamCodeOf(int userSeqNo) const {
  std::lock_guard lock(mutex_);
  const auto it = employees_.find(userSeqNo);
  if (it == employees_.end()) return std::nullopt;
  return it->second.teamCode;
}

}  // namespace Plimora::Dev
