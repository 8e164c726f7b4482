/*
 * Sends the session manager through its visit, entry and leave methods against a scripted backend
 * and checks the session joined, the scene, the host data and the requests sent. SetUp answers the
 * town, user and log endpoints and counts session initialisations. Tests that connect repeatedly
 * compare that count with an earlier value, because the state of the previous connect could
 * otherwise pass for the new one. Requests are matched by path and field, as other services call
 * the same endpoints. Chat guests are served by Until while it waits.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/realtime/ChatClient.h"
#include "plimora/core/SceneChangeManager.h"
#include "plimora/core/UserManager.h"
#include "plimora/lobby/TutorialManager.h"
#include "plimora/session/ChatManager.h"
#include "plimora/session/ChatPeerTesting.h"
#include "plimora/session/SessionManager.h"
#include "plimora/session/SessionTesting.h"
#include "plimora/social/MemberManager.h"

namespace Plimora {
namespace {

using Mode = SessionManager::SessionMode;
using Dev::RecordedRequest;
using Dev::Reply;
using Json = nlohmann::ordered_json;
using namespace std::chrono_literals;

constexpr std::int32_t kOther = 1002;
// Answered by the lookup for kOther alone; other users get family 0.
constexpr std::int32_t kOtherFamily = 77;

using Testing::ChatPeer;

// The backend knows each user's town flags and answers the best town (-99) with kOther's.
class SessionManagerVisitsTest : public Testing::SessionTest {
 protected:
  // A default Town can be visited: open and not being decorated. Tests set just the flags that
  // differ.
  struct Town {
    const char* open = "Y";
    const char* edit = "N";
  };
  void SetUp() override {
    SessionTest::SetUp();
    backend.Handle("Space/GetTown", [this](const RecordedRequest& r) {
      // A user without an entry gets a default Town here, so towns need no set-up in tests that
      // simply visit.
      const Town town = towns[std::stoi(r.Field("userSeqNo").value_or("0"))];
      return Reply::Envelope(200, "ok", {{"userTownFilePath", ""}, {"userTownArea1OpenYn", "Y"},
                                         {"userTownArea2OpenYn", "Y"}, {"userTownArea3OpenYn", "Y"},
                                         {"userTownArea4OpenYn", "Y"}, {"userTownOpenYn", town.open},
                                         {"userTownEditYn", town.edit}, {"userTownVisitCount", 0}});
    });
    backend.Handle("Account/GetUserInformation", [](const RecordedRequest& r) {
      int user = std::stoi(r.Field("userSeqNo").value_or("0"));
      // Replaces the number in the answer too, so the caller sees the real owner and not the
      // number it asked for.
      if (user == SessionManager::BEST_USERSEQNO) user = kOther;
      return Reply::Envelope(200, "ok", {{"userSeqNo", user}, {"nickname", "user" + std::to_string(user)},
                                         {"familySeqNo", user == kOther ? kOtherFamily : 0}});
    });
    for (const char* path : {"Space/SetTownVisitLog", "MultiPlay/SetJoinMultiPlay", "ClassRoom/DeleteClassRoom"})
      backend.Handle(path, [](const RecordedRequest&) { return Reply::Envelope(200, "ok", Json::object()); });
    initializedHandle = Sessions().OnSessionInitialized.Add([this] { ++initialized; });
  }
  void TearDown() override {
    // Guests leave before the base class takes down the server they were connected to.
    chatPeers.clear();
    SessionTest::TearDown();
  }

  // Other services look users up too, so a request is found by its field.
  bool Sent(std::string_view path, std::string_view field, const std::string& value) {
    // For requests that are sent without being awaited and may follow the connect. SentNow looks
    // once, for those that must already have gone out.
    return TickUntil([&] { return SentNow(path, field, value); });
  }
  bool SentNow(std::string_view path, std::string_view field, const std::string& value) {
    for (const RecordedRequest& r : backend.Requests(path))
      if (r.Field(field) == value) return true;
    return false;
  }
  // A fresh start between cases: no host, nothing recorded; the next connect is counted anew.
  void Forget() {
    Sessions().SetMode(Mode::Single);
    backend.ClearRecorded();
    // ConnectedAs wants a count above this one. With two connects so far, the third makes it true.
    connectsBefore = initialized;
  }
  // The build-dependent ending every client of the build agrees on.
  static std::string Final(const std::string& name) { return SessionManager::MakeFinalSessionName(name); }
  // A connect made since the last Forget.
  bool ConnectedAs(const std::string& room, Mode mode, const std::string& lobby) {
    // The count is tested first: the old session may still be up under the same room name, and
    // Connected alone would accept it.
    return TickUntil([&] { return initialized > connectsBefore; }) && Connected(room) &&
           Sessions().Mode() == mode && Sessions().LastConnectedLobbyName() == lobby;
  }
  bool Until(const std::function<bool()>& done) {
    return TickUntil([&] {
      // The guests' clients are served along with the ticks, so their subscriptions can progress
      // while the condition is awaited.
      for (auto& p : chatPeers) p->client.Service();
      return done();
    });
  }

  std::map<std::int32_t, Town> towns;
  std::vector<std::unique_ptr<ChatPeer>> chatPeers;
  Engine::EventHandle initializedHandle = 0;
  int initialized = 0;
  int connectsBefore = 0;
};

TEST_F(SessionManagerVisitsTest, AClosedTownStopsTheVisitWithItsReason) {
  struct Case {
    const char* name;
    Town town;
    std::optional<Reply> scripted;
    std::string popup;
  };
  // The second row has both reasons at once and pins their order: private wins over decorated. The
  // last one lets the request fail and expects the message of its body, not a text about the
  // status.
  const Case cases[] = {
      {"private", {"N", "N"}, std::nullopt, "비공개 설정된 타운입니다."},
      {"private while decorated", {"N", "Y"}, std::nullopt, "비공개 설정된 타운입니다."},
      {"decorated", {"Y", "Y"}, std::nullopt, "꾸미기중인 타운입니다."},
      {"request failed", {}, Reply::HttpError(500, 500, "서버 점검 중"), "서버 점검 중"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    towns[kOther] = c.town;
    // Drops a scripted reply left by an earlier row, so that the handler answers from towns again.
    backend.ClearScripts();
    if (c.scripted) backend.Script("Space/GetTown", *c.scripted);
    Sessions().GoToUserTown(kOther, nullptr);
    ASSERT_TRUE(TickUntil([&] { return !OpenPopups().empty(); }));
    EXPECT_EQ(ContentOf(OpenPopups()[0]), c.popup);
    EXPECT_TRUE(backend.Requests("Account/GetUserInformation").empty()) << "no host lookup";
    EXPECT_FALSE(Sessions().PendingConnect().has_value());
    EXPECT_FALSE(Sessions().IsNetworkRunning());
    // The raw number is still unset, so the refusal came before the visit stored a host.
    EXPECT_EQ(Sessions().RawHostUserSeqNo(), -1);
    // The next row reads the first open popup, so this one has to be closed and gone before the
    // loop goes on.
    OpenPopups()[0]->ClosePopup();
    ASSERT_TRUE(TickUntil([&] { return OpenPopups().empty(); }));
  }
}

TEST_F(SessionManagerVisitsTest, ATownVisitResolvesTheHostFetchesItsFilesAndLogsOnlyAGuestsVisit) {
  struct Case {
    const char* name;
    std::int32_t asked;
    std::int32_t host;
    Mode mode;
    bool logged;
  };
  // The number asked for and the host found differ only in the best town's row: -99 is asked and
  // 1002 answered. Session, lobby, files and logs must then all use 1002.
  const Case cases[] = {
      {"own town", kMe, kMe, Mode::Host, false},
      {"another's town", kOther, kOther, Mode::Guest, true},
      {"the best town", SessionManager::BEST_USERSEQNO, kOther, Mode::Guest, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Resets the mode and the records, so that the requests found below belong to this row.
    Forget();
    Sessions().GoToUserTown(c.asked, nullptr);
    const std::string host = std::to_string(c.host);
    ASSERT_TRUE(ConnectedAs(Final("User_" + host + "_Town_"), c.mode, Final("User_" + host + "_SessionLobby")));
    EXPECT_EQ(Active(), "MiboTown");
    // Both the town check and the lookup go out with the number asked for; the owner is known only
    // after the lookup.
    EXPECT_TRUE(SentNow("Space/GetTown", "userSeqNo", std::to_string(c.asked)));
    EXPECT_TRUE(SentNow("Account/GetUserInformation", "userSeqNo", std::to_string(c.asked)));
    EXPECT_EQ(Sessions().HostUserSeqNo(), c.host);
    EXPECT_EQ(Sessions().HostUserNickName(), "user" + host);
    if (c.host != kMe) {
      EXPECT_EQ(UserManager::Instance()->GetUserName(host), "user" + host);
    }
    EXPECT_TRUE(SentNow("Space/GetGroundList", "userSeqNo", host)) << "the host's grounds";
    EXPECT_TRUE(SentNow("Space/GetTwinHome", "userSeqNo", host)) << "then the host's home";
    if (c.logged) {
      // The log is forgotten by the visit and may come after the connect, hence the waiting Sent.
      EXPECT_TRUE(Sent("Space/SetTownVisitLog", "userSeqNo", host)) << "for the real owner";
      EXPECT_TRUE(Sent("MultiPlay/SetJoinMultiPlay", "ownerUserSeqNo", host));
    } else {
      EXPECT_TRUE(backend.Requests("Space/SetTownVisitLog").empty());
      EXPECT_TRUE(backend.Requests("MultiPlay/SetJoinMultiPlay").empty());
    }
  }
  // The last row ended with kOther as host, whose answer carries family 77.
  EXPECT_EQ(Sessions().HostFamilySeqNo(), kOtherFamily) << "the host's family comes with the lookup";
}

TEST_F(SessionManagerVisitsTest, ARepeatedVisitToTheHostConnectsAtOnce) {
  Sessions().GoToUserTown(kOther, nullptr);
  ASSERT_TRUE(ConnectedAs(Final("User_1002_Town_"), Mode::Guest, Final("User_1002_SessionLobby")));
  backend.ClearRecorded();
  // The first visit has already raised the count, so the repeated one needs a mark of its own;
  // room and mode are the same both times and could not show a second connect.
  const int before = initialized;
  Sessions().GoToUserTown(kOther, nullptr);
  ASSERT_TRUE(TickUntil([&] { return initialized > before; })) << "connected again";
  EXPECT_TRUE(Connected(Final("User_1002_Town_")));
  EXPECT_EQ(backend.Requests("Space/GetTown").size(), 1u) << "the town is still checked";
  for (const char* skipped : {"Account/GetUserInformation", "Space/GetGroundList", "Space/GetTwinHome"}) {
    SCOPED_TRACE(skipped);
    // Searched by the host's number, since lookups of other users by other services would not
    // contradict the test.
    EXPECT_FALSE(SentNow(skipped, "userSeqNo", "1002"));
  }
}

TEST_F(SessionManagerVisitsTest, EachSpaceEntryConnectsToItsSceneModeNamesAndHomeKind) {
  struct Case {
    const char* name;
    std::function<void(SessionManager&)> prepare;
    std::function<void(SessionManager&)> enter;
    std::string scene;
    Mode mode;
    std::string room;
    std::string lobby;
    HomeKind kind;
  };
  RoadEducationClassInfo lesson;
  lesson.teacherSeqNo = kOther;
  lesson.teacherNickname = "선생님";
  lesson.sessionName = "Class_9_Session";
  lesson.classSeqNo = 9;
  lesson.educationTownSceneName = "RoadEducationTown";
  // The same class with the user as its teacher, so the two class rows differ only in the role and
  // the resulting mode.
  RoadEducationClassInfo taught = lesson;
  taught.teacherSeqNo = kMe;
  auto visiting = [](SessionManager& s) { s.SetHostUserSeqNo(kOther); };
  auto none = [](SessionManager&) {};
  // GoToMediaRoom reads the home kind from the scene change manager, so it has to be set before
  // the entry. The family number is set as well, for the row that names its room after it.
  auto inHome = [](HomeKind kind) {
    return [kind](SessionManager& s) {
      s.SetHostUserSeqNo(kOther);
      s.SetHostFamilySeqNo(kOtherFamily);
      SceneChangeManager::Instance()->SetHomeKind(kind);
    };
  };
  // The rows run on one manager, so a host set by one stays for the next unless that row sets its
  // own. The own home therefore comes first, before anyone else has been made host. The class rows
  // expect the bare session name, while the others expect the ending added by Final.
  const Case cases[] = {
      {"own home", none, [](SessionManager& s) { s.GotoUserHome(); }, "MiboHome", Mode::Host, Final("User_1001_Home_"),
       Final("User_1001_SessionLobby"), HomeKind::SingleHome},
      {"another's home", visiting, [](SessionManager& s) { s.GotoUserHome(); }, "MiboHome", Mode::Guest,
       Final("User_1002_Home_"), Final("User_1002_SessionLobby"), HomeKind::SingleHome},
      {"a ground",
       [](SessionManager& s) {
         // The ground index is chosen before the entry and must show up at the end of the room
         // name, as in User_1002_Ground_2.
         s.SetHostUserSeqNo(kOther);
         SceneChangeManager::Instance()->SetEnterGround(2);
       },
       [](SessionManager& s) { s.GotoUserGround(); }, "MiboHome", Mode::Guest, Final("User_1002_Ground_2"),
       Final("User_1002_SessionLobby"), HomeKind::DreamHome},
      {"TV room of a home", inHome(HomeKind::SingleHome), [](SessionManager& s) { s.GoToMediaRoom(); },
       "MediaRoom_Base", Mode::Guest, Final("User_1002_TV_"), Final("User_1002_SessionLobby"), HomeKind::SingleHome},
      {"TV room of a family home", inHome(HomeKind::FamilyHome), [](SessionManager& s) { s.GoToMediaRoom(); },
       "MediaRoom_Base", Mode::MultiSession, Final("Family_77_TV"), "", HomeKind::FamilyHome},
      {"family home", [](SessionManager& s) { s.SetHostFamilySeqNo(kOtherFamily); },
       [](SessionManager& s) { s.GotoUserFamilyHome(); }, "MiboHome", Mode::MultiSession, Final("Family_77_Home"), "",
       HomeKind::FamilyHome},
      {"downtown", visiting, [](SessionManager& s) { s.GoToWTown(); }, "DownTown", Mode::MultiSession,
       Final("DOWNTOWN"), "", HomeKind::Cnt},
      {"another public town", none, [](SessionManager& s) { s.GoToMultiSessionTown("HarlinPromotionTown"); },
       "HarlinPromotionTown", Mode::MultiSession, Final("HarlinPromotionTown"), "", HomeKind::Cnt},
      {"a class, as a student", none, [&](SessionManager& s) { s.GoToRoadEducationTown(lesson); },
       "RoadEducationTown", Mode::Guest, "Class_9_Session", "", HomeKind::Cnt},
      {"a class, as its teacher", none, [&](SessionManager& s) { s.GoToRoadEducationTown(taught); },
       "RoadEducationTown", Mode::Host, "Class_9_Session", "", HomeKind::Cnt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Forget();
    c.prepare(Sessions());
    c.enter(Sessions());
    ASSERT_TRUE(ConnectedAs(c.room, c.mode, c.lobby));
    EXPECT_EQ(Active(), c.scene);
    EXPECT_EQ(SceneChangeManager::Instance()->HomeKind(), c.kind);
  }
  // The last row was the class taught by the user, and it must have replaced kOther, the host of
  // the row before.
  EXPECT_EQ(Sessions().HostUserSeqNo(), kMe) << "the teacher hosts the class";
}

TEST_F(SessionManagerVisitsTest, TheFamilyRoomWaitsForTheFamilyToBeRefreshed) {
  MemberManager::Instance()->familySeqNo = "77";
  // The delay holds the answer back for 300 ms, which leaves time to look at the manager while the
  // family is still being fetched.
  backend.Script("Member/GetFamilyUserInformation",
                 Reply::Envelope(200, "ok", {{"familySeqNo", "77"}, {"familyUserCount", "1"},
                                             {"familyUserList", Json::array({{{"userSeqNo", "1001"},
                                                                              {"nickname", "me"}}})}})
                     .WithDelay(300ms));
  Sessions().GoToFamilyRoomAsync().Forget();
  // Only once the request has arrived do the two frames below show anything: a connect that did
  // not wait would be pending by then.
  ASSERT_TRUE(backend.WaitForRequest("Member/GetFamilyUserInformation", 10s).has_value());
  engine.Frames(2);
  EXPECT_FALSE(Sessions().PendingConnect().has_value()) << "nothing before the family answers";
  ASSERT_TRUE(ConnectedAs(Final("Family_77_Home"), Mode::MultiSession, ""));
  // A single member, as in the scripted answer, shows that the list was filled before the room was
  // entered.
  EXPECT_EQ(MemberManager::Instance()->MemberList().size(), 1u) << "the family was taken over first";
  EXPECT_EQ(Active(), "MiboHome");
  EXPECT_EQ(SceneChangeManager::Instance()->HomeKind(), HomeKind::FamilyHome);
}

TEST_F(SessionManagerVisitsTest, AClassMadeTheTeacherTheHost) {
  RoadEducationClassInfo lesson;
  lesson.teacherSeqNo = kOther;
  lesson.teacherNickname = "선생님";
  lesson.sessionName = "Class_9_Session";
  lesson.educationTownSceneName = "RoadEducationTown";
  Sessions().GoToRoadEducationTown(lesson);
  ASSERT_TRUE(ConnectedAs("Class_9_Session", Mode::Guest, ""));
  EXPECT_EQ(Sessions().HostUserSeqNo(), kOther);
  EXPECT_EQ(Sessions().HostUserNickName(), "선생님");
  // The nickname must also reach the user manager, under the teacher's number as text.
  EXPECT_EQ(UserManager::Instance()->GetUserName("1002"), "선생님");
}

TEST_F(SessionManagerVisitsTest, LeavingAClassClosesItOnlyForTheTeacher) {
  for (std::int32_t teacher : {kOther, kMe}) {
    SCOPED_TRACE(teacher);
    RoadEducationClassInfo lesson;
    lesson.teacherSeqNo = teacher;
    lesson.sessionName = "Class_" + std::to_string(teacher);
    // The number depends on the teacher, 1042 for kOther and 1041 for kMe, so the delete request
    // can be told apart by row.
    lesson.classSeqNo = 40 + teacher;
    lesson.educationTownSceneName = "RoadEducationTown";
    Sessions().GoToRoadEducationTown(lesson);
    ASSERT_TRUE(Connected(lesson.sessionName));
    // Clears the records of the entry, so that what is found below was sent by the leave.
    backend.ClearRecorded();
    Sessions().LeaveRoadEducationTown();
    ASSERT_TRUE(TickUntil([&] { return Active() == "MiboLobby"; }));
    EXPECT_EQ(SessionManager::GetInstance(), nullptr) << "the full clean-up removes the manager";
    if (teacher == kMe) {
      EXPECT_TRUE(Sent("ClassRoom/DeleteClassRoom", "classSeqNo", std::to_string(lesson.classSeqNo)));
    } else {
      // A delete would be sent without being awaited, so a few frames pass before its absence is
      // taken as a result.
      engine.Frames(5);
      EXPECT_TRUE(backend.Requests("ClassRoom/DeleteClassRoom").empty());
    }
  }
}

TEST_F(SessionManagerVisitsTest, InvitingAGuestOpensTheOwnTownOrOnlyTurnsARunningSessionToHost) {
  // No session is running at the start, so the invitation goes the long way: town check, lookup,
  // downloads, then a connect as Host.
  Sessions().InviteGuest();
  ASSERT_TRUE(ConnectedAs(Final("User_1001_Town_"), Mode::Host, Final("User_1001_SessionLobby")));
  EXPECT_TRUE(SentNow("Space/GetTown", "userSeqNo", "1001"));

  // Downtown is joined as MultiSession, so the Host mode found afterwards can only come from the
  // invitation.
  Connect(Final("DOWNTOWN"), "DownTown", Mode::MultiSession);
  ASSERT_TRUE(Connected(Final("DOWNTOWN")));
  // An unchanged count after five frames shows that no second connect was made, which the room
  // name alone would not prove.
  const int before = initialized;
  Sessions().InviteGuest();
  engine.Frames(5);
  EXPECT_EQ(Sessions().Mode(), Mode::Host);
  EXPECT_EQ(initialized, before) << "the running session stays";
  EXPECT_TRUE(Connected(Final("DOWNTOWN")));
}

TEST_F(SessionManagerVisitsTest, TheTownSceneJoinsTheOwnSessionWhenAGuestWaitsInTheLobbyChannel) {
  const std::string lobby = SessionManager::GetUserLobbyName(kMe);
  ChatManager& chat = *ChatManager::Instance();
  chatPeers.push_back(std::make_unique<ChatPeer>(server->Port(), "1002", backend.TEST_IssueToken(kOther)));
  // The user's own chat must be in the lobby channel as well, because the counts awaited below
  // include the user: 1 when alone, 2 with the guest.
  ASSERT_TRUE(Until([&] { return chatPeers[0]->connected && chat.GetChatChannel(lobby); }));
  struct Case {
    const char* name;
    bool skipTutorial;
    bool guest;
    bool visit;
  };
  // The visit needs both conditions, a passed tutorial and a guest in the channel. The first two
  // rows each leave out one of them; the row that connects comes last, so the others run without a
  // session.
  const Case cases[] = {
      {"alone", true, false, false},
      {"tutorial not passed", false, true, false},
      {"a guest waits", true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TutorialManager::Instance()->SetSkipTutorial(c.skipTutorial);
    if (c.guest)
      chatPeers[0]->client.Subscribe(lobby, -1, 0, {.PublishSubscribers = true});
    else
      chatPeers[0]->client.Unsubscribe({lobby});
    // The scene change decides by this count, so the subscription has to have arrived before the
    // load is started.
    ASSERT_TRUE(Until([&] { return chat.GetChannelUserCount(lobby) == (c.guest ? 2 : 1); }));
    // Starts every row from another scene, so that going to MiboTown is a real change even though
    // the previous row ended there.
    Engine::SceneManager::LoadScene("MiboHome");
    engine.Frames(1);
    bool finished = false;
    EXPECT_TRUE(SceneChangeManager::Instance()->StartLoadScene("MiboTown", false, false, [&] { finished = true; }));
    if (c.visit) {
      ASSERT_TRUE(Until([&] { return ConnectedAs(Final("User_1001_Town_"), Mode::Host, lobby); }));
      // The completion callback stays uncalled here, since the connect loads the scene itself.
      EXPECT_FALSE(finished) << "the session's load replaces the change";
    } else {
      ASSERT_TRUE(Until([&] { return finished; }));
      EXPECT_EQ(Active(), "MiboTown");
      EXPECT_FALSE(Sessions().IsNetworkRunning());
      // Without a visit not even the town check may be sent; the scene is simply loaded.
      EXPECT_TRUE(backend.Requests("Space/GetTown").empty());
    }
  }
}

}  // namespace
}  // namespace Plimora
