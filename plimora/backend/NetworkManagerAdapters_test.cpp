/*
 * Drives the client's endpoint methods against a scripted backend and checks both ends: the form
 * that was posted and what the caller's callbacks heard. One table describes each endpoint call
 * with its path, expected form, success shape and refusal shape, and three tests walk the whole
 * table with good replies, failed replies and no callbacks. The fixture's Run performs one call
 * and gathers the outcome in a Heard, so the tests only compare. The remaining tests look at typed
 * parsing, the debug log of an avatar purchase and the reading of reply codes.
 */
#include "plimora/backend/NetworkManagerAdapters.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "plimora/backend/HeardCalls.h"
#include "plimora/backend/NetworkManagerTesting.h"
#include "plimora/social/MemberManager.h"

namespace Plimora::Network {
namespace {

using Json = Engine::JsonValue;
using Plimora::Dev::NameValues;

// What the caller's callbacks heard, whatever their shape.
struct Heard {
  // Success and failure callbacks without arguments add to this same count. Tests therefore
  // compare with an exact number: a 2 would mean that both had run for one reply.
  int bare = 0;
  // Holds either a whole reply body or just its code, depending on which adapter the endpoint uses
  // for failures.
  std::vector<std::string> texts;
  // Raw JSON results and typed records land here alike, the records after being turned back into
  // JSON.
  std::vector<Json> values;

  // Lets Run stop waiting as soon as one callback of whatever shape has run.
  bool Any() const { return bare > 0 || !texts.empty() || !values.empty(); }
};

// The caller's callbacks of each shape; none when there is nobody to tell.
NetworkManager::Action Bare(Heard* h) {
  // The empty braces give an empty std::function, which is how a caller without callbacks looks to
  // the endpoint. The other factories below do the same for null.
  if (!h) return {};
  // The lambda keeps a plain pointer, so the Heard must outlive the request. Run owns it as a
  // local and for that reason waits for the reply before it returns.
  return [h] { ++h->bare; };
}
NetworkManager::OnFailure Text(Heard* h) {
  if (!h) return {};
  return [h](const std::string& text) { h->texts.push_back(text); };
}
NetworkManager::OnSuccess Value(Heard* h) {
  if (!h) return {};
  return [h](const Json& value) { h->values.push_back(value); };
}
template <class T>
NetworkManager::OnTypedSuccess<T> Record(Heard* h) {
  if (!h) return {};
  // Converting to JSON lets records of unrelated types share one vector and be compared with the
  // scripted result without a comparison per type.
  return [h](const T& record) { h->values.push_back(Engine::Json::ToValue(record)); };
}

// What reaches the caller on success, and on a refusal.
enum class OnOk { Bare, Value, Record };
// Nobody and Popup both describe endpoints that take no failure callback; with Popup the user is
// shown a message instead. Text expects the complete reply body, Code only the envelope code, and
// Bare a call without arguments.
enum class OnRefused { Nobody, Bare, Text, Code, Popup };

// One row of the table. The path serves both to script the reply and to find the request again, so
// it has to match what the endpoint posts to exactly.
struct Endpoint {
  const char* name;
  const char* path;
  // Builds the callbacks from the Heard pointer at call time, so the same row works with callbacks
  // and, given null, without them.
  std::function<void(NetworkManager&, Heard*)> call;
  // Compared as a whole with the posted form, so a field too many fails just as a missing one
  // does.
  NameValues form;  // "<me>" stands for the signed-in user
  OnOk ok;
  OnRefused refused;
  // Stays null in the rows whose success callback takes no arguments, since nothing of the result
  // would reach the caller.
  Json result = nullptr;  // the recorded "result" of a success
};

// Signs in once per test and then lets the test run many endpoints one after another on the same
// client. State such as open popups therefore carries over from one row to the next.
class NetworkManagerAdaptersTest : public NetworkManagerTest {
 protected:
  void SetUp() override {
    NetworkManagerTest::SetUp();
    // The rows marked Popup need a scene in which a popup can open.
    LoadSceneWithPopups();
    SignInAndSettle();
    // The family schedule endpoints take no family number from their caller. The 77 set here is
    // what their rows expect as familySeqNo.
    MemberManager::Instance()->familySeqNo = "77";
  }

  // Calls the endpoint against `reply` and ticks until its callbacks ran, or until the reply was
  // handled when nobody is to hear of it.
  Heard Run(const Endpoint& e, Plimora::Dev::Reply reply, bool withCallbacks = true) {
    // Several rows share a path, for example the three searches on
    // Organization/GetUserOrgInformation. Without clearing, LastRequest could return the request
    // of an earlier row and the wait below could end too soon.
    backend.ClearRecorded();
    backend.Script(e.path, std::move(reply));
    Heard heard;
    e.call(Client(), withCallbacks ? &heard : nullptr);
    // Read right after the call and before the first tick, to learn whether this endpoint asks for
    // the loading indicator. If it does, the indicator going away later shows that the reply was
    // handled.
    const bool indicator = IndicatorRequested();
    EXPECT_TRUE(TickUntil([&] {
      if (heard.Any()) return true;
      // Reached while no callback has run. The request must have arrived, and an indicator that
      // was on must be off again. For an endpoint without an indicator this is true as soon as the
      // request is recorded, which is before the reply is certain to be handled; the extra wait
      // below covers that case.
      return backend.LastRequest(e.path).has_value() && (!indicator || !IndicatorRequested());
    })) << e.name;
    // Without the indicator nothing shows when a silent reply was handled: give it time to arrive.
    if (!indicator && !heard.Any()) TickUntil([] { return false; }, 300ms);
    // Two more frames give a second, unwanted callback or a popup the chance to appear before the
    // caller compares counts.
    engine.Frames(2);
    return heard;
  }

  // The table is built without knowing the signed-in user, so the "<me>" mark is replaced only
  // here, on a copy. A row expecting {"userSeqNo", "<me>"} is thus compared with the client's
  // current number, while a literal such as "31" stays as it is.
  NameValues Expected(const NameValues& form) {
    NameValues out = form;
    for (auto& [name, value] : out)
      if (value == "<me>") value = Client().UserSeqNo();
    return out;
  }
};

// Builds the whole table anew on each call. Rows name the endpoint, its path, the call, the
// expected form, the success shape, the refusal shape and, where the caller receives data, the
// scripted result. A new endpoint needs only a new row to be covered by all three table tests. The
// arguments within a row are distinct where possible, so that two swapped parameters show up in
// the form.
std::vector<Endpoint> Endpoints() {
  using NM = NetworkManager;
  // The sequence numbers are texts on purpose: a typed record refuses a number where it declares a
  // text. This object is reused as the single entry of the family list and the friend list.
  const Json member = {{"userSeqNo", "31"}, {"nickname", "mibo"}, {"phoneNo", "01000000000"},
                       {"profileImageFilePath", "p/31.png"}};
  // Used on its own by the GetEmployee row and nested inside orgUser, so the same fields are
  // checked at two depths.
  const Json employee = {{"employeeSeqNo", "3"}, {"employeeName", "Kim"}, {"jobTitleCode", "J1"}};
  // Has a record inside a record inside a list once it is placed in userOrgInformationList, which
  // exercises nested reading.
  const Json orgUser = {{"userSeqNo", "31"}, {"nickname", "mibo"}, {"employeeInformation", employee}};
  // Several rows pin down what an endpoint does to its arguments. RemoveFamilyUser takes the user
  // first and the family second, so ("31", "12") becomes userSeqNo 31 and familySeqNo 12. Booleans
  // become "Y" or "N", and integers become text, as 950 does for the high score.
  // BuyAvatarAssetUsingMCoin makes one field per pair: {"2503", 12} is posted as assetSeqNo_2503 =
  // 12, and the group code 2501 is added. MediaAssetReport posts the description "spam" for type
  // 4804 but an empty one for 4801. Key spellings such as oraganizationTeamName are matched
  // exactly and must agree with the record.
  return {
      {"GetFamilyUserinfo", "Member/GetFamilyUserInformation",
       [](NM& c, Heard* h) { c.GetFamilyUserinfo("12", Record<NM::FamilyDataResult>(h)); },
       {{"familySeqNo", "12"}}, OnOk::Record, OnRefused::Nobody,
       {{"familySeqNo", "12"}, {"familyUserCount", "1"}, {"familyUserList", Json::array({member})}}},
      {"InviteFamily", "Member/InviteFamily", [](NM& c, Heard* h) { c.InviteFamily("31", Bare(h), Text(h)); },
       {{"userSeqNo", "31"}}, OnOk::Bare, OnRefused::Text},
      {"DeleteFamily", "Member/DeleteFamily", [](NM& c, Heard* h) { c.DeleteFamily("12", Bare(h), Text(h)); },
       {{"familySeqNo", "12"}, {"userSeqNo", "<me>"}}, OnOk::Bare, OnRefused::Text},
      {"LeaveFamily", "Member/LeaveFamily", [](NM& c, Heard* h) { c.LeaveFamily("12", Bare(h), Text(h)); },
       {{"familySeqNo", "12"}, {"userSeqNo", "<me>"}}, OnOk::Bare, OnRefused::Text},
      {"RemoveFamilyUser", "Member/RemoveFamilyUser",
       [](NM& c, Heard* h) { c.RemoveFamilyUser("31", "12", Bare(h), Text(h)); },
       {{"familySeqNo", "12"}, {"userSeqNo", "31"}}, OnOk::Bare, OnRefused::Text},
      {"GetFriendInformation", "Member/GetFriendInformation",
       [](NM& c, Heard* h) { c.GetFriendInformation(Record<NM::GetFriendInfoResult>(h), Text(h)); },
       {{"userSeqNo", "<me>"}}, OnOk::Record, OnRefused::Text,
       {{"userFriendCount", "1"}, {"userFriendList", Json::array({member})}}},
      {"InviteFriend", "Member/InviteFriend", [](NM& c, Heard* h) { c.InviteFriend("31", Bare(h), Text(h)); },
       {{"userSeqNo", "31"}}, OnOk::Bare, OnRefused::Text},
      {"SetInviteFriendAcceptYn", "Member/SetInviteFriendAcceptYn",
       [](NM& c, Heard* h) { c.SetInviteFriendAcceptYn("31", "Y", Bare(h)); },
       {{"userSeqNo", "31"}, {"acceptYn", "Y"}}, OnOk::Bare, OnRefused::Nobody},
      {"DeleteFriend", "Member/DeleteFriend", [](NM& c, Heard* h) { c.DeleteFriend("31", Bare(h), Text(h)); },
       {{"userSeqNo", "31"}}, OnOk::Bare, OnRefused::Text},
      {"GetFamilySchedule", "Calendar/GetFamilySchedule",
       [](NM& c, Heard* h) { c.GetFamilySchedule("2026", "12", Record<NM::FamilyScheduleResult>(h), Bare(h)); },
       {{"familySeqNo", "77"}, {"EventYear", "2026"}, {"EventMonth", "12"}}, OnOk::Record, OnRefused::Bare,
       {{"familyEventYear", "2026"},
        {"familyEventCount", "1"},
        {"familyEventList", Json::array({{{"familyEventSeqNo", "5"}, {"familyEventTypeCode", "402"}}})}}},
      {"CreateFamilySchedule", "Calendar/CreateFamilySchedule",
       [](NM& c, Heard* h) { c.CreateFamilySchedule("2026/12/24", "Party", "405", Bare(h)); },
       {{"familySeqNo", "77"}, {"familyEventDate", "2026/12/24"}, {"familyEventName", "Party"},
        {"familyEventTypeCode", "405"}},
       OnOk::Bare, OnRefused::Popup},
      {"UpdateSchedule", "Calendar/UpdateFamilySchedule",
       [](NM& c, Heard* h) { c.UpdateSchedule("5", "2026/12/25", "Party", "402", Bare(h)); },
       {{"familySeqNo", "77"}, {"familyEventSeqNo", "5"}, {"familyEventDate", "2026/12/25"},
        {"familyEventName", "Party"}, {"familyEventTypeCode", "402"}},
       OnOk::Bare, OnRefused::Nobody},
      {"DeleteSchedule", "Calendar/DeleteFamilySchedule", [](NM& c, Heard* h) { c.DeleteSchedule("5", Bare(h)); },
       {{"familySeqNo", "77"}, {"familyEventSeqNo", "5"}}, OnOk::Bare, OnRefused::Nobody},
      {"GetUserOrgInformationBySeqNo", "Organization/GetUserOrgInformation",
       [](NM& c, Heard* h) { c.GetUserOrgInformationBySeqNo("31", Record<GetUserOrgInfoResult>(h), Bare(h)); },
       {{"userName", ""}, {"userNickname", ""}, {"userSeqNo", "31"}}, OnOk::Record, OnRefused::Bare,
       {{"userOrgInformationCount", "1"}, {"userOrgInformationList", Json::array({orgUser})}}},
      {"GetUserOrgInformationByName", "Organization/GetUserOrgInformation",
       [](NM& c, Heard* h) { c.GetUserOrgInformationByName("Kim", Record<GetUserOrgInfoResult>(h), Bare(h)); },
       {{"userName", "Kim"}, {"userNickname", ""}, {"userSeqNo", ""}}, OnOk::Record, OnRefused::Bare,
       {{"userOrgInformationCount", "0"}, {"userOrgInformationList", Json::array()}}},
      {"GetUserOrgInformationByNickName", "Organization/GetUserOrgInformation",
       [](NM& c, Heard* h) { c.GetUserOrgInformationByNickName("mibo", Record<GetUserOrgInfoResult>(h), Bare(h)); },
       {{"userName", ""}, {"userNickname", "mibo"}, {"userSeqNo", ""}}, OnOk::Record, OnRefused::Bare,
       {{"userOrgInformationList", Json::array({orgUser})}}},
      {"UpdateUserOrgInformation", "Organization/UpdateUserOrgInformation",
       [](NM& c, Heard* h) { c.UpdateUserOrgInformation("Kim", "E1", "J1", "3501", false, Bare(h), Bare(h)); },
       {{"userSeqNo", "<me>"}, {"employeeName", "Kim"}, {"employeeId", "E1"}, {"jobTitleCode", "J1"},
        {"userWorkStatusCode", "3501"}, {"userInformationOpenYn", "N"}},
       OnOk::Bare, OnRefused::Bare},
      {"GetTeamList", "Organization/GetTeamList",
       [](NM& c, Heard* h) { c.GetTeamList("9", Record<GetTeamListResult>(h), Bare(h)); },
       {{"organizationSeqNo", "9"}}, OnOk::Record, OnRefused::Bare,
       {{"organizationSeqNo", "9"},
        {"organizationTeamList",
         Json::array({{{"organizationTeamCode", "T1"},
                       {"oraganizationTeamName", "Lab"},
                       {"teamGroup", Json::array({{{"organizationTeamCode", "T11"}, {"teamGroup", Json::array()}}})}}})}}},
      {"GetTeamUserListByPage", "Organization/GetTeamUserListByPage",
       [](NM& c, Heard* h) { c.GetTeamUserListByPage("T1", "1", "20", Record<GetTeamUserListByPageResult>(h), Bare(h)); },
       {{"organizationTeamCode", "T1"}, {"pageNo", "1"}, {"itemCountPage", "20"}}, OnOk::Record, OnRefused::Bare,
       {{"totalPageCount", "3"}, {"pageNo", "1"}, {"organizationTeamList", Json::array({orgUser})}}},
      {"GetEmployee", "Organization/GetEmployee",
       [](NM& c, Heard* h) { c.GetEmployee("3", "", "", "", Record<EmployeeSearchResult>(h), Bare(h)); },
       {{"employeeSeqNo", "3"}, {"employeeId", ""}, {"employeeName", ""}, {"employeePhoneNo", ""}}, OnOk::Record,
       OnRefused::Bare,
       {{"employeeInfo", employee}, {"officeSeatInformation", {{"officeSeatNo", "4"}, {"officeSeatLocationX", "1.5"}}}}},
      {"RequestEmployeeSeatChange", "Organization/RequestEmployeeSeatChange",
       [](NM& c, Heard* h) { c.RequestEmployeeSeatChange("1", "2", "3", Bare(h), Text(h)); },
       {{"targetOfficeFloorNo", "1"}, {"targetOfficeModuleNo", "2"}, {"targetOfficeSeatNo", "3"}}, OnOk::Bare,
       OnRefused::Code},
      {"SetEmployeeSeatAcceptYn", "Organization/SetEmployeeSeatAcceptYn",
       [](NM& c, Heard* h) { c.SetEmployeeSeatAcceptYn("31", "N", Bare(h)); },
       {{"userSeqNo", "31"}, {"acceptYn", "N"}}, OnOk::Bare, OnRefused::Nobody},
      {"GetTeamSchedule", "Calendar/GetTeamSchedule",
       [](NM& c, Heard* h) { c.GetTeamSchedule("T1", "2026", "12", Record<TeamSchedule>(h), Bare(h)); },
       {{"organizationTeamCode", "T1"}, {"EventYear", "2026"}, {"EventMonth", "12"}}, OnOk::Record, OnRefused::Bare,
       {{"teamEventCount", "1"}, {"teamEventList", Json::array({{{"teamEventSeqNo", "8"}, {"teamEventName", "Standup"}}})}}},
      {"CreateTeamSchedule", "Calendar/CreateTeamSchedule",
       [](NM& c, Heard* h) { c.CreateTeamSchedule("T1", "2026/12/24", "Standup", Bare(h)); },
       {{"organizationTeamCode", "T1"}, {"teamEventDate", "2026/12/24"}, {"teamEventName", "Standup"}}, OnOk::Bare,
       OnRefused::Popup},
      {"UpdateTeamSchedule", "Calendar/UpdateTeamSchedule",
       [](NM& c, Heard* h) { c.UpdateTeamSchedule("T1", "8", "2026/12/24", "Standup", "405", Bare(h)); },
       {{"organizationTeamCode", "T1"}, {"teamEventSeqNo", "8"}, {"teamEventDate", "2026/12/24"},
        {"teamEventName", "Standup"}, {"teamEventTypeCode", "405"}},
       OnOk::Bare, OnRefused::Nobody},
      {"DeleteTeamSchedule", "Calendar/DeleteTeamSchedule",
       [](NM& c, Heard* h) { c.DeleteTeamSchedule("T1", "8", Bare(h)); },
       {{"organizationTeamCode", "T1"}, {"teamEventSeqNo", "8"}}, OnOk::Bare, OnRefused::Nobody},
      {"DeleteAllTeamSchedule", "Calendar/DeleteAllTeamSchedule",
       [](NM& c, Heard* h) { c.DeleteAllTeamSchedule("T1", "8", Bare(h)); }, {{"organizationTeamCode", "T1"}},
       OnOk::Bare, OnRefused::Nobody},
      {"GetOrUseCoin", "MCoin/GetOrUseMCoin", [](NM& c, Heard* h) { c.GetOrUseCoin("ad", "2601", Value(h), Bare(h)); },
       {{"userSeqNo", "<me>"}, {"usageName", "ad"}, {"usageTypeCode", "2601"}}, OnOk::Value, OnRefused::Bare,
       {{"userMCoin", 120}}},
      {"BuyAssetUsingMCoin", "MCoin/SetMCoinAssetPurchase",
       [](NM& c, Heard* h) { c.BuyAssetUsingMCoin(3, "2501", "2502", 44, Value(h), Text(h)); },
       {{"userSeqNo", "<me>"}, {"itemStoreSeqNo", "3"}, {"assetGroupCode", "2501"}, {"assetTypeCode", "2502"},
        {"assetSeqNo", "44"}},
       OnOk::Value, OnRefused::Text, {{"userMCoin", 80}}},
      {"BuyAvatarAssetUsingMCoin", "MCoin/SetMCoinMultiAssetPurchase",
       [](NM& c, Heard* h) { c.BuyAvatarAssetUsingMCoin(5, {{"2503", 12}, {"2502", 11}}, Value(h), Text(h)); },
       {{"assetSeqNo_2503", "12"}, {"assetSeqNo_2502", "11"}, {"itemStoreSeqNo", "5"}, {"assetGroupCode", "2501"},
        {"userSeqNo", "<me>"}},
       OnOk::Value, OnRefused::Text, {{"userMCoin", 60}}},
      {"BuyItemUsingMCoin", "MCoin/SetMCoinItemPurchase",
       [](NM& c, Heard* h) { c.BuyItemUsingMCoin("3", "5101", "5201", "8", Value(h), Bare(h)); },
       {{"userSeqNo", "<me>"}, {"itemStoreSeqNo", "3"}, {"itemGroupCode", "5101"}, {"itemTypeCode", "5201"},
        {"itemSeqNo", "8"}},
       OnOk::Value, OnRefused::Bare, {{"userMCoin", 50}}},
      {"GetDailyAccessMission", "Mission/GetDailyAccessMission",
       [](NM& c, Heard* h) { c.GetDailyAccessMission(Record<NM::DailyAccessResult>(h), Bare(h)); },
       {{"userSeqNo", "<me>"}}, OnOk::Record, OnRefused::Bare,
       {{"UserSeqNo", "31"}, {"day1AccessYn", "Y"}, {"day1AccessDatetime", "2026-12-21T09:00:00"}, {"day7AccessYn", "N"}}},
      {"SetDailyAccessMission", "Mission/SetDailyAccessMission",
       [](NM& c, Heard* h) { c.SetDailyAccessMission(3, Bare(h), Bare(h)); },
       {{"userSeqNo", "<me>"}, {"accessDayNo", "3"}}, OnOk::Bare, OnRefused::Bare},
      {"GetMessageInfomation", "Communication/GetMessageInfomation",
       [](NM& c, Heard* h) { c.GetMessageInfomation("9", Record<GetMessageInfomationResult>(h), Bare(h)); },
       {{"messageSeqNo", "9"}}, OnOk::Record, OnRefused::Bare,
       {{"message", {{"messageSeqNo", "9"}, {"messageTextContent", "hi"}}}}},
      {"UpdateMessageReadYN", "Communication/UpdateMessageReadYN",
       [](NM& c, Heard* h) { c.UpdateMessageReadYN("9", "31", "32", true, Bare(h)); },
       {{"messageSeqNo", "9"}, {"messageReceiveUserSeqNo", "31"}, {"messageSendUserSeqNo", "32"},
        {"messageReadYN", "Y"}},
       OnOk::Bare, OnRefused::Nobody},
      {"GetMemoInfomation", "Communication/GetMemoInfomation",
       [](NM& c, Heard* h) { c.GetMemoInfomation("6", Record<GetMemoInfomationResult>(h), Text(h)); },
       {{"memoSeqNo", "6"}}, OnOk::Record, OnRefused::Text, {{"memo", {{"memoSeqNo", "6"}, {"memoTextContent", "yo"}}}}},
      {"CreateTextMemo", "Communication/CreateMemo",
       [](NM& c, Heard* h) { c.CreateTextMemo("31", "yo", "1.0", "0.5", "-2", Bare(h), Bare(h)); },
       {{"userSeqNo", "31"}, {"memoTextContent", "yo"}, {"memoLocationX", "1.0"}, {"memoLocationY", "0.5"},
        {"memoLocationZ", "-2"}},
       OnOk::Bare, OnRefused::Bare},
      {"UpdateMemoReadYN", "Communication/UpdateMemoReadYN",
       [](NM& c, Heard* h) { c.UpdateMemoReadYN("6", "31", "32", false, Bare(h)); },
       {{"memoSeqNo", "6"}, {"memoReceiveUserSeqNo", "31"}, {"memoSendUserSeqNo", "32"}, {"memoReadYN", "N"}},
       OnOk::Bare, OnRefused::Nobody},
      {"DeleteMemo", "Communication/DeleteMemo",
       [](NM& c, Heard* h) { c.DeleteMemo("6", "31", "32", Bare(h), Bare(h)); },
       {{"memoSeqNo", "6"}, {"memoReceiveUserSeqNo", "31"}, {"memoSendUserSeqNo", "32"}}, OnOk::Bare,
       OnRefused::Bare},
      {"CreateWorkMemo", "Communication/CreateWorkMemo",
       [](NM& c, Heard* h) { c.CreateWorkMemo("31", "todo", Bare(h), Bare(h)); },
       {{"userSeqNo", "31"}, {"workMemoTextContent", "todo"}}, OnOk::Bare, OnRefused::Bare},
      {"GetWorkMemoInfomation", "Communication/GetWorkMemoInfomation",
       [](NM& c, Heard* h) { c.GetWorkMemoInfomation("4", Record<GetWorkMemoInfomationResult>(h), Bare(h)); },
       {{"workMemoSeqNo", "4"}}, OnOk::Record, OnRefused::Bare,
       {{"workMemo", {{"workMemoSeqNo", "4"}, {"workMemoReadYn", "N"}}}}},
      {"DeleteWorkMemo", "Communication/DeleteWorkMemo",
       [](NM& c, Heard* h) { c.DeleteWorkMemo("4", "32", Bare(h), Bare(h)); },
       {{"workMemoSeqNo", "4"}, {"workMemoReceiveUserSeqNo", "<me>"}, {"workMemoSendUserSeqNo", "32"}}, OnOk::Bare,
       OnRefused::Bare},
      {"CreateMeetingRoomReservation", "MeetingRoom/CreateMeetingRoomReservation",
       [](NM& c, Heard* h) {
         // The caller passes no owner, yet the form must contain ownUserSeqNo with the signed-in
         // user. The two times come last in the call and are posted as the start and end fields. A
         // refusal reaches the caller as the code alone, for example "10202", where most
         // reservation data would be of no use to it.
         c.CreateMeetingRoomReservation("9", "1", "2", "3", "2026-12-28", "Sync", "10:00", "11:00", Bare(h), Text(h));
       },
       {{"organizationSeqNo", "9"}, {"officeFloorNo", "1"}, {"officeModuleNo", "2"}, {"meetingRoomSeqNo", "3"},
        {"meetingDate", "2026-12-28"}, {"meetingName", "Sync"}, {"ownUserSeqNo", "<me>"},
        {"meetingStartDatetime", "10:00"}, {"meetingEndDatetime", "11:00"}},
       OnOk::Bare, OnRefused::Code},
      {"SetMeetingRoomReservation", "MeetingRoom/SetMeetingRoomReservation",
       [](NM& c, Heard* h) { c.SetMeetingRoomReservation("9", "1", "2", "3", "14", "2026-12-28", "Sync", Bare(h), Bare(h)); },
       {{"organizationSeqNo", "9"}, {"officeFloorNo", "1"}, {"officeModuleNo", "2"}, {"meetingRoomSeqNo", "3"},
        {"meetingSeqNo", "14"}, {"meetingDate", "2026-12-28"}, {"meetingName", "Sync"}},
       OnOk::Bare, OnRefused::Bare},
      {"DeleteMeetingRoomReservation", "MeetingRoom/DeleteMeetingRoomReservation",
       [](NM& c, Heard* h) {
         // Here the meeting number 14 follows the room number, and neither owner nor times are
         // sent. The expected form equals that of SetMeetingRoomReservation, so only the path
         // tells the two requests apart. A refusal is a plain call without a code, unlike for the
         // creation.
         c.DeleteMeetingRoomReservation("9", "1", "2", "3", "14", "2026-12-28", "Sync", Bare(h), Bare(h));
       },
       {{"organizationSeqNo", "9"}, {"officeFloorNo", "1"}, {"officeModuleNo", "2"}, {"meetingRoomSeqNo", "3"},
        {"meetingSeqNo", "14"}, {"meetingDate", "2026-12-28"}, {"meetingName", "Sync"}},
       OnOk::Bare, OnRefused::Bare},
      {"CreatePost", "Board/CreatePost",
       [](NM& c, Heard* h) { c.CreatePost("7", "Q", "Body", true, Bare(h), Bare(h)); },
       {{"boardSeqNo", "7"}, {"postTitleName", "Q"}, {"postDetailContent", "Body"}, {"postNotificationYn", "Y"}},
       OnOk::Bare, OnRefused::Bare},
      {"GetPlimoraTvList", "PlimoraTv/GetPlimoraTvList",
       [](NM& c, Heard* h) { c.GetPlimoraTvList(Record<StreamingListResult>(h), Bare(h)); }, {}, OnOk::Record,
       OnRefused::Bare,
       {{"plimoraTvCount", 2},
        {"plimoraTv", Json::array({{{"tvSeqNo", "1"}, {"tvStreamingOnYn", "Y"}}, {{"tvSeqNo", "2"}, {"tvName", "Kids"}}})},
        {"streamingInformation", Json::object()}}},
      {"GetPlimoraTvInformation", "PlimoraTv/GetPlimoraTvInformation",
       [](NM& c, Heard* h) { c.GetPlimoraTvInformation("1", Bare(h), Bare(h)); }, {{"tvSeqNo", "1"}}, OnOk::Bare,
       OnRefused::Bare},
      {"GetRndPlay", "RndPlay/GetRndPlay",
       [](NM& c, Heard* h) { c.GetRndPlay("2026", "03", Record<GetRndPlayResult>(h), Bare(h)); },
       {{"rndPlayYear", "2026"}, {"rndPlayMonth", "03"}}, OnOk::Record, OnRefused::Bare,
       {{"rndPlaySeqNo", "2"},
        {"rndPlayAssetList", Json::array({{{"assetName", "demo"}, {"rndPlayAssets", Json::array({"a", "b"})}}})}}},
      {"GetNewestRndPlay", "RndPlay/GetNewestRndPlay",
       [](NM& c, Heard* h) { c.GetNewestRndPlay(Record<GetRndPlayResult>(h), Bare(h)); }, {}, OnOk::Record,
       OnRefused::Bare, {{"rndPlaySeqNo", "3"}, {"myFeedbackTypeCode", "4201"}}},
      {"GetRndPlayFeedback", "RndPlay/GetRndPlayFeedback",
       [](NM& c, Heard* h) { c.GetRndPlayFeedback("3", Record<GetRndPlayFeedbackResult>(h), Bare(h)); },
       {{"rndPlaySeqNo", "3"}}, OnOk::Record, OnRefused::Bare, {{"rndPlaySeqNo", "3"}, {"feedbackLikeCount", "12"}}},
      {"SetRndPlayFeedback", "RndPlay/SetRndPlayFeedback",
       [](NM& c, Heard* h) { c.SetRndPlayFeedback("3", "4206", Bare(h), Bare(h)); },
       {{"rndPlaySeqNo", "3"}, {"feedbackCode", "4206"}}, OnOk::Bare, OnRefused::Bare},
      {"CreateMediaRoom", "Space/CreateMediaRoom", [](NM& c, Heard* h) { c.CreateMediaRoom(Value(h), Bare(h)); },
       {{"userSeqNo", "<me>"}}, OnOk::Value, OnRefused::Bare, {{"mediaRoomSeqNo", "3"}}},
      {"GetMediaRoom", "Space/GetMediaRoom", [](NM& c, Heard* h) { c.GetMediaRoom("31", Value(h), Bare(h)); },
       {{"userSeqNo", "31"}}, OnOk::Value, OnRefused::Bare, {{"media1AssetSeqNo", 4}}},
      {"MediaAssetReport with its description", "Asset/SetMediaAssetReport",
       [](NM& c, Heard* h) { c.MediaAssetReport("4", "31", "4804", "spam", Bare(h), Bare(h)); },
       {{"mediaAssetSeqNo", "4"}, {"ownerUserSeqNo", "31"}, {"reportTypeCode", "4804"},
        {"reportDescriptionContent", "spam"}},
       OnOk::Bare, OnRefused::Bare},
      {"MediaAssetReport without one", "Asset/SetMediaAssetReport",
       [](NM& c, Heard* h) { c.MediaAssetReport("4", "31", "4801", "spam", Bare(h), Bare(h)); },
       {{"mediaAssetSeqNo", "4"}, {"ownerUserSeqNo", "31"}, {"reportTypeCode", "4801"},
        {"reportDescriptionContent", ""}},
       OnOk::Bare, OnRefused::Bare},
      {"GetFarm", "MiniGame/GetFarm", [](NM& c, Heard* h) { c.GetFarm("31", Value(h), Bare(h)); },
       {{"userSeqNo", "31"}}, OnOk::Value, OnRefused::Bare, {{"userFarmFilePath", "f/31.json"}}},
      {"GetBumpyraceHighScore", "MiniGame/GetBumpyraceHighScore",
       [](NM& c, Heard* h) { c.GetBumpyraceHighScore(Value(h), Bare(h)); }, {{"userSeqNo", "<me>"}}, OnOk::Value,
       OnRefused::Bare, {{"highScore", 900}}},
      {"SetBumpyraceHighScore", "MiniGame/SetBumpyraceHighScore",
       [](NM& c, Heard* h) { c.SetBumpyraceHighScore(950, Value(h), Bare(h)); },
       {{"userSeqNo", "<me>"}, {"highScore", "950"}}, OnOk::Value, OnRefused::Bare, {{"highScore", 950}}},
      {"GetItemStoreList", "ItemStore/GetItemStoreList", [](NM& c, Heard* h) { c.GetItemStoreList(Value(h), Bare(h)); },
       {}, OnOk::Value, OnRefused::Bare, {{"itemStoreList", Json::array()}}},
      {"GetItemStoreAssetListByPage", "ItemStore/GetItemStoreAssetListByPage",
       [](NM& c, Heard* h) { c.GetItemStoreAssetListByPage(Value(h), Bare(h)); }, {}, OnOk::Value, OnRefused::Bare,
       {{"totalCount", 0}}},
      {"GetUserInventory", "Inventory/GetUserInventory",
       [](NM& c, Heard* h) { c.GetUserInventory(Value(h), Bare(h)); }, {{"userSeqNo", "<me>"}}, OnOk::Value,
       OnRefused::Bare, {{"userInventoryList", Json::array({{{"itemSeqNo", 8}, {"itemCount", "xyz="}}})}}},
      {"GetUccContentAssetListByPage", "UccAsset/GetUccContentAssetListByPage",
       [](NM& c, Heard* h) { c.GetUccContentAssetListByPage(Value(h), Bare(h)); },
       {{"assetGroupCode", "1"}, {"assetTypeCode", "0"}, {"pageNo", "1"}, {"itemCountPage", "10000"}}, OnOk::Value,
       OnRefused::Bare, {{"assetList", Json::array()}}},
      {"DeleteUccContentAsset", "ItemStore/DeleteUccContentAsset",
       [](NM& c, Heard* h) { c.DeleteUccContentAsset("12", Bare(h), Bare(h)); }, {{"assetSeqNo", "12"}}, OnOk::Bare,
       OnRefused::Bare},
      {"UccContentAssetAcceptYn", "ItemStore/UccContentAssetAcceptYn",
       [](NM& c, Heard* h) { c.UccContentAssetAcceptYn("1", "0", "12", "2", Bare(h), Bare(h)); },
       {{"assetGroupCode", "1"}, {"assetTypeCode", "0"}, {"assetSeqNo", "12"}, {"assetStatusCode", "2"}}, OnOk::Bare,
       OnRefused::Bare},
      {"SetUccContentAssetAcceptYn", "ItemStore/SetUccContentAssetAcceptYn",
       [](NM& c, Heard* h) { c.SetUccContentAssetAcceptYn("1", "0", "12", "3", Bare(h), Bare(h)); },
       {{"assetGroupCode", "1"}, {"assetTypeCode", "0"}, {"assetSeqNo", "12"}, {"assetStatusCode", "3"}}, OnOk::Bare,
       OnRefused::Bare},
      {"GetUccContentAssetAdminListByPage", "ItemStore/GetUccContentAssetAdminListByPage",
       [](NM& c, Heard* h) { c.GetUccContentAssetAdminListByPage("1", "0", "1", Bare(h), Bare(h)); },
       {{"assetGroupCode", "1"}, {"assetTypeCode", "0"}, {"assetStatusCode", "1"}, {"pageNo", "1"},
        {"itemCountPage", "10000"}},
       OnOk::Bare, OnRefused::Bare},
  };
}

// Covers the request as well as the reply: the form is checked first, then exactly one callback of
// the declared shape must have run. A wrong adapter shows up as an entry in the wrong member of
// Heard.
TEST_F(NetworkManagerAdaptersTest, ASuccessReachesTheCallerInItsOwnShape) {
  for (const Endpoint& e : Endpoints()) {
    SCOPED_TRACE(e.name);
    Heard heard = Run(e, Reply::Envelope(200, "ok", e.result));
    // An optional, so it has to be asserted before the form is read through it. A failed ASSERT
    // leaves the whole test, and the remaining rows are then not run.
    auto sent = backend.LastRequest(e.path);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->form, Expected(e.form));
    // Texts come only from failure callbacks, so one here would mean that a good reply was also
    // reported as a failure.
    EXPECT_TRUE(heard.texts.empty());
    switch (e.ok) {
      case OnOk::Bare:
        EXPECT_EQ(heard.bare, 1);
        EXPECT_TRUE(heard.values.empty());
        break;
      case OnOk::Value:
        EXPECT_EQ(heard.bare, 0);
        // Guards the index below; with an empty vector heard.values[0] would be undefined
        // behaviour.
        ASSERT_EQ(heard.values.size(), 1u);
        // The untouched JSON value is handed on, so it must equal the scripted result completely.
        EXPECT_EQ(heard.values[0], e.result);
        break;
      case OnOk::Record:
        EXPECT_EQ(heard.bare, 0);
        ASSERT_EQ(heard.values.size(), 1u);
        // A record can carry fields the scripted result left out. GetDailyAccessMission, for
        // instance, scripts only some of the days while the record also has day2AccessYn. The
        // scripted part therefore has to be contained in the record, and equality is not asked
        // for.
        ExpectContains(heard.values[0], e.result);
        break;
    }
  }
}

// Refused by status or by envelope code alike; an unreadable body is a failure with nothing to read.
TEST_F(NetworkManagerAdaptersTest, AFailureReachesTheCallerAsItsAdapterSays) {
  // hasCode tells whether the body has an envelope code to extract, which matters only to the rows
  // marked Code.
  struct Case {
    const char* name;
    Plimora::Dev::Reply reply;
    bool hasCode;
  };
  // The first reply fails by its HTTP status and carries 10201 in the body. The second arrives
  // with status 200 and fails only by its envelope code 10202. The third has a body that cannot be
  // parsed at all.
  const Case cases[] = {{"refused status", Reply::HttpError(400, 10201, "refused"), true},
                        {"refused code", Reply::Envelope(10202, "refused"), true},
                        {"unreadable", Reply::NotJson(), false}};
  for (const Endpoint& e : Endpoints()) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(e.name) + ", " + c.name);
      // Popups opened by earlier rows and cases may still be open, so only the difference to this
      // number says anything about the current run.
      const std::size_t popupsBefore = OpenPopups().size();
      Heard heard = Run(e, c.reply);
      // Exactly one bare call is expected for a Bare refusal and none for the other kinds. Since
      // successes count in the same place, a success callback that ran by mistake would raise the
      // number.
      const int bare = e.refused == OnRefused::Bare ? 1 : 0;
      EXPECT_EQ(heard.bare, bare) << "a success callback never runs for a failure";
      EXPECT_TRUE(heard.values.empty());
      std::vector<std::string> texts;
      // The body arrives unchanged in all three cases, even when it is not JSON, because this
      // adapter does not look into it.
      if (e.refused == OnRefused::Text) texts = {c.reply.body};
      // Status 200 singles out the case refused by envelope code, so it expects "10202" and the
      // HTTP error "10201". For the unreadable body the list stays empty: the forwarder finds no
      // code and calls nobody.
      if (e.refused == OnRefused::Code && c.hasCode) texts = {c.reply.status == 200 ? "10202" : "10201"};
      EXPECT_EQ(heard.texts, texts);
      const auto popups = OpenPopups();
      if (e.refused == OnRefused::Popup) {
        // One popup more than before, asserted first because back() needs a list that is not
        // empty.
        ASSERT_EQ(popups.size(), popupsBefore + 1);
        // The message tells the user that creating the schedule failed. It is the same for the
        // family and the team schedule, and for all three kinds of failure.
        EXPECT_EQ(ContentOf(popups.back()), "일정 생성에 실패하였습니다.");
      } else {
        // An endpoint that reports to its caller, or to nobody, must not open a popup as well.
        EXPECT_EQ(popups.size(), popupsBefore);
      }
    }
  }
}

// A caller may pass no callbacks at all: the reply is still read, and dropped.
TEST_F(NetworkManagerAdaptersTest, AnEndpointWithoutCallbacksReadsTheReplyAndDropsIt) {
  // Calling an empty std::function throws std::bad_function_call, so every path from an endpoint
  // to its caller has to test the callback first. Running the complete table finds one that does
  // not.
  for (const Endpoint& e : Endpoints()) {
    SCOPED_TRACE(e.name);
    // Both outcomes are needed because success and failure go through different adapters.
    for (Plimora::Dev::Reply reply : {Reply::Envelope(200, "ok", e.result), Reply::HttpError(400, 10201, "no")}) {
      // A new capture for each reply keeps the exception count below tied to a single run.
      Engine::LogCapture log;
      // The returned Heard is ignored, since with null callbacks nothing can be written to it. Run
      // then relies on the indicator or on its fixed 300 ms to know that the reply was handled.
      Run(e, reply, /*withCallbacks=*/false);
      EXPECT_TRUE(backend.LastRequest(e.path));
      EXPECT_EQ(log.Count(Engine::LogType::Exception), 0);
    }
  }
}

TEST_F(NetworkManagerAdaptersTest, ATypedReplyMatchesKeysExactlyAndRefusesAWrongKind) {
  // The key starts with a small letter here while the record's member is UserSeqNo. The second key
  // matches exactly and proves that the rest of the reply is still read.
  backend.Script("Mission/GetDailyAccessMission",
                 Reply::Envelope(200, "ok", {{"userSeqNo", "31"}, {"day2AccessYn", "Y"}}));
  std::vector<NetworkManager::DailyAccessResult> got;
  int failed = 0;
  Client().GetDailyAccessMission([&](const NetworkManager::DailyAccessResult& r) { got.push_back(r); },
                                 [&] { ++failed; });
  // Waits for either outcome, so a reply wrongly treated as a failure ends the wait at once and
  // fails on the size check below.
  ASSERT_TRUE(TickUntil([&] { return !got.empty() || failed > 0; }));
  ASSERT_EQ(got.size(), 1u);
  // An unmatched key is no error; the member just keeps its empty default.
  EXPECT_EQ(got[0].UserSeqNo, "") << "\"userSeqNo\" is not \"UserSeqNo\"";
  EXPECT_EQ(got[0].day2AccessYn, "Y");

  // The sequence number is the JSON number 3 and not the text "3". Unlike the unknown key above,
  // this turns the whole reply into a failure, although the envelope itself says 200.
  backend.Script("Organization/GetEmployee", Reply::Envelope(200, "ok", {{"employeeInfo", {{"employeeSeqNo", 3}}}}));
  Engine::LogCapture log;
  int employees = 0;
  // The counter is shared with the first half and starts again at 0, so that the final check can
  // ask for exactly one failure.
  failed = 0;
  Client().GetEmployee("3", "", "", "", [&](const EmployeeSearchResult&) { ++employees; }, [&] { ++failed; });
  ASSERT_TRUE(TickUntil([&] { return employees > 0 || failed > 0; }));
  EXPECT_EQ(employees, 0);
  EXPECT_EQ(failed, 1) << "a number where a text belongs makes the reply unreadable";
  // The caller's failure callback has no arguments, so the error log is the place where the path
  // of the unreadable reply can be seen.
  EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Organization/GetEmployee"));
}

#ifndef NDEBUG
// Compiled only when NDEBUG is not defined, because the log line is expected of debug builds
// alone.
TEST_F(NetworkManagerAdaptersTest, AnAvatarPurchaseLogsItsAssetsInADebugBuild) {
  backend.Script("MCoin/SetMCoinMultiAssetPurchase", Reply::Envelope(200, "ok"));
  Engine::LogCapture log;
  Client().BuyAvatarAssetUsingMCoin(3, {{"2502", 11}, {"2503", 12}}, {}, {});
  // Checked before any tick, so the line has to be written during the call itself and not when the
  // reply comes. Each pair is shown as code => number, with commas between the pairs.
  EXPECT_TRUE(log.Contains(Engine::LogType::Log, "SetMCoinMultiAssetPurchase (2502 => 11, 2503 => 12)"));
  EXPECT_TRUE(backend.WaitForRequest("MCoin/SetMCoinMultiAssetPurchase", 2s)) << "and still posts";
  // Both callbacks are empty and cannot signal the end. The indicator going away does, so the
  // request is finished before the test is torn down.
  ASSERT_TRUE(TickUntil([&] { return !IndicatorRequested(); }));
}
#endif

// Runs each text through ReplyCode and then through CodeForwarder, which must agree: a code found
// is forwarded once, and without one the callback stays silent.
TEST_F(NetworkManagerAdaptersTest, ReplyCodeReadsTheEnvelopeCodeAsText) {
  struct Case {
    const char* reply;
    std::optional<std::string> code;
  };
  // The number 10501 is printed as decimal text, while "0905" is already text and keeps its
  // leading zero. A fraction such as 1.5 is neither a signed nor an unsigned integer and gives no
  // code. The array has no "code" member even though it contains a number, the HTML fails to
  // parse, and the empty text is turned away before parsing.
  const Case cases[] = {{R"({"code":10501,"message":"x"})", "10501"},
                        {R"({"code":"0905"})", "0905"},
                        {R"({"message":"no code"})", std::nullopt},
                        {R"({"code":1.5})", std::nullopt},
                        {R"([10501])", std::nullopt},
                        {"<html></html>", std::nullopt},
                        {"", std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    EXPECT_EQ(NetworkManagerAdapters::ReplyCode(c.reply), c.code);
    std::vector<std::string> heard;
    // The adapter is called directly with the reply text, without a request, so the result is
    // there as soon as the call returns.
    NetworkManagerAdapters::CodeForwarder([&](const std::string& code) { heard.push_back(code); })(c.reply);
    EXPECT_EQ(heard, c.code ? std::vector<std::string>{*c.code} : std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace Plimora::Network
