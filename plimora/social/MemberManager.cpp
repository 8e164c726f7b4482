/*
 * Holds the family state of the signed-in user and changes it as backend replies arrive. A family
 * load stores the list, picks out the host and the user's own entry and then tells the listeners;
 * a failed load drops the family. The schedule part keeps one month of events and derives today's
 * kind from it. Deleting, leaving and removing send a request whose success and failure both end
 * in OnChangeFamily, so the local list changes through the reload and not through the request
 * itself.
 */
#include "plimora/social/MemberManager.h"

#include <charconv>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/WallClock.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/backend/NetworkManagerAdapters.h"
#include "plimora/core/UserManager.h"
#include "plimora/editing/HomeJsonManager.h"
#include "plimora/social/CalendarIcon.h"
#include "plimora/social/FamilyCalendarUI.h"
#include "plimora/social/MemberPopups.h"

namespace Plimora {

void MemberManager::OnGetFamilyData(const Network::FamilyDataResult& familyData) {
  _isInitializedMemberList = true;
  _memberList = familyData.familyUserList;
  _myMemberData.reset();
  // Both entries are cleared before the searches, so a list without a host or without the user
  // keeps nothing from the previous load.
  adminMemberData.reset();
  for (const MemberData& member : _memberList) {
    if (member.familyUserTypeCode.value_or("") == ADMIN_CODE) {
      adminMemberData = member;
      break;
    }
  }
  const Network::NetworkManager* client = Network::NetworkManager::GetInstance();
  const std::string own = client ? client->UserSeqNo() : std::string();
  for (const MemberData& member : _memberList) {
    if (member.userSeqNo && *member.userSeqNo == own) {
      _myMemberData = member;
      break;
    }
  }
  // If the list names users 31 and 32 but 1001 is signed in, the load ends as a failure and a held
  // family is dropped.
  if (!_myMemberData) {
    OnFailedGetFamilyData();
    return;
  }
  // The host and the own entry are already set here, so listeners can call IsAdmin or
  // MyMemberData. UserManager gets the list only after them.
  OnFamilyDataUpdate.Invoke(familyData.familyUserList);
  UserManager::Instance()->UpdateMembers(familyData.familyUserList);
}

// A missing or empty user number on the client gives false, so a signed-out session never matches
// a host entry.
bool MemberManager::IsAdmin() const {
  const Network::NetworkManager* client = Network::NetworkManager::GetInstance();
  return HasFamily() && adminMemberData && adminMemberData->userSeqNo && client && !client->UserSeqNo().empty() &&
         *adminMemberData->userSeqNo == client->UserSeqNo();
}

void MemberManager::OnFailedGetFamilyData() {
  _isInitializedMemberList = true;
  // A user without a family skips the clearing and OnFamilyLeaved, but OnFamilyDataUpdate is still
  // raised. When a family is dropped, OnFamilyLeaved comes first.
  if (HasFamily()) ClearFamily();
  OnFamilyDataUpdate.Invoke(_memberList);
}

// The family number is still the old one while the home files go: their names carry it.
void MemberManager::ClearFamily() {
  HomeJsonManager::ClearLocalFamilyHomeFile();
  _memberList.clear();
  adminMemberData.reset();
  _myMemberData.reset();
  // Reset before the calls and the event below, so HasFamily is already false for listeners of
  // OnFamilyLeaved.
  familySeqNo = kNoFamily;
  UserManager::Instance()->ClearMembers();
  // The family ground is gone from the user's grounds with the family.
  if (Network::NetworkManager* client = Network::NetworkManager::GetInstance(); client && client->IsSignIn())
    client->GetGroundList(client->UserSeqNo(), {}, {});
  OnFamilyLeaved.Invoke();
}

void MemberManager::CreateCalendarUI(CalendarIcon* icon) { FamilyCalendarUI::Create(icon); }

void MemberManager::InitSchedule() {
  const Engine::LocalDateTime today = Engine::WallClock::Today();
  Network::NetworkManager::Instance()->GetFamilySchedule(
      std::to_string(today.year), std::to_string(today.month),
      [](const Network::FamilyScheduleResult& data) { MemberManager::Instance()->SetScheduleData(data); }, {});
}

void MemberManager::SetScheduleData(const Network::FamilyScheduleResult& data) {
  _scheduleData = data;
  const Engine::LocalDateTime today = Engine::WallClock::Today();
  char date[16];
  // Events are matched as text, so the padding matters: the fifth of March must end in "/03/05",
  // not "/3/5". A four-digit year makes 10 characters, which fit the buffer with the terminator.
  std::snprintf(date, sizeof date, "%d/%02d/%02d", today.year, today.month, today.day);
  CalendarIcon* icon = Engine::FindObjectOfType<CalendarIcon>();
  for (const Network::FamilyScheduleData& event : data.familyEventList) {
    if (event.familyEventDate != date) continue;
    int kind = 0;
    const std::string& code = event.familyEventTypeCode;
    const auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), kind);
    // The whole code must be a number. "12x" parses as 12 but stops before the end, and an empty
    // code gives an error; both are skipped and the held kind stays.
    if (error != std::errc() || end != code.data() + code.size()) continue;
    todayCalendarType = static_cast<CalendarType>(kind);
    // The icon is optional; without one in the scene the kind is still kept in todayCalendarType.
    if (icon) icon->eventType = todayCalendarType;
  }
}

std::string MemberManager::GetScheduleType(const std::string& month, const std::string& day) const {
  if (!_scheduleData) return {};
  for (const Network::FamilyScheduleData& event : _scheduleData->familyEventList) {
    const std::string& date = event.familyEventDate;
    const std::size_t first = date.find('/');
    // A date with a four-digit year has slashes at 4 and 7, so the month is the two characters
    // from 5 and the day starts at 8. Without a third slash the day runs to the end of the text.
    // Dates with fewer than two slashes are skipped, and the first matching event answers.
    const std::size_t second = first == std::string::npos ? first : date.find('/', first + 1);
    if (second == std::string::npos) continue;
    const std::size_t third = date.find('/', second + 1);
    if (date.substr(first + 1, second - first - 1) == month &&
        date.substr(second + 1, third == std::string::npos ? std::string::npos : third - second - 1) == day)
      return event.familyEventTypeCode;
  }
  return {};
}

void MemberManager::DeleteFamily() {
  Network::NetworkManager::Instance()->DeleteFamily(
      familySeqNo, [] { MemberManager::Instance()->OnChangeFamily(); },
      [](const std::string& reply) { MemberManager::Instance()->HandleFamilyErrorCode(reply); });
}

void MemberManager::LeaveFamily() {
  Network::NetworkManager::Instance()->LeaveFamily(
      familySeqNo, [] { MemberManager::Instance()->OnChangeFamily(); },
      [](const std::string& reply) { MemberManager::Instance()->HandleFamilyErrorCode(reply); });
}

void MemberManager::RemoveFamilyUser(const std::string& userSeqNo) {
  Network::NetworkManager::Instance()->RemoveFamilyUser(
      userSeqNo, familySeqNo, [] { MemberManager::Instance()->OnChangeFamily(); },
      [](const std::string& reply) { MemberManager::Instance()->HandleFamilyErrorCode(reply); });
}

// Starts both reloads without waiting for either, so callers still see the old family when this
// returns.
void MemberManager::OnChangeFamily() {
  Network::NetworkManager* client = Network::NetworkManager::Instance();
  client->GetFamilyUserinfo(Network::NetworkManager::Action{}, {});
  client->DownloadSelfTwinHome({}, {});
}

void MemberManager::HandleFamilyErrorCode(const std::string& jsonText) {
  // A reply without a readable code becomes an empty string and ends in the general message.
  const std::string code = Network::NetworkManagerAdapters::ReplyCode(jsonText).value_or("");
  if (code == kFamilyHasMembersCode)
    MemberPopups::ShowWarning("가족 삭제에 실패하였습니다.", "가족 구성원이 있습니다.");
  else if (code == kNoFriendsCode)
    MemberPopups::ShowWarning(MemberPopups::kSystemError, "친구 데이터가 없습니다.");
  else if (code == kNoFamilyCode)
    MemberPopups::ShowWarning(MemberPopups::kSystemError, "가족 데이터가 없습니다.");
  else
    MemberPopups::ShowWarning(MemberPopups::kSystemError, MemberPopups::kAskAdministrator);
  // Runs for each code, so a refused request also fetches the family again.
  OnChangeFamily();
}

}  // namespace Plimora
