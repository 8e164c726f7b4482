/*
 * Drives the lobby, its rooms and the creation panel against a test backend that records requests,
 * and checks both what the player sees and what was sent. Most steps are asynchronous, so the
 * tests wait for a sign, a detail or a request before they assert. Where nothing should change,
 * they let some frames pass first, so that a late reaction would still show up. A second runner
 * plays the other client wherever controller spawning or announcements between clients matter.
 */
#include "plimora/campus/ZurIduzSecretLobby.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/WallClock.h"
#include "engine/realtime/NetworkObject.h"
#include "plimora/campus/SecretRoomCreate.h"
#include "plimora/campus/ZurIduzSecretRoomTesting.h"
#include "plimora/ui/PlimoraUICommonPopup.h"

namespace Plimora {
namespace {

using Testing::SecretRoomTest;

class ZurIduzSecretLobbyTest : public SecretRoomTest {
 protected:
  void TearDown() override {
    // The clock is set globally by the expiry test, so it is put back here for the tests that
    // follow, also when an assertion ended the test early.
    Engine::WallClock::Reset();
    SecretRoomTest::TearDown();
  }
  // Looks at the objects of one given runner, so each client's view of the controller can be
  // counted separately.
  static std::vector<SessionSecretLobbyController*> Controllers(const Engine::NetworkRunner* runner) {
    std::vector<SessionSecretLobbyController*> found;
    for (Engine::NetworkObject* object : runner->Objects())
      if (auto* controller = object->GetComponent<SessionSecretLobbyController>()) found.push_back(controller);
    return found;
  }
  Engine::NetworkRunner* AppRunner() { return Sessions().SRunner()->Runner(); }
  std::optional<Dev::RecordedRequest> LastSlotWrite() { return backend.LastRequest("SecretRoom/SetSecretRoomThread"); }
};

// The offered days run from the first day whose 18:00 is still to come; the default is the latest,
// which is today + 10 days at 18:00 either way.
TEST_F(ZurIduzSecretLobbyTest, TheExpiryListStartsTomorrowFrom18AndDefaultsToTheLatestDay) {
  EnterLobby();
  SecretRoomCreate* create = SecretRoomCanvas::Instance()->secretRoomCreate.get();
  struct Case {
    Engine::LocalDateTime now;
    std::size_t options;
    std::string first;
    std::string last;
    std::string firstExpiry;
  };
  // Thirty seconds before 18:00 on 30 December that day still counts: two days in December plus
  // nine in January make 11. At exactly 18:00:00 it drops out, which leaves 10. The last day is 9
  // January in both cases.
  const Case cases[] = {
      {{2026, 12, 30, 17, 59, 30}, 11, "2026년 12월 30일 오후 6시", "2027년 01월 09일 오후 6시",
       "2026-12-30 18:00:00"},
      {{2026, 12, 30, 18, 0, 0}, 10, "2026년 12월 31일 오후 6시", "2027년 01월 09일 오후 6시",
       "2026-12-31 18:00:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.now.ToString());
    Engine::WallClock::TEST_SetLocal(c.now, std::chrono::hours(9));
    create->OpenSecretRoomCreate(2);
    const auto& options = create->_selectDeadline->options();
    ASSERT_EQ(options.size(), c.options);
    EXPECT_EQ(options.front().text, c.first);
    EXPECT_EQ(options.back().text, c.last);
    // The value is an index from zero, so the latest day is 10 in the first case and 9 in the
    // second.
    EXPECT_EQ(create->_selectDeadline->value(), static_cast<int>(c.options) - 1);
    EXPECT_EQ(create->meetingTimeString, c.last);
    EXPECT_EQ(SecretRoomCreate::ExpiryText(create->_selectedExpireTime), "2027-01-09 18:00:00");
    EXPECT_EQ(create->meetingTag, "JustChat");
    std::vector<std::string> sent;
    create->OnClickCreateBtn.Add([&](const std::string& room, const std::string& topic, const std::string& expiry) {
      sent = {room, topic, expiry};
    });
    // Picking the first day moves the choice away from the default, so the expiry that is sent
    // proves the selection was used. The topic contains markup to show that it is passed on
    // unchanged.
    create->_selectDeadline->SetValue(0);
    create->_inputTopic->SetText("점심 <b>메뉴</b>");
    create->OnClickCreateSecretRoom();
    EXPECT_EQ(sent, (std::vector<std::string>{"2", "점심 <b>메뉴</b>", c.firstExpiry}));
    EXPECT_TRUE(create->_targetBoardSeqNo.empty());
    EXPECT_FALSE(create->gameObject()->activeSelf());
    // The handler refers to this round's local vector, so it must be gone before the next round
    // clicks again.
    create->OnClickCreateBtn.Clear();
  }
}

// Alone in the lobby: one controller, also when the scene-load moment comes again; opening a room
// writes its slot and the own call refreshes the list; the opener closes it with six empty fields.
TEST_F(ZurIduzSecretLobbyTest, TheOpenerOpensAndClosesARoomThroughTheControllerSpawnedOnce) {
  EnterLobby();
  ZurIduzSecretLobby* lobby = Lobby();
  // Entering the lobby has already run this once; the second call has to stop at the existing
  // controller instance.
  lobby->OnSceneLoadDone(AppRunner());
  engine.Frames(3);
  EXPECT_EQ(Controllers(AppRunner()).size(), 1u);
  ASSERT_TRUE(Shows(1, ZurIduzSecretRoom::kEmptySign));
  EXPECT_TRUE(Room(1)->_block->activeSelf());

  Room(1)->OnStartInteraction();
  ASSERT_TRUE(lobby->_roomCreatBtn->gameObject()->activeSelf());
  lobby->_roomCreatBtn->onClick.Invoke();
  SecretRoomCreate* create = SecretRoomCanvas::Instance()->secretRoomCreate.get();
  ASSERT_TRUE(create->gameObject()->activeSelf());
  create->_inputTopic->SetText("연말 회고");
  create->OnClickCreateSecretRoom();
  ASSERT_TRUE(Shows(1, "연말 회고"));
  EXPECT_FALSE(Room(1)->_block->activeSelf());
  const std::optional<Dev::RecordedRequest> opened = LastSlotWrite();
  ASSERT_TRUE(opened);
  // Room(1) is counted from zero while the request fields count from one, so its thread appears in
  // the fields ending in 2, and those of slot 1 stay empty.
  EXPECT_EQ(opened->Field("secretRoomThreadSeqNo2"), Room(1)->Info().threadSeqNo);
  EXPECT_EQ(opened->Field("secretRoomThreadExpiryDatetime2"), create->ExpiryText(create->_selectedExpireTime));
  EXPECT_EQ(opened->Field("secretRoomThreadSeqNo1"), "");

  // The title appears before the thread's detail has arrived, and the delete button depends on the
  // detail, so the test has to wait for it.
  ASSERT_TRUE(TickUntil([] { return Room(1)->ThreadDetail().has_value(); }));
  // The interaction is ended and begun again because the choice between create and delete is made
  // when it starts.
  Room(1)->OnFinshInteraction();
  Room(1)->OnStartInteraction();
  ASSERT_TRUE(lobby->_roomDeleteBtn->gameObject()->activeSelf());
  lobby->_roomDeleteBtn->onClick.Invoke();
  ASSERT_EQ(OpenPopups().size(), 1u);
  EXPECT_EQ(ContentOf(OpenPopups().back()), ZurIduzSecretRoom::kDeleteAsk);
  // Confirming runs the whole chain: the thread is deleted, the slot is cleared, the controller
  // announces it, and the new fetch brings back the empty sign.
  OpenPopups().back()->confirmButton->onClick.Invoke();
  ASSERT_TRUE(Shows(1, ZurIduzSecretRoom::kEmptySign));
  EXPECT_FALSE(lobby->_roomDeleteBtn->gameObject()->activeSelf());
  const std::optional<Dev::RecordedRequest> closed = LastSlotWrite();
  ASSERT_TRUE(closed);
  for (const char* field : {"secretRoomThreadSeqNo1", "secretRoomThreadExpiryDatetime1", "secretRoomThreadSeqNo2",
                            "secretRoomThreadExpiryDatetime2", "secretRoomThreadSeqNo3",
                            "secretRoomThreadExpiryDatetime3"})
    EXPECT_EQ(closed->Field(field), "") << field;
}

// Another client's call makes this one fetch; a room another user opened offers this user no
// delete, and a delete the backend refuses changes nothing.
TEST_F(ZurIduzSecretLobbyTest, AnotherClientsCallMakesThisOneFetchAndOnlyTheOpenerMayClose) {
  EnterLobby();
  Engine::NetworkRunner* peer = Peer(kOther, ZurIduz::PARK_SECRET_ROOM);
  ASSERT_NE(peer, nullptr);
  // The controller was spawned by the first client, so the peer sees it only after it has been
  // replicated.
  ASSERT_TRUE(TickUntil([&] { return Controllers(peer).size() == 1; }));
  EXPECT_EQ(Controllers(AppRunner()).size(), 1u);

  const int thread = OpenBehindTheLobby(kOther, 0, "익명 고민");
  ASSERT_GT(thread, 0);
  // The room was opened without an announcement, so even after some frames this client must still
  // show the old sign. That proves the later refresh comes from the call below.
  engine.Frames(3);
  EXPECT_EQ(Sign(0), ZurIduzSecretRoom::kEmptySign);
  Controllers(peer).front()->OnRoomChangedRpc();
  ASSERT_TRUE(Shows(0, "익명 고민"));

  // Without the detail nobody is offered the button, so waiting for it makes sure that the missing
  // button is due to the different opener.
  ASSERT_TRUE(TickUntil([] { return Room(0)->ThreadDetail().has_value(); }));
  Room(0)->OnStartInteraction();
  EXPECT_FALSE(Lobby()->_roomDeleteBtn->gameObject()->activeSelf());
  EXPECT_FALSE(Lobby()->_roomCreatBtn->gameObject()->activeSelf());

  // Earlier slot writes are dropped, so the check below speaks only about the refused delete.
  backend.ClearRecorded();
  Lobby()->DeleteSecretRoomThread(thread, 0);
  ASSERT_TRUE(backend.WaitForRequest("Board/DeleteThread", std::chrono::seconds(5)));
  // The request has been seen, but its answer still has to resume the lobby's task; these frames
  // give a wrong slot write time to happen.
  engine.Frames(5);
  EXPECT_FALSE(LastSlotWrite());
  // Fetching again compares with the backend's own list, so the title is not merely left over from
  // before.
  Lobby()->RequestSecretRoomThreadList();
  ASSERT_TRUE(backend.WaitForRequest("SecretRoom/GetSecretRoomThreadList", std::chrono::seconds(5)));
  engine.Frames(5);
  EXPECT_EQ(Sign(0), "익명 고민");
}

// A client that joins a lobby already held by another does not spawn a second controller; with no
// controller at all, a change still refreshes the own list.
TEST_F(ZurIduzSecretLobbyTest, AClientJoiningAnOccupiedLobbySpawnsNoControllerAndStillRefreshes) {
  // The peer is in the session first, so this client counts two players on arrival and leaves the
  // controller alone.
  Engine::NetworkRunner* peer =
      Peer(kOther, ZurIduz::PARK_SECRET_ROOM, "", Scene(ParkAreaNamesOf(ParkArea::SecretRoom).scene));
  ASSERT_NE(peer, nullptr);
  GoTo(ParkArea::SecretRoom);
  ASSERT_TRUE(TickUntil([] { return Lobby() && Lobby()->IsConnectedLobbySession(); }));
  engine.Frames(5);
  EXPECT_TRUE(Controllers(AppRunner()).empty());
  EXPECT_EQ(SessionSecretLobbyController::Instance(), nullptr);

  OpenBehindTheLobby(kMe, 2, "조용한 방");
  // With no controller instance, the call falls back to this client's own fetch, which is what
  // makes the sign change.
  Lobby()->OnChangedThread();
  EXPECT_TRUE(Shows(2, "조용한 방"));
}

}  // namespace
}  // namespace Plimora
