/*
 * Drives the lobby screen through canned backend replies and checks what it puts in front of the
 * user, in what order, and what it sends back. The fixture keeps one reply per path; a test
 * arranges replies, stored preferences and the sign-in record, builds a lobby, then ticks frames
 * until the start chain or a request has moved on. Shown() names what is up and Dismiss() closes
 * it by that name, and RunStartPopups() turns the two into a list to compare. Whatever steers the
 * start chain has to be arranged before MakeLobby(). Sign-in record, preferences and singletons
 * outlive a lobby, so the tests that loop over cases reset what they changed.
 */
#include "plimora/lobby/LobbyUI.h"

#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/assets/Blueprints.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/platform/CloudDevice.h"
#include "engine/core/WallClock.h"
#include "engine/net/WebRequest.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/UIDriver.h"
#include "plimora/companions/NPCDialogUI.h"
#include "plimora/companions/PetManager.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/core/Client.h"
#include "plimora/core/CloudServicesManager.h"
#include "plimora/education/RERoomListManagerUI.h"
#include "plimora/education/REStartButtonPanel.h"
#include "plimora/education/RoadEducationTown.h"
#include "plimora/core/SceneChangeManager.h"
#include "plimora/core/Setting.h"
#include "plimora/core/Utility.h"
#include "plimora/lobby/AccountManagerUI.h"
#include "plimora/lobby/ProfileSelectUI.h"
#include "plimora/games/MissionUIDataManager.h"
#include "plimora/lobby/AttendanceCheckUI.h"
#include "plimora/lobby/LobbyPanelBlueprints.h"
#include "plimora/lobby/LobbyScreenTesting.h"
#include "plimora/lobby/MiboLobbyManager.h"
#include "plimora/lobby/TutorialBlueprints.h"
#include "plimora/lobby/TutorialManager.h"
#include "plimora/session/SessionManager.h"
#include "plimora/social/MemberManager.h"
#include "plimora/social/MemberManagerUI.h"
#include "plimora/social/NoticeUI.h"
#include "plimora/ui/BundleTesting.h"
#include "plimora/world/MiboTown.h"
#include "plimora/world/MiboTownScene.h"
#include "plimora/ui/PlimoraUIPanelManagerBase.h"
#include "plimora/ui/UITesting.h"

namespace Plimora {
namespace {

using Mode = LobbyUI::PlayPlaceMode;
using Network::Reply;
using Json = nlohmann::ordered_json;

// Objects of type T in the loaded scenes, inactive ones included, the templates left out.
template <class T>
std::vector<T*> LiveObjectsOfType() {
  std::vector<T*> out;
  // Templates are objects too, kept below the holder; counted along with their instances they
  // would spoil the checks for exactly one screen or panel.
  for (T* found : Engine::FindObjectsOfType<T>(true))
    if (!found->transform()->IsChildOf(Engine::Blueprints::holder())) out.push_back(found);
  return out;
}

// The signed-in lobby: the lobby panel made from its template on a canvas with the notice panels and
// the terms panel beside it, the mascot's talks, and the dev backend behind every request.
class LobbyUITest : public Testing::LobbyScreenTest {
 protected:
  static constexpr const char* kMissionTalk = "talk:mission";
  // Looks at the opening word alone: a line starting with it belongs to the mission talk, any
  // other line to the greeting. The "talk:" prefix of both results is what Dismiss() and
  // RunStartPopups() branch on.
  static std::string TalkOf(const std::string& line) {
    return line.rfind("가입", 0) == 0 ? kMissionTalk : "talk:greeting";
  }

  // The order matters: templates and bundle first, then the replies, then the panels, then the
  // panel manager that looks for them, and the sign-in last, so that its requests meet replies
  // that are already set.
  void SetUp() override {
    LobbyScreenTest::SetUp();
    LobbyPanelBlueprints::Register();
    TutorialBlueprints::Register();
    MiboTownScene::Register();
    UI::Testing::LoadDefaultBundle();
    // Two paths that the lobby posts to while its start chain runs; a plain success is enough,
    // since the tests look at the recorded requests.
    for (const char* path : {"Usage/CreateUserSpaceUsage", "Mission/SetUserMissionV3"})
      Answer(path, Reply::Envelope(200, "ok"));
    // Makes "nothing comes up" the default, so a test about a button need not close start popups
    // first.
    Quiet();
    news = NoticePanelUnder("NewsNoticeUI");
    events = NoticePanelUnder("EventNoticeUI");
    // The terms panel's own template belongs to the sign screens; here any panel of its name serves.
    terms = PanelUnder<UI::Testing::CountingPanel>("RepermissionPanelUI");
    classList = PanelUnder<RERoomListManagerUI>("RERoomListManagerUI");
    // Finds the panels above in place.
    canvas->gameObject()->AddComponent<UI::PlimoraUIPanelManager>();
    SignInAndFetch();
  }
  void TearDown() override {
    // The reply handlers hold `this` and read the fixture's map under its mutex. A request still
    // under way must not outlive them, nor run on into the next test.
    EXPECT_TRUE(TickUntil([] { return Engine::WebRequest::TEST_InFlight() == 0; }));
    LobbyScreenTest::TearDown();
  }

  // Makes an empty panel that the panel manager can find by name. It is switched off before T is
  // added, so it counts as closed until something opens it; Shown() takes an active panel for an
  // open one.
  template <class T>
  T* PanelUnder(const char* name) {
    Engine::GameObject* go = Engine::GameObject::Create(name, canvas->transform());
    go->AddComponent<Engine::RectTransform>();
    go->SetActive(false);
    return go->AddComponent<T>();
  }

  // BuildTemplate() puts the NoticeUI component on the very object it is given, so the component
  // is fetched afterwards and not added here.
  NoticeUI* NoticePanelUnder(const char* name) {
    Engine::GameObject* go = Engine::GameObject::Create(name, canvas->transform());
    NoticeUI::BuildTemplate(*go);
    return go->GetComponent<NoticeUI>();
  }

  // The backend's reply on path from now on, until the next one (the server's threads read it).
  void Answer(const std::string& path, Reply reply) {
    std::lock_guard lock(replyMutex);
    // Read before the insert below, which would make the count 1 in any case and leave the path
    // without a handler.
    const bool installed = replies.count(path) > 0;
    replies.insert_or_assign(path, std::move(reply));
    if (installed) return;
    // Installed once per path. It looks the reply up at each request, so a later Answer() changes
    // the map and not the handler: after Boards(0, 0, 0) and then Boards(1, 2, 1) the next request
    // gets the second. The entry is written before the handler exists, so at() finds it.
    backend.Handle(path, [this, path](const Dev::RecordedRequest&) {
      std::lock_guard lock(replyMutex);
      // Returns a copy made while the lock is held, so a later Answer() cannot change a reply that
      // is being sent.
      return replies.at(path);
    });
  }

  // A returning user's day: every start popup has a reason to stay away.
  void Quiet() {
    // One line per popup: the mission talk, the greeting, the notices, the attendance card. The
    // card stays away because of "N", not because of the seven days. The terms panel hangs on the
    // sign-in record and the put-away dates on PlayerPrefs; neither is touched here, so a test
    // that changes them resets them itself.
    Missions("7101");
    Engine::PlayerPrefs::SetString(LobbyUI::kHelloKey, "Y");
    Boards(0, 0, 0);
    Attendance("N", 7);
  }
  // Serves a list of one mission whose status is the argument. With "7101" the lobby says nothing;
  // with "7102" the mission talk comes up and one "Mission/SetUserMissionV3" request goes out.
  void Missions(const char* signUpState) {
    const Json signUp{{"missionSeqNo", 1}, {"missionTypeCode", "6702"}, {"userMissionStatusCode", signUpState}};
    Answer("Mission/GetMissionByPageV2",
           Reply::Envelope(200, "ok", {{"totalItemCount", 1}, {"missionList", Json::array({signUp})}}));
  }
  static Json Board(int seqNo, int posts) {
    // Starts as an array on purpose: a default Json is null, and a board without posts would then
    // carry null where a list belongs.
    Json list = Json::array();
    for (int i = 0; i < posts; ++i) list.push_back({{"postSeqNo", i + 1}, {"postTitleName", "notice"}});
    return {{"boardSeqNo", seqNo}, {"totalPostCount", posts}, {"postList", list}};
  }
  // The three boards travel in one reply, so one call sets them all. Boards(1, 2, 1) gives one
  // news post, two guide posts and one event post. The "guidInfo" spelling is part of the reply's
  // format.
  void Boards(int newsPosts, int guidePosts, int eventPosts) {
    Answer("Board/GetPopupPostListForAppStart",
                   Reply::Envelope(200, "ok",
                                   {{"result",
                                     {{"newsInfo", Board(1, newsPosts)},
                                      {"guidInfo", Board(2, guidePosts)},
                                      {"eventInfo", Board(6, eventPosts)}}}}));
  }
  void Attendance(const char* updateYn, int visitedDays) {
    Json access{{"UserSeqNo", "1001"}, {"updateYn", updateYn}};
    // Marks the first visitedDays days and leaves the rest: with 3, day1AccessYn to day3AccessYn
    // are "Y" and day4AccessYn to day7AccessYn are "N", which Shown() reports as "attendance:3".
    for (int day = 1; day <= 7; ++day)
      access["day" + std::to_string(day) + "AccessYn"] = day <= visitedDays ? "Y" : "N";
    Answer("Mission/GetDailyAccessMission", Reply::Envelope(200, "ok", access));
  }
  // Leaves the preference that putting a board away leaves, dated back by the given time. The date
  // is local time, and the key differs by board, so one board's date does not hide another.
  static void CloseNoticeAgo(Network::PopupPostTypeCodes code, std::chrono::minutes ago) {
    Engine::PlayerPrefs::SetString(NoticeUI::CloseDateKey(code), Engine::WallClock::LocalNow().Plus(-ago).ToString());
  }

  // Builds the lobby while its object is off, so that it comes alive with all its parts in place,
  // and then gives it one frame. The object's name is the first part of paths such as
  // "LobbyUI/EventButton". The caller destroys the lobby before making another.
  LobbyUI* MakeLobby() {
    Engine::GameObject* made = Engine::GameObject::Create("LobbyUI", canvas->transform());
    made->SetActive(false);
    LobbyUI::BuildInto(*made);
    made->SetActive(true);
    engine.Frames(1);
    return made->GetComponent<LobbyUI>();
  }

  // What is up in front of the lobby now, by kind; empty for nothing.
  std::string Shown() const {
    // The checks run in a fixed order and the first hit wins, so one name comes back even if two
    // things were up. A common popup is looked for last.
    if (NPCDialogUI* talk = NPCDialogUI::Current()) return TalkOf(talk->Content());
    if (terms->gameObject()->activeSelf()) return "terms";
    // Two panels serve three boards, so the name is taken from the type code the panel holds now.
    // That is how "Guids" can come up without a panel of its own.
    for (NoticeUI* notice : {news, events})
      if (notice->gameObject()->activeSelf()) return std::string(Network::MemberName(notice->PopupTypeCode()));
    // The card has an outer object and an inner attendanceUI that are switched separately; it is
    // up only when both are on.
    for (AttendanceCheckUI* card : Engine::FindObjectsOfType<AttendanceCheckUI>())
      if (card->gameObject()->activeSelf() && card->attendanceUI->activeSelf())
        return "attendance:" + std::to_string(card->MarkedCount());
    if (UI::PlimoraUICommonPopup* popup = LastPopup()) return "popup:" + ContentOf(popup);
    return {};
  }
  // Expects a name just returned by Shown() and closes that thing the way its kind needs. A name
  // with none of the prefixes is a notice: the news panel is closed if it is open, otherwise the
  // event panel.
  void Dismiss(const std::string& shown) {
    if (shown.rfind("talk:", 0) == 0) {
      // Taps on while a line of this talk shows; the next talk may follow at once.
      for (int taps = 0; taps < 10 && NPCDialogUI::Current(); ++taps) {
        // A copy, because the text is compared after the tap, when the dialog may already show
        // another line or be gone.
        const std::string line = NPCDialogUI::Current()->Content();
        // Another talk may have taken over the dialog after the last tap. Stopping here leaves it
        // for RunStartPopups() to record; tapping on would swallow it.
        if (TalkOf(line) != shown) break;
        EXPECT_TRUE(Engine::UIDriver::Click(NPCDialogUI::Current()->_panelButton->gameObject()));
        // Waits for the tap to take effect. Without this the next round would read the old line
        // and tap it twice.
        engine.FramesUntil(
            [&] { return !NPCDialogUI::Current() || NPCDialogUI::Current()->Content() != line; }, 100);
      }
    } else if (shown == "terms") {
      terms->CloseUI();
    } else if (shown.rfind("popup:", 0) == 0) {
      CloseAllPopups();
    } else if (shown.rfind("attendance:", 0) == 0) {
      for (AttendanceCheckUI* card : Engine::FindObjectsOfType<AttendanceCheckUI>()) card->OnCloseButtonClicked();
    } else {
      (news->gameObject()->activeSelf() ? news : events)->OnCloseButtonClicked();
    }
  }
  // Runs the lobby's start popups, closing each as the user would; what came up, in order.
  std::vector<std::string> RunStartPopups(LobbyUI* lobby) {
    std::vector<std::string> shown;
    // Stops at ten entries, more than any case expects, so that a popup that keeps returning fails
    // the comparison.
    while (shown.size() < 10) {
      // Waits for either outcome: something is up, or the chain has ended. If nothing is up
      // afterwards, the list is complete.
      EXPECT_TRUE(TickUntil([&] { return lobby->StartPopups().IsCompleted() || !Shown().empty(); }));
      const std::string now = Shown();
      if (now.empty()) break;
      // Each line of a talk has its dialog box.
      if (shown.empty() || shown.back() != now || now.rfind("talk:", 0) != 0) shown.push_back(now);
      Dismiss(now);
      // The next round must not read the same popup again, or it would be listed twice.
      EXPECT_TRUE(TickUntil([&] { return Shown() != now; })) << now << " stays up";
    }
    return shown;
  }

  // The family and friend lists as the backend holds them for the signed-in user, loaded as the
  // sign-in loads them; `me` stands for the user's own number.
  void LoadMembers(const std::vector<Json>& family, const std::vector<Json>& friends) {
    // Sets both list replies, asks for both lists and returns once the member manager has
    // announced them, so a lobby made afterwards starts from these members.
    MemberManager* members = MemberManager::Instance();
    // The lists' earlier loads (the sign-in's, an answer's reload) end first, or they count as these.
    EXPECT_TRUE(TickUntil([members] {
      return members->IsInitializedMemberList() && members->IsInitializedGuestList() &&
             Engine::WebRequest::TEST_InFlight() == 0;
    }));
    const std::string me = Network::NetworkManager::Instance()->UserSeqNo();
    Json familyList = Json::array();
    // Taken by value, since "me" is replaced in it and the caller's list is const. The user's
    // number is known only after the sign-in, which is why the tests write a placeholder.
    for (Json member : family) {
      if (member["userSeqNo"] == "me") member["userSeqNo"] = me;
      familyList.push_back(member);
    }
    // The user counts are fixed texts, whatever the length of the lists; the tests depend on the
    // list entries.
    Answer("Member/GetFamilyUserInformation",
           Reply::Envelope(200, "ok", {{"familySeqNo", "31"}, {"familyUserCount", "2"}, {"familyUserList", familyList}}));
    Answer("Member/GetFriendInformation",
           Reply::Envelope(200, "ok", {{"userFriendCount", "3"}, {"userFriendList", Json(friends)}}));
    // The same number as in the reply. It comes back as familySeqNo when the family invitation is
    // answered.
    members->familySeqNo = "31";
    bool familyHeard = false;
    bool friendsHeard = false;
    // The listeners are in place before the requests go out, so neither announcement can be
    // missed.
    const auto family_ = members->OnFamilyDataUpdate.Add([&](const std::vector<MemberData>&) { familyHeard = true; });
    const auto friends_ = members->OnGuestDataUpdated.Add([&](const std::vector<FriendData>&) { friendsHeard = true; });
    Network::NetworkManager::Instance()->GetFamilyUserinfo(Network::NetworkManager::Action{}, {});
    members->GetFriendInformation();
    EXPECT_TRUE(TickUntil([&] { return familyHeard && friendsHeard; }));
    // The listeners refer to local variables of this method; left in place, the next update would
    // write to variables that are gone.
    members->OnFamilyDataUpdate.Remove(family_);
    members->OnGuestDataUpdated.Remove(friends_);
  }
  // Answers the questions the chain asks as they come, the n-th with answers[n] (the last answer for
  // the rest); what was asked, in order. Only one question may be up at a time.
  std::vector<std::string> AnswerEach(LobbyUI* lobby, const std::vector<std::string>& answers) {
    std::vector<std::string> asked;
    while (asked.size() < 10) {
      EXPECT_TRUE(TickUntil([&] { return lobby->StartPopups().IsCompleted() || !PopupTexts().empty(); }));
      // Kept as a copy to tell below when the question has changed. Two questions in a row with
      // the same text would look like one that never closes, so the tests use different names.
      const std::vector<std::string> open = PopupTexts();
      if (open.empty()) break;
      EXPECT_EQ(open.size(), 1u) << "one question at a time";
      // The space is reported after the invitations are settled. This needs the recorded requests
      // cleared before the lobby is made, or an earlier report would be found here.
      EXPECT_FALSE(backend.LastRequest("Usage/CreateUserSpaceUsage").has_value()) << "reported with a question up";
      asked.push_back(open.back());
      // The question is already in `asked`, so its size counts from 1. With one answer, question 3
      // gives min(3, 1) - 1 = 0, the same answer again; with three answers, question 2 gives index
      // 1. The list must not be empty: 0 - 1 would wrap round.
      EXPECT_TRUE(ClickPopupButton(answers[std::min(asked.size(), answers.size()) - 1]));
      EXPECT_TRUE(TickUntil([&] { return PopupTexts() != open; }));
    }
    return asked;
  }
  static Json Member(const char* userSeqNo, const char* nickname, const char* type) {
    return {{"userSeqNo", userSeqNo}, {"nickname", nickname}, {"familyUserTypeCode", type}};
  }
  // The status decides whether the lobby asks: in the cases below "0603" brings a question, while
  // "0601" and "0602" bring none.
  static Json Friend(const char* userSeqNo, const char* nickname, const char* status) {
    return {{"userSeqNo", userSeqNo}, {"nickname", nickname}, {"userFriendStatusCode", status}};
  }

  // Guards `replies`, which the test thread writes and the server's threads read.
  std::mutex replyMutex;
  std::map<std::string, Reply> replies;
  // The panels belong to objects below the canvas; these pointers only refer to them and are set
  // in SetUp().
  NoticeUI* news = nullptr;
  NoticeUI* events = nullptr;
  UI::Testing::CountingPanel* terms = nullptr;
  RERoomListManagerUI* classList = nullptr;
};

// A case arranges just its difference from a quiet day and lists what must come up, in order. An
// empty list means that the chain ends without showing anything.
TEST_F(LobbyUITest, TheStartPopupsComeInTheirFixedOrderEachOnlyWhenItHasAReason) {
  const std::string greeting = "talk:greeting";
  const std::string mission = kMissionTalk;
  struct Case {
    const char* name;
    std::function<void()> arrange;
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {"a returning user", [] {}, {}},
      {"everything new",
       [&] {
         // Gives all the popups but the terms a reason at once, which is what fixes their order:
         // mission talk, greeting, the three boards, then the card.
         Missions("7102");
         Engine::PlayerPrefs::DeleteKey(LobbyUI::kHelloKey);
         Boards(1, 2, 1);
         Attendance("Y", 7);
       },
       {mission, greeting, "News", "Guids", "Events", "attendance:7"}},
      {"notices put away for today, an old date dropped",
       [&] {
         // All three boards have a post, so only the dates decide. 60 and 1380 minutes lie within
         // a day of 1440 and keep News and Events away; 1500 lies beyond it, so Guids comes up.
         Boards(1, 1, 1);
         CloseNoticeAgo(Network::PopupPostTypeCodes::News, std::chrono::minutes(60));
         CloseNoticeAgo(Network::PopupPostTypeCodes::Guids, std::chrono::minutes(25 * 60));
         CloseNoticeAgo(Network::PopupPostTypeCodes::Events, std::chrono::minutes(23 * 60));
       },
       {"Guids"}},
      {"an agreement missing, the card of day three",
       [&] {
         Network::ResSignIn record = *User().signInInfo();
         // An empty consent is neither a yes nor a no, so the terms panel asks for it. The change
         // is made to a copy and then stored as the record.
         record.userInfo.userMarketingYn = "";
         User().SetSignInV2Info(record);
         Attendance("Y", 3);
       },
       {"terms", "attendance:3"}},
      {"the attendance day not new", [&] { Attendance("N", 7); }, {}},
  };
  // A full copy, as one case stores a changed record; it is put back before each case.
  const Network::ResSignIn signedIn = *User().signInInfo();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    User().SetSignInV2Info(signedIn);
    Quiet();
    for (auto code : {Network::PopupPostTypeCodes::News, Network::PopupPostTypeCodes::Guids,
                      Network::PopupPostTypeCodes::Events})
      Engine::PlayerPrefs::DeleteKey(NoticeUI::CloseDateKey(code));
    // Drops the singleton, so that nothing it holds from the previous case decides whether the
    // mission talk comes.
    MissionUIDataManager::CleanUpInstance();
    backend.ClearRecorded();
    // Comes after all the resets, which would otherwise undo it, and before the lobby that reads
    // it.
    c.arrange();
    LobbyUI* lobby = MakeLobby();
    EXPECT_EQ(RunStartPopups(lobby), c.shown);
    ASSERT_TRUE(TickUntil([&] { return lobby->StartPopups().IsCompleted(); }));
    // Holds for all the cases: where the key was deleted, the greeting has stored it again, so it
    // is given once.
    EXPECT_EQ(Engine::PlayerPrefs::GetString(LobbyUI::kHelloKey), "Y");
    const bool missionTalked = std::find(c.shown.begin(), c.shown.end(), mission) != c.shown.end();
    EXPECT_EQ(backend.Requests("Mission/SetUserMissionV3").size(), missionTalked ? 1u : 0u);
    // Compares addresses, which works because c is a reference into the array.
    if (&c == &cases[0]) {
      // Reported on entering the space; staying in it reports nothing more.
      ASSERT_TRUE(TickUntil([&] { return backend.LastRequest("Usage/CreateUserSpaceUsage").has_value(); }));
      EXPECT_EQ(backend.LastRequest("Usage/CreateUserSpaceUsage")->Field("spaceCode"), "2122");
    }
    // Gone at once, so its popups and its start chain cannot mix with those of the next case.
    Engine::DestroyImmediate(lobby->gameObject());
  }
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey(NoticeUI::CloseDateKey(Network::PopupPostTypeCodes::Guids)))
      << "a date more than a day old is dropped";
}

TEST_F(LobbyUITest, AnInviteLinkReceivedBeforeSignInAsksToBefriendItsSenderButNotTheUsersOwn) {
  CloudServicesManager::Instance()->Initialize();
  Answer("Account/GetUserInformation", Reply::Envelope(200, "OK", {{"userSeqNo", 77}, {"nickname", "초대자"}}));
  const Network::ResSignIn signedIn = *User().signInInfo();
  struct Case {
    int inviter;
    std::vector<std::string> shown;
  };
  // User 77 is someone else and leads to the question with the name from the reply; the second
  // link carries the signed-in user's own number and leads to none.
  const Case cases[] = {{77, {"popup:초대자 님이 \n 친구로 초대했어요."}},
                        {signedIn.userInfo.userSeqNo, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.inviter);
    // The link arrives while signed out, so it waits for the lobby.
    User().ClearSignInV2Info();
    // The number travels as userId in the link. One frame passes before the user signs in again,
    // so the link is taken while nobody is signed in.
    Engine::CloudDevice::OpenLink("https://plimora.app/invite?userId=" + std::to_string(c.inviter));
    engine.Frames(1);
    User().SetSignInV2Info(signedIn);
    // Begins before the lobby is made, because the message about the own number is logged while
    // the start chain runs.
    Engine::LogCapture log;
    LobbyUI* lobby = MakeLobby();
    EXPECT_EQ(RunStartPopups(lobby), c.shown);
    ASSERT_TRUE(TickUntil([&] { return lobby->StartPopups().IsCompleted(); }));
    EXPECT_EQ(log.Contains(Engine::LogType::Error, "own number"), c.shown.empty());
    // -1 stands for no waiting invitation. If the number stayed, a later lobby would ask again.
    EXPECT_EQ(CloudServicesManager::Instance()->GetLastInviteUserID(), -1) << "the lobby takes the number once";
    Engine::DestroyImmediate(lobby->gameObject());
  }
}

TEST_F(LobbyUITest, PendingFamilyAndFriendInvitationsAskOneAfterTheOtherThenTheChainGoesOn) {
  const std::string family = "엄마 님이 가족으로 초대했어요\n수락하시겠습니까?";
  const auto friendAsks = [](const char* name) { return std::string(name) + " 님이 \n친구로 초대했어요"; };
  const std::vector<Json> friends = {Friend("501", "하나", "0601"), Friend("502", "둘", "0602")};
  struct Case {
    const char* name;
    const char* myFamilyType;
    std::vector<Json> friends;
    std::vector<std::string> asked;
  };
  // The user's family code and the friends' status codes decide. "0503" brings the family question
  // and "0603" one question per friend, in list order; the accepted "0601" between two requests is
  // passed over.
  const Case cases[] = {
      {"nothing to answer", "0502", friends, {}},
      {"invited to the family", "0503", friends, {family}},
      {"two friend requests among friends",
       "0501",
       {Friend("601", "셋", "0603"), Friend("501", "하나", "0601"), Friend("602", "넷", "0603")},
       {friendAsks("셋"), friendAsks("넷")}},
      {"both, the family first", "0503", {Friend("602", "넷", "0603")}, {family, friendAsks("넷")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Compared as std::string, since two char pointers would compare addresses. A user who is the
    // host stands alone in the family list; otherwise a host is put in front, whose name the
    // family question shows.
    const bool host = std::string(c.myFamilyType) == MemberManager::ADMIN_CODE;
    std::vector<Json> members = {Member("me", "나", c.myFamilyType)};
    if (!host) members.insert(members.begin(), Member("400", "엄마", MemberManager::ADMIN_CODE));
    LoadMembers(members, c.friends);
    backend.ClearRecorded();
    LobbyUI* lobby = MakeLobby();
    // The single "거절" serves for all the questions of a case.
    EXPECT_EQ(AnswerEach(lobby, {"거절"}), c.asked);
    EXPECT_TRUE(TickUntil([&] { return lobby->StartPopups().IsCompleted(); }));
    // The space is reported once per run: only the first lobby sends it.
    if (&c == &cases[0]) {
      EXPECT_TRUE(TickUntil([&] { return backend.LastRequest("Usage/CreateUserSpaceUsage").has_value(); }));
    }
    Engine::DestroyImmediate(lobby->gameObject());
  }
}

TEST_F(LobbyUITest, AnsweringTheInvitationsSendsEachAnswerToItsSenderAndReloadsTheFriends) {
  for (const char* path : {"Member/SetInviteFamilyAcceptYn", "Member/SetInviteFriendAcceptYn"})
    Answer(path, Reply::Envelope(200, "ok"));
  // Three questions follow: the family's from 400, then the friends' from 601 and 602. The answers
  // below are given in that order, so they amount to N, Y and N.
  LoadMembers({Member("400", "엄마", MemberManager::ADMIN_CODE), Member("me", "나", MemberManager::INVITED_CODE)},
              {Friend("601", "셋", "0603"), Friend("602", "넷", "0603")});
  // Also forgets the list requests of LoadMembers(), so the friend requests counted at the end are
  // the reloads alone.
  backend.ClearRecorded();
  LobbyUI* lobby = MakeLobby();
  EXPECT_EQ(AnswerEach(lobby, {"거절", "수락", "거절"}).size(), 3u);
  ASSERT_TRUE(TickUntil([&] { return lobby->StartPopups().IsCompleted(); }));
  EXPECT_TRUE(TickUntil([&] { return backend.LastRequest("Usage/CreateUserSpaceUsage").has_value(); }))
      << "the chain goes on after the invitations";
  // The chain does not wait for the answers to arrive, so its end says nothing about them; the
  // requests are waited for by count.
  ASSERT_TRUE(TickUntil([&] {
    return backend.Requests("Member/SetInviteFamilyAcceptYn").size() == 1 &&
           backend.Requests("Member/SetInviteFriendAcceptYn").size() == 2;
  }));
  const auto familyAnswer = backend.LastRequest("Member/SetInviteFamilyAcceptYn");
  ASSERT_TRUE(familyAnswer.has_value());
  EXPECT_EQ(familyAnswer->Field("userSeqNo"), "400");
  EXPECT_EQ(familyAnswer->Field("familySeqNo"), "31");
  EXPECT_EQ(familyAnswer->Field("acceptYn"), "N");
  // By sender: two answers in flight at once may reach the server in either order.
  std::map<std::string, std::string> friendAnswers;
  // A missing field becomes an empty text, so the comparison below fails with a readable
  // difference.
  for (const auto& answer : backend.Requests("Member/SetInviteFriendAcceptYn"))
    friendAnswers[answer.Field("userSeqNo").value_or("")] = answer.Field("acceptYn").value_or("");
  EXPECT_EQ(friendAnswers, (std::map<std::string, std::string>{{"601", "Y"}, {"602", "N"}}));
  EXPECT_TRUE(TickUntil([&] { return backend.Requests("Member/GetFriendInformation").size() == 2; }))
      << "each answer reloads the friend list";
}

TEST_F(LobbyUITest, TheEventButtonShowsTheEventBoardWithoutItsToggleOrSaysThereIsNone) {
  LobbyUI* lobby = MakeLobby();
  // The start chain asks for the boards too. It has to finish first, so that the request and the
  // popup seen below come from the button.
  ASSERT_TRUE(TickUntil([&] { return lobby->StartPopups().IsCompleted(); }));
  // News and guides have posts and the event board has none, so the message shows that the button
  // looks at the event board alone.
  Boards(3, 3, 0);
  ASSERT_TRUE(Click("LobbyUI/EventButton"));
  ASSERT_TRUE(TickUntil([] { return !PopupTexts().empty(); }));
  EXPECT_EQ(PopupTexts(), std::vector<std::string>{LobbyUI::kNoEventText});
  EXPECT_FALSE(events->gameObject()->activeSelf());
  EXPECT_EQ(backend.LastRequest("Board/GetPopupPostListForAppStart")->Field("popupTypeCode"), "6104");
  CloseAllPopups();

  Boards(0, 0, 2);
  ASSERT_TRUE(Click("LobbyUI/EventButton"));
  ASSERT_TRUE(TickUntil([&] { return events->gameObject()->activeSelf(); }));
  EXPECT_TRUE(events->IsHiddenToggle());
  ASSERT_TRUE(events->ShownBoard().has_value());
  EXPECT_EQ(events->ShownBoard()->totalPostCount, 2);
  EXPECT_TRUE(PopupTexts().empty());
  // Sets the hidden toggle by hand: even switched on, it must not store a date when the board
  // closes.
  events->toggle->SetIsOn(true);
  events->OnCloseButtonClicked();
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey(NoticeUI::CloseDateKey(Network::PopupPostTypeCodes::Events)))
      << "without its toggle the board cannot be put away";
}

TEST_F(LobbyUITest, ThePetRegistrationEntryShowsOnlyWhileNoPetIsRegistered) {
  // Set directly on the manager. The lobby follows the flag while it runs, so one frame after a
  // change is enough in both directions.
  PetManager::Instance()->isRegistered = false;
  LobbyUI* lobby = MakeLobby();
  engine.Frames(1);
  EXPECT_TRUE(lobby->_petRegistrationUI->activeSelf());
  PetManager::Instance()->isRegistered = true;
  engine.Frames(1);
  EXPECT_FALSE(lobby->_petRegistrationUI->activeSelf());
  ASSERT_TRUE(TickUntil([&] { return lobby->StartPopups().IsCompleted(); }));
}

TEST_F(LobbyUITest, TheInviteButtonOpensTheFriendsViewOfOneMemberScreen) {
  // The member screens' own template comes with their work; any screen of the name serves here.
  Engine::Blueprints::Register(MemberManagerUI::kBlueprint, [](Engine::GameObject& root) {
    // The screen sits below the template's root and is off, so finding it active later shows that
    // the button opened it.
    Engine::GameObject* screen = Engine::GameObject::Create("MemberManagerUI", root.transform());
    screen->AddComponent<MemberManagerUI>();
    screen->SetActive(false);
  });
  LobbyUI* lobby = MakeLobby();
  // The second click finds the screen already open and must show the same one, not add another.
  for (int click = 0; click < 2; ++click) {
    SCOPED_TRACE(click);
    ASSERT_TRUE(Click("LobbyUI/InviteButton"));
    ASSERT_FALSE(MemberManagerUI::IsNull());
    EXPECT_TRUE(MemberManagerUI::Instance()->gameObject()->activeInHierarchy());
    EXPECT_EQ(MemberManagerUI::Instance()->CurrentView(), MemberManagerUI::View::Guest);
    EXPECT_EQ(LiveObjectsOfType<MemberManagerUI>().size(), 1u) << "an open screen is reused";
  }
  ASSERT_TRUE(TickUntil([&] { return lobby->StartPopups().IsCompleted(); }));
}

TEST_F(LobbyUITest, TheEducationStartPanelComesFromTheShippedBundleOnceAndOpensTheClassList) {
  ASSERT_NE(UI::Testing::LoadDefaultBundle(), nullptr);
  LobbyUI* lobby = MakeLobby();
  ASSERT_TRUE(lobby->startButtonPanelRoot);
  lobby->LoadRoadEducationButton();
  lobby->LoadRoadEducationButton();
  // Gives the replaced panel a frame to go before the panels are counted.
  engine.Frames(1);
  ASSERT_TRUE(lobby->reStartButtonPanel);
  EXPECT_EQ(LiveObjectsOfType<REStartButtonPanel>().size(), 1u) << "a second load replaces the first";
  EXPECT_EQ(lobby->reStartButtonPanel->transform()->parent(), lobby->startButtonPanelRoot.get());
  EXPECT_TRUE(lobby->reStartButtonPanel->gameObject()->activeInHierarchy());
  EXPECT_FALSE(classList->gameObject()->activeSelf());
  ASSERT_TRUE(Engine::UIDriver::Click(lobby->reStartButtonPanel->button->gameObject()));
  EXPECT_TRUE(classList->gameObject()->activeSelf());
  ASSERT_TRUE(TickUntil([&] { return lobby->StartPopups().IsCompleted(); }));
}

// Needs no fixture, since both functions are static and work on their arguments alone.
TEST(LobbyUIStartPlaceTest, TheStoredStartSpaceAndTheTutorialFlagChooseThePlace) {
  struct Case {
    Network::OptionalText code;
    bool tutorialComplete;
    Mode mode;
    const char* line;
  };
  // A known code decides by itself, as a number ("9501", "9502") or as a name ("MiboTown",
  // "DownTown"), whatever the flag says. With no code, an empty one or an unknown one the flag
  // decides: "9503" with the tutorial complete gives the own town, and "downtown" without it gives
  // the tutorial, since names are matched by case.
  const Case cases[] = {
      {std::nullopt, false, Mode::Tutorial, "플레이 위치:튜토리얼"},
      {std::nullopt, true, Mode::MiboTown, "플레이 위치:MY 타운"},
      {"", false, Mode::Tutorial, "플레이 위치:튜토리얼"},
      {"9501", false, Mode::MiboTown, "플레이 위치:MY 타운"},
      {"9502", false, Mode::DownTown, "플레이 위치:W 타운"},
      {"9502", true, Mode::DownTown, "플레이 위치:W 타운"},
      {"MiboTown", false, Mode::MiboTown, "플레이 위치:MY 타운"},
      {"DownTown", true, Mode::DownTown, "플레이 위치:W 타운"},
      {"downtown", false, Mode::Tutorial, "플레이 위치:튜토리얼"},
      {"9503", true, Mode::MiboTown, "플레이 위치:MY 타운"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code.value_or("(none)") + (c.tutorialComplete ? " complete" : " not complete"));
    const Mode mode = LobbyUI::StartPlaceOf(c.code, c.tutorialComplete);
    EXPECT_EQ(mode, c.mode);
    EXPECT_EQ(LobbyUI::PlaceGuideLine(mode), c.line);
  }
}

TEST_F(LobbyUITest, TheDeveloperEntriesEnterATestClassAndDecorateATestTown) {
  // An empty scene under this name is enough: the entries need it to exist, and the session looks
  // up its build index by name.
  Engine::SceneManager::Register("RoadEducationTown", [](Engine::Scene) {});
  LobbyUI* lobby = MakeLobby();
  lobby->Test_OnClickSingle();
  const std::optional<RoadEducationDecorateInfo>& decorate = RoadEducationTown::RequestedDecorate();
  ASSERT_TRUE(decorate.has_value());
  EXPECT_EQ(decorate->educationTownSceneName, "RoadEducationTown");
  EXPECT_FALSE(decorate->educationTownFilePath.empty());

  lobby->Test_OnClickMultiSession();
  SessionManager* sessions = SessionManager::Instance();
  const auto& connect = sessions->PendingConnect();
  ASSERT_TRUE(connect.has_value()) << "the class's session is entered";
  EXPECT_EQ(connect->roomName, "TEST_CLASS_1001");
  EXPECT_EQ(connect->sceneIdx, Utility::GetSceneBuildIdByName("RoadEducationTown"));
  EXPECT_EQ(sessions->HostUserSeqNo(), 1001) << "the test teacher hosts the class";
}

// Follows one choice all the way: waiting, ready, chosen, stored, town entered, and read back by a
// second lobby.
TEST_F(LobbyUITest, TheStartWaitsForTheDownloadThenStartsTheChosenPlaceAndStoresIt) {
  // Only the holder of the download flag: switched off before its first frame, it runs no lobby road.
  Engine::GameObject* managerObject = Engine::GameObject::Create("MiboLobbyManager");
  MiboLobbyManager* manager = managerObject->AddComponent<MiboLobbyManager>();
  managerObject->SetActive(false);
  // A user who has not had the tutorial, on the device and in the lobby's own refresh, whichever lands first.
  Network::ResSignIn record = *User().signInInfo();
  record.userInfo.userTutorialCompleteYn = "N";
  User().SetSignInV2Info(record);
  const Json untutored{{"userTutorialCompleteYn", "N"}, {"userStartSpaceCode", "9501"}};
  backend.Script("Account/GetLobbyInfo", Reply::Envelope(200, "success", {{"userInfo", untutored}}));
  LobbyUI* lobby = MakeLobby();
  // Process() runs on across frames and ends when a place is started, so the task is kept and
  // checked later.
  Engine::Task<> process = lobby->Process();
  // Several frames pass without the download notice, which shows that the lobby is held back by it
  // and not merely slow.
  engine.Frames(5);
  EXPECT_TRUE(lobby->_loadingButton->gameObject()->activeSelf());
  EXPECT_FALSE(lobby->_playButton->gameObject()->activeSelf());
  EXPECT_FALSE(lobby->IsStartReady());

  manager->OnDownloadCompleted();
  ASSERT_TRUE(TickUntil([&] { return lobby->IsStartReady(); }));
  EXPECT_FALSE(lobby->_loadingButton->gameObject()->activeSelf());
  EXPECT_TRUE(lobby->_playButton->gameObject()->activeSelf());
  EXPECT_TRUE(lobby->_playPlaceSelecter->Item(0)->gameObject()->activeSelf()) << "the tutorial is still offered";
  EXPECT_EQ(lobby->_selectPlaceGuideText->text(), LobbyUI::PlaceGuideLine(lobby->PlaceMode()));

  // The lobby's own refresh has landed: landing later, it would write its start space over the choice.
  ASSERT_TRUE(TickUntil([&] {
    return backend.LastRequest("Account/GetLobbyInfo").has_value() && Engine::WebRequest::TEST_InFlight() == 0;
  }));
  // The own town from the place row: stored, then started at once, with the tutorial skipped. The
  // screens stay across the change into the town, where the test goes on with them.
  Engine::DontDestroyOnLoad(canvas->gameObject());
  ASSERT_TRUE(Engine::UIDriver::Click(lobby->_selectPlaceButton->gameObject()));
  engine.Frames(2);
  ASSERT_TRUE(lobby->_playPlaceSelecter->gameObject()->activeSelf());
  ASSERT_TRUE(Engine::UIDriver::Click(lobby->_playPlaceSelecter->Item(1)->transform()->Find("Button")->gameObject()));
  ASSERT_TRUE(TickUntil([&] { return process.IsCompleted(); }));
  EXPECT_TRUE(process.IsCompletedSuccessfully());
  ASSERT_TRUE(backend.LastRequest("Account/SetUserStartSpace").has_value());
  // The backend is sent the number while the local record takes the name "MiboTown".
  // StartPlaceOf() reads both forms as the same place.
  EXPECT_EQ(backend.LastRequest("Account/SetUserStartSpace")->Field("userStartSpaceCode"), "9501");
  EXPECT_EQ(User().signInInfo()->userInfo.userStartSpaceCode, "MiboTown");
  EXPECT_EQ(lobby->_selectPlaceGuideText->text(), "플레이 위치:MY 타운");
  EXPECT_TRUE(TutorialManager::Instance()->IsSkipTutorial());
  EXPECT_TRUE(TickUntil([] { return Engine::SceneManager::GetActiveScene().name() == "MiboTown"; }));
  // The town woke with the client root there: it hides and shows the root's canvases.
  ASSERT_TRUE(TickUntil([] { return MiboTown::Instance() && Plimora::Client::GetInstance(); }));
  auto* root = Plimora::Client::GetInstance();
  ASSERT_TRUE(TickUntil([&] { return root->gameObject()->activeSelf(); })) << "the change activates the root";
  MiboTown::Instance()->DeactivateAllCanvases();
  EXPECT_FALSE(root->MainCanvas()->activeSelf());
  EXPECT_FALSE(root->PlayerControlUI()->transform()->parent()->gameObject()->activeSelf());
  MiboTown::Instance()->ActivateAllCanvases();
  EXPECT_TRUE(root->MainCanvas()->activeSelf());

  // The backend keeps it: the next lobby reads it back from "Account/GetLobbyInfo".
  Engine::DestroyImmediate(lobby->gameObject());
  record = *User().signInInfo();
  // Clears the local value, so that what the next lobby shows can only have come from the backend.
  record.userInfo.userStartSpaceCode.reset();
  User().SetSignInV2Info(record);
  LobbyUI* next = MakeLobby();
  Engine::Task<> again = next->Process();
  // Waits for both, as the button may be ready before the refreshed record has landed.
  ASSERT_TRUE(TickUntil([&] { return next->IsStartReady() && User().signInInfo()->userInfo.userStartSpaceCode; }));
  EXPECT_EQ(User().signInInfo()->userInfo.userStartSpaceCode, "9501");
  // Works out the place again, now from the code the backend returned.
  next->UpdateStartButton();
  ASSERT_TRUE(TickUntil([&] { return next->IsStartReady(); }));
  EXPECT_EQ(next->PlaceMode(), Mode::MiboTown);
  // No place is chosen here, so the process is ended by hand; otherwise its task would still be
  // waiting when the test ends.
  next->EndProcess();
  EXPECT_TRUE(TickUntil([&] { return again.IsCompleted(); }));
}

TEST_F(LobbyUITest, TheTutorialIsStartedWithoutStoringAndTheInfoCardTakesTheLobbyCounts) {
  LobbyUI* lobby = MakeLobby();
  Engine::Task<> process = lobby->Process();
  ASSERT_TRUE(TickUntil([&] { return lobby->IsStartReady(); }));
  // From here on a stored start space can only come from the choice made below.
  backend.ClearRecorded();
  // Calls the handler directly with the mode's number, as the place row does with its choice. The
  // tutorial is not a start space, so no code is sent for it.
  lobby->OnPlayPlaceSelected(static_cast<int>(Mode::Tutorial));
  ASSERT_TRUE(TickUntil([&] { return process.IsCompleted(); }));
  EXPECT_FALSE(backend.LastRequest("Account/SetUserStartSpace").has_value());
  EXPECT_FALSE(TutorialManager::Instance()->IsSkipTutorial());
  EXPECT_EQ(lobby->_selectPlaceGuideText->text(), "플레이 위치:튜토리얼");
  // Read from the record after the start and compared field by field, so the card has to agree
  // with what the user's record holds now.
  const Network::ResSignIn& record = *User().signInInfo();
  EXPECT_EQ(lobby->InfoModel().friendCount, record.friendInfo.friendCount);
  EXPECT_EQ(lobby->InfoModel().totalVisit, record.townInfo.totalVisitCount);
}

TEST_F(LobbyUITest, TheProfileButtonOpensThePictureEditorOnTheAccountPage) {
  LobbyUI* lobby = MakeLobby();
  ASSERT_TRUE(Click("LobbyUI/MyInfoUI/ProfileEditButton"));
  // Gives the settings screen a frame to come up before it is looked for.
  engine.Frames(1);
  ASSERT_NE(Setting::GetInstance(), nullptr);
  AccountManagerUI* account = Setting::GetInstance()->GetAccountManagerUI();
  ASSERT_NE(account, nullptr);
  EXPECT_TRUE(account->gameObject()->activeInHierarchy());
  ASSERT_TRUE(account->_profileSelectUI);
  // Asks for activeInHierarchy, which also needs the parents to be on: an editor switched on
  // inside a closed page would not be visible.
  EXPECT_TRUE(account->_profileSelectUI->gameObject()->activeInHierarchy());
  ASSERT_TRUE(TickUntil([&] { return lobby->StartPopups().IsCompleted(); }));
}

}  // namespace
}  // namespace Plimora
