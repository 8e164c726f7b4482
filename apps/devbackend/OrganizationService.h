// OrganizationService: the office campus's one organisation: its teams (seeded from the profile's
// optional organization.json), its employees, who join through "Organization/AddUserOrg" with
// their name AES-encrypted under the profile's key text, their seats and the seat changes between
// two employees, which the asked colleague accepts or declines. Owned by the Profile; any thread.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "apps/devbackend/AccountService.h"
#include "apps/devbackend/FieldCipher.h"
#include "apps/devbackend/JsonFile.h"
#include "apps/devbackend/RecordedRequest.h"
#include "apps/devbackend/Reply.h"
#include "apps/devbackend/TokenBook.h"

namespace Plimora::Dev {

class OrganizationService {
public:
  using Answer = std::function<Reply(const RecordedRequest&)>;
  // The refusal of a seat change while either employee has one pending.
  static constexpr int kSeatChangePendingCode = 12201;
  // The refusal of a seat change with a colleague who has no account yet: asked again, the swap
  // takes place without approval.
  static constexpr int kColleagueNotJoinedCode = 10101;

  OrganizationService(const AccountService& accounts, const FieldCipher& cipher, const TokenBook& tokens)
      : accounts_(accounts), cipher_(cipher), tokens_(tokens) {}

  // {"organizationSeqNo", "organizationName", "teams": [{"code", "name", "parent"}], "employees":
  // [{"userSeqNo", "employeeId", "employeeName", "employeePhoneNo", "jobTitleCode", "teamCode",
  //   "officeFloorNo", "officeModuleNo", "officeSeatNo", optional "userWorkStatusCode" (3501),
  //   "userInformationOpenYn" (Y), "nickname" (without an account), "teamRoleCode" (3302; 3301 leads
  //   the team)}]}
  Status Load(const Json& document, const std::string& where);
  // One colleague without an account, given as an entry of "employees" above.
  Status Hire(const Json& seeded, const std::string& where);
  std::vector<std::pair<std::string, Answer>> Routes();
  std::optional<std::string> TeamCodeOf(int userSeqNo) const;

private:
  struct Seat {
    std::string floor, module, seat;
    bool operator==(const Seat&) const = default;
  };
  struct Employee {
    int userSeqNo = 0;
    int employeeSeqNo = 0;
    std::string employeeId, name, phoneNo, jobTitleCode, teamCode;
    Seat seat;
    std::string x, y, z;
    std::string workStatusCode = "3501";
    std::string openYn = "Y";
    std::string nickname;  // of a colleague without an account
    std::string teamRoleCode = "3302";
  };
  struct Team {
    std::string code, name, parent;
  };
  struct SeatRequest {
    int sender = 0;
    int target = 0;
  };
  struct NotJoinedNotice {
    int asker = 0;
    Seat seat;
    bool operator==(const NotJoinedNotice&) const = default;
  };

  // organisation and employees (OrganizationService.cpp)
  Reply Org(const RecordedRequest& request) const;
  Reply UserOrgInformation(const RecordedRequest& request) const;
  Reply UpdateUserOrgInformation(const RecordedRequest& request);
  Reply AddUserOrg(const RecordedRequest& request);
  Reply RemoveUserOrg(const RecordedRequest& request);
  Reply TeamList(const RecordedRequest& request) const;
  Reply TeamUserListByPage(const RecordedRequest& request) const;
  Reply UpdateTeam(const RecordedRequest& request);
  Reply FindEmployee(const RecordedRequest& request) const;
  Reply OfficeSeatEmployeeList(const RecordedRequest& request) const;
  // seats (OrganizationServiceSeats.cpp)
  Reply RequestSeatChange(const RecordedRequest& request);
  Reply AnswerSeatChange(const RecordedRequest& request);
  Reply PendingSeatChange(const RecordedRequest& request) const;

  std::optional<int> Asker(const RecordedRequest& request) const;
  Reply Bad(std::string message) const { return accounts_.Refused(accounts_.InvalidRequestCode(), std::move(message)); }
  Json OrganizationRecord() const;
  Json TeamRecord(const std::string& code) const;
  Json MemberTeamRecord(const Employee& e) const;
  Json SeatUserRecord(const Employee& e) const;
  Json SeatRecord(const Employee& e) const;
  Json EmployeeRecord(const Employee& e) const;
  Json UserOrgRecord(const Employee& e) const;
  Json TeamPageRecord(const Employee& e) const;
  Json TeamTree(const std::string& parent) const;
  Json SeatChangeRecord(const SeatRequest& r) const;
  const Employee* BySeatLocked(const Seat& seat) const;
  static void SwapSeats(Employee& a, Employee& b);
  Reply NotJoinedLocked(Employee& asker, Employee& colleague);

  const AccountService& accounts_;
  const FieldCipher& cipher_;
  const TokenBook& tokens_;
  mutable std::mutex mutex_;
  std::string organizationSeqNo_ = "1";
  std::string organizationName_;
  std::vector<Team> teams_;
  std::map<int, Employee> employees_;  // by user number
  int nextEmployeeSeqNo_ = 1;
  std::vector<SeatRequest> seatRequests_;
  std::vector<NotJoinedNotice> notJoinedNotices_;
};

}  // namespace Plimora::Dev
