// The campus and family endpoints that only send (their replies are dropped), the one-key employee
// searches, the feedback desks' posts and the change of the family's representative.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "plimora/backend/HeardCalls.h"
#include "plimora/backend/NetworkManagerTesting.h"
#include "plimora/backend/StringUtility.h"
#include "plimora/campus/WorkMemoManager.h"
#include "plimora/social/MemberManager.h"

namespace Plimora::Network {
namespace {

using NM = NetworkManager;
using Plimora::Dev::NameValues;

// One row of the table below: the call to make, the path it has to reach and the exact form
// expected there, field order included.
struct SendOnlyEndpoint {
  const char* name;
  const char* path;
  std::function<void(NM&)> call;
  NameValues form;  // "<me>" stands for the signed-in user
};

class NetworkManagerWorkplaceTest : public NetworkManagerTest {
 protected:
  void SetUp() override {
    NetworkManagerTest::SetUp();
    // The work memo requests carry the signed-in user's number, so the sign-in has to be finished
    // before a test sends anything.
    SignInAndSettle();
  }

  // Takes the form by copy, so the table row keeps its placeholder and can be compared again on
  // the next pass. A value is replaced only when the whole of it equals the placeholder.
  NameValues WithMe(NameValues form) {
    for (auto& [name, value] : form)
      if (value == "<me>") value = Client().UserSeqNo();
    return form;
  }

  // Waits for the request to be recorded and also for nothing to be in flight, so the reply has
  // been dealt with before the caller goes on. On a timeout the check fails without stopping the
  // test and the result may be empty, which is why callers assert it before reading the form.
  std::optional<Dev::RecordedRequest> SentTo(const char* path) {
    EXPECT_TRUE(TickUntil([&] { return backend.LastRequest(path).has_value() && NothingInFlight(); })) << path;
    return backend.LastRequest(path);
  }
};

// Six endpoints are each called with an accepting and a refusing reply, twelve calls in all, and
// the form must be the same both times. The rows also pin down two conversions: an empty team name
// is sent as an empty field, not left out, and a read flag of true is sent as "Y".
TEST_F(NetworkManagerWorkplaceTest, SendOnlyRequestsPostEveryFieldInOrderAndReachNoCaller) {
  const std::vector<SendOnlyEndpoint> endpoints = {
      {"GetOrg", "Organization/GetOrg", [](NM& c) { c.GetOrg("9"); }, {{"organizationSeqNo", "9"}}},
      {"RemoveUserOrg", "Organization/RemoveUserOrg", [](NM& c) { c.RemoveUserOrg("40"); }, {{"userSeqNo", "40"}}},
      {"UpdateTeam",
       "Organization/UpdateTeam",
       [](NM& c) { c.UpdateTeam("9", "T1", ""); },
       {{"organizationSeqNo", "9"}, {"organizationTeamCode", "T1"}, {"organizationTeamName", ""}}},
      {"GetReceiveWorkMemoListByPage",
       "Communication/GetReceiveWorkMemoListByPage",
       [](NM& c) { c.GetReceiveWorkMemoListByPage("1", "20"); },
       {{"userSeqNo", "<me>"}, {"pageNo", "1"}, {"itemCountPage", "20"}}},
      {"GetSendWorkMemoListByPage",
       "Communication/GetSendWorkMemoListByPage",
       [](NM& c) { c.GetSendWorkMemoListByPage("2", "10"); },
       {{"userSeqNo", "<me>"}, {"pageNo", "2"}, {"itemCountPage", "10"}}},
      {"UpdateWorkMemoReadYN",
       "Communication/UpdateWorkMemoReadYN",
       [](NM& c) { c.UpdateWorkMemoReadYN("5", "41", "31", true); },
       {{"workMemoSeqNo", "5"},
        {"workMemoReceiveUserSeqNo", "41"},
        {"workMemoSendUserSeqNo", "31"},
        {"workMemoReadYN", "Y"}}},
  };
  for (const SendOnlyEndpoint& e : endpoints) {
    SCOPED_TRACE(e.name);
    for (Reply reply : {Reply::Envelope(200, "ok"), Reply::HttpError(400, 10201, "refused")}) {
      // Without this, SentTo could be satisfied by the request of the previous pass and return
      // before the new one is sent.
      backend.ClearRecorded();
      backend.Script(e.path, std::move(reply));
      e.call(Client());
      const std::optional<Dev::RecordedRequest> sent = SentTo(e.path);
      ASSERT_TRUE(sent);
      EXPECT_EQ(sent->form, WithMe(e.form));
    }
  }
}

// The name is the second of ten fields. It is checked in two steps: the sent text differs from the
// name, and decrypting it with the default key gives the name back. The first step alone would
// also pass for a garbled name, the second alone says nothing about what was sent.
TEST_F(NetworkManagerWorkplaceTest, AddUserOrgNeverSendsTheEmployeesNameInTheClear) {
  backend.Script("Organization/AddUserOrg", Reply::Envelope(200, "ok"));
  Client().AddUserOrg("40", "김하나", "E-7", "J2", "2", "5", "14", "1.5", "0", "-3.25");
  const std::optional<Dev::RecordedRequest> sent = SentTo("Organization/AddUserOrg");
  ASSERT_TRUE(sent);
  // The size is asserted before the form is indexed, and it also rules out an extra field that
  // carries the plain name.
  ASSERT_EQ(sent->form.size(), 10u);
  EXPECT_EQ(sent->form[1].first, "userName");
  EXPECT_NE(sent->form[1].second, "김하나");
  const Engine::Result<std::string> name = StringUtility::AesDecrypt(sent->form[1].second, StringUtility::DEFAULT_AES_KEY());
  ASSERT_TRUE(name);
  EXPECT_EQ(*name, "김하나");
  // The encrypted field has been checked by decrypting it, so it is taken out of a copy and the
  // nine plain fields are compared exactly, in order.
  NameValues rest = sent->form;
  rest.erase(rest.begin() + 1);
  EXPECT_EQ(rest, (NameValues{{"userSeqNo", "40"},
                              {"userEmployeeId", "E-7"},
                              {"userJobTitleCode", "J2"},
                              {"userLocationFloorNo", "2"},
                              {"userLocationModuleNo", "5"},
                              {"userLocationSeatNo", "14"},
                              {"userSeatLocationX", "1.5"},
                              {"userSeatLocationY", "0"},
                              {"userSeatLocationZ", "-3.25"}}));
}

// The four searches share one path and one form of four keys, with the unused keys sent as empty
// texts. Three are compared as whole forms; the search by phone number stands apart because its
// key is sent encrypted and cannot be compared with a plain text.
TEST_F(NetworkManagerWorkplaceTest, OneKeySearchesFillTheirKeyAndSendTheOthersEmpty) {
  struct Search {
    const char* name;
    std::function<void(NM&, HeardCalls&)> call;
    NameValues form;
  };
  const std::vector<Search> searches = {
      {"BySeqNo",
       [](NM& c, HeardCalls& h) { c.GetEmployeeBySeqNo("3", h.Record<EmployeeSearchResult>(), h.Failed()); },
       {{"employeeSeqNo", "3"}, {"employeeId", ""}, {"employeeName", ""}, {"employeePhoneNo", ""}}},
      {"ById",
       [](NM& c, HeardCalls& h) { c.GetEmployeeById("E-7", h.Record<EmployeeSearchResult>(), h.Failed()); },
       {{"employeeSeqNo", ""}, {"employeeId", "E-7"}, {"employeeName", ""}, {"employeePhoneNo", ""}}},
      {"ByName",
       [](NM& c, HeardCalls& h) { c.GetEmployeeByName("Kim", h.Record<EmployeeSearchResult>(), h.Failed()); },
       {{"employeeSeqNo", ""}, {"employeeId", ""}, {"employeeName", "Kim"}, {"employeePhoneNo", ""}}},
  };
  const Engine::JsonValue found = {{"employeeInfo", {{"employeeSeqNo", "3"}, {"employeeName", "Kim"}}}};
  for (const Search& s : searches) {
    SCOPED_TRACE(s.name);
    backend.ClearRecorded();
    backend.Script("Organization/GetEmployee", Reply::Envelope(200, "ok", found));
    HeardCalls heard;
    s.call(Client(), heard);
    // Any callback ends this wait, a failure too; the size check after it tells whether it was the
    // success that ran.
    ASSERT_TRUE(TickUntil([&] { return heard.Any(); }));
    ASSERT_EQ(heard.values.size(), 1u);
    ExpectContains(heard.values[0], found);
    EXPECT_EQ(backend.LastRequest("Organization/GetEmployee")->form, s.form);
  }
  // The phone number search gets the refusing reply, so it covers the failure callback together
  // with the encrypted key. The form is recorded whatever the answer is.
  backend.ClearRecorded();
  backend.Script("Organization/GetEmployee", Reply::HttpError(400, 10201, "refused"));
  HeardCalls heard;
  Client().GetEmployeeByPhoneNo("01012345678", heard.Record<EmployeeSearchResult>(), heard.Failed());
  ASSERT_TRUE(TickUntil([&] { return heard.Any(); }));
  EXPECT_EQ(heard.failed, 1);
  const NameValues sent = backend.LastRequest("Organization/GetEmployee")->form;
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent[3].first, "employeePhoneNo");
  EXPECT_NE(sent[3].second, "01012345678");
  const Engine::Result<std::string> phone = StringUtility::AesDecrypt(sent[3].second, StringUtility::DEFAULT_AES_KEY());
  ASSERT_TRUE(phone);
  EXPECT_EQ(*phone, "01012345678");
}

// Three desks and two outcomes make six posts. The desks differ only in the board number, and the
// success or failure of the post reaches the matching action exactly once, the other one not at
// all.
TEST_F(NetworkManagerWorkplaceTest, EachFeedbackDeskPostsToItsBoardWithoutNotificationAndHandsTheOutcomeOn) {
  struct Desk {
    const char* board;
    // A member pointer lets one loop run the three desks, which works as long as their signatures
    // stay the same.
    void (NM::*send)(const std::string&, const std::string&, NM::Action, NM::Action);
  };
  const Desk desks[] = {{"3", &NM::FeedbackToStore}, {"4", &NM::FeedbackToCafe}, {"5", &NM::FeedbackToRestaurant}};
  for (const Desk& desk : desks) {
    SCOPED_TRACE(desk.board);
    for (const bool accepted : {true, false}) {
      backend.ClearRecorded();
      backend.Script("Board/CreatePost", accepted ? Reply::Envelope(200, "ok") : Reply::HttpError(500, 10100, "down"));
      HeardCalls heard;
      (Client().*desk.send)("맛있어요", "커피가 좋아요", heard.Bare(), heard.Failed());
      ASSERT_TRUE(TickUntil([&] { return heard.Any(); }));
      EXPECT_EQ(heard.bare, accepted ? 1 : 0);
      EXPECT_EQ(heard.failed, accepted ? 0 : 1);
      EXPECT_EQ(backend.LastRequest("Board/CreatePost")->form, (NameValues{{"boardSeqNo", desk.board},
                                                                           {"postTitleName", "맛있어요"},
                                                                           {"postDetailContent", "커피가 좋아요"},
                                                                           {"postNotificationYn", "N"}}));
    }
  }
}

// First the change is refused and no family request may follow; then it is accepted and the family
// is loaded again.
TEST_F(NetworkManagerWorkplaceTest, ANewRepresentativeReloadsTheFamilyOnlyOnceTheBackendTookIt) {
  // SetFamilyRepresent is given only the user's number. The family number in both forms below is
  // the one held by MemberManager, so it has to be set before the calls.
  MemberManager::Instance()->familySeqNo = "77";
  backend.Script("Member/GetFamilyUserInformation",
                 Reply::Envelope(200, "ok", Engine::JsonValue{{"familySeqNo", "77"}}));
  backend.Script("Member/SetFamilyRepresent", Reply::HttpError(400, 10201, "refused"));
  Client().SetFamilyRepresent("31");
  ASSERT_TRUE(SentTo("Member/SetFamilyRepresent"));
  // This absence means something because SentTo has already waited until nothing was in flight, so
  // the refusal has been handled by now.
  EXPECT_FALSE(backend.LastRequest("Member/GetFamilyUserInformation"));

  backend.Script("Member/SetFamilyRepresent", Reply::Envelope(200, "ok"));
  Client().SetFamilyRepresent("31");
  const std::optional<Dev::RecordedRequest> reload = SentTo("Member/GetFamilyUserInformation");
  ASSERT_TRUE(reload);
  EXPECT_EQ(backend.LastRequest("Member/SetFamilyRepresent")->form,
            (NameValues{{"familySeqNo", "77"}, {"userSeqNo", "31"}}));
  EXPECT_EQ(reload->form, (NameValues{{"familySeqNo", "77"}}));
}

// The same list is loaded twice and then an empty one. The update count goes 1, 1, 2: the first
// load changes the store, the second brings nothing new, the third empties it.
TEST_F(NetworkManagerWorkplaceTest, TheSentWorkMemosReplaceTheStoresListAndAnnounceOnlyAChangeOrAnEmptyList) {
  WorkMemoManager& store = *WorkMemoManager::Instance();
  int updates = 0;
  // The handler writes to a local of this test while the store is a shared instance that outlives
  // it, so the handle is kept and removed at the end.
  const Engine::EventHandle handle = store.OnWorkMemoListUpdated.Add([&] { ++updates; });
  // Sends one load and returns once its reply has been handled, so the store and the counter can
  // be checked right after each call. The memos are wrapped under "sendMemo", the name the list
  // has inside the result.
  const auto load = [&](Engine::JsonValue memos) {
    backend.ClearRecorded();
    backend.Script("Communication/GetSendWorkMemoList",
                   Reply::Envelope(200, "ok", Engine::JsonValue{{"sendMemo", memos}}));
    Client().GetSendWorkMemoList();
    EXPECT_TRUE(SentTo("Communication/GetSendWorkMemoList"));
  };
  const Engine::JsonValue two = Engine::JsonValue::array(
      {{{"workMemoSeqNo", "8"}, {"workMemoReadYn", "N"}}, {{"workMemoSeqNo", "7"}, {"workMemoReadYn", "Y"}}});
  load(two);
  EXPECT_EQ(updates, 1);
  load(two);
  EXPECT_EQ(updates, 1);
  ASSERT_EQ(store.SentMemoList().size(), 2u);
  EXPECT_EQ(store.SentMemoList()[0].workMemoSeqNo, "8");
  load(Engine::JsonValue::array());
  EXPECT_EQ(updates, 2);
  EXPECT_TRUE(store.SentMemoList().empty());
  EXPECT_EQ(backend.LastRequest("Communication/GetSendWorkMemoList")->form,
            (NameValues{{"userSeqNo", Client().UserSeqNo()}}));
  store.OnWorkMemoListUpdated.Remove(handle);
}

}  // namespace
}  // namespace Plimora::Network
