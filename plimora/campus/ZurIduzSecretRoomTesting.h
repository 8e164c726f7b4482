// The fixture of the secret-room tests: the campus fixture with the player in the shipped secret
// lobby, its controller spawned, and threads written on the dev backend as any user. Tests only;
// main thread.
#pragma once

#include <string>
#include <vector>

#include "plimora/backend/BoardType.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/campus/SecretRoomCanvas.h"
#include "plimora/campus/SessionSecretLobbyController.h"
#include "plimora/campus/ZurIduzSecretLobby.h"
#include "plimora/campus/ZurIduzSecretRoom.h"
#include "plimora/campus/ZurIduzTesting.h"

namespace Plimora::Testing {

class SecretRoomTest : public ZurIduzTest {
 protected:
  static constexpr std::int32_t kOther = 7002;
  static constexpr Network::BoardType kBoard = Network::BoardType::SercretRoomBoard;

  void EnterLobby() {
    GoTo(ParkArea::SecretRoom);
    ASSERT_TRUE(TickUntil([] { return SessionSecretLobbyController::Instance() != nullptr; }));
    ASSERT_NE(Lobby(), nullptr);
    ASSERT_NE(SecretRoomCanvas::Instance(), nullptr);
  }
  static ZurIduzSecretLobby* Lobby() { return ZurIduzSecretLobby::Current(); }
  static ZurIduzSecretRoom* Room(std::size_t n) {
    ZurIduzSecretLobby* lobby = Lobby();
    return lobby && n < lobby->_hasModules.size() ? dynamic_cast<ZurIduzSecretRoom*>(lobby->_hasModules[n].get())
                                                  : nullptr;
  }
  static std::string Sign(std::size_t n) { return Room(n)->_threadTitleText->text(); }
  static Network::MiboNetworkManager& Client() { return Network::MiboNetworkManager::Instance(); }

  // The task run with that user's token in place of the signed-in one.
  template <class T, class Call>
  T As(std::int32_t user, Call call) {
    const std::string own = *Client().GetUserData().accessToken();
    UseToken(backend.TEST_IssueToken(user));
    T result = Await(call());
    UseToken(own);
    return result;
  }
  // A thread of the secret-room board in room n, written behind the lobby's back; its number.
  int OpenBehindTheLobby(std::int32_t user, int room, const std::string& title) {
    std::optional<Network::Thread> thread =
        As<std::optional<Network::Thread>>(user, [&] { return Client().CreateThread(kBoard, title); });
    EXPECT_TRUE(thread.has_value());
    if (!thread) return -1;
    EXPECT_TRUE(Await(Client().SetSecretRoomThreadInfo(room, thread->threadSeqNo, "2027-01-09 18:00:00")));
    return thread->threadSeqNo;
  }
  // Room n of the lobby holding a fresh thread of the signed-in user, with these replies, oldest
  // first, each written by its user; the thread's number.
  struct Written {
    std::int32_t user;
    std::string text;
  };
  int RoomWithReplies(std::size_t n, const std::string& title, const std::vector<Written>& replies) {
    const int thread = OpenBehindTheLobby(kMe, static_cast<int>(n), title);
    for (const Written& reply : replies)
      EXPECT_TRUE(As<bool>(reply.user, [&] { return Client().CreateThreadReply(kBoard, thread, reply.text); }));
    Lobby()->RequestSecretRoomThreadList();
    EXPECT_TRUE(Shows(n, title));
    return thread;
  }
  // The room's reply list rebuilt once more from the backend.
  bool Rebuilt(ZurIduzSecretRoom* room) {
    int changes = 0;
    const Engine::EventHandle counting = room->OnChangeReplyList.Add([&] { ++changes; });
    room->UpdateInfo();
    const bool done = TickUntil([&] { return changes > 0; });
    room->OnChangeReplyList.Remove(counting);
    return done;
  }
  static std::vector<std::string> Texts(const std::vector<Network::ThreadReplyDetail>& replies) {
    std::vector<std::string> texts;
    for (const Network::ThreadReplyDetail& reply : replies) texts.push_back(reply.replyDetailContent.value_or(""));
    return texts;
  }
  // The lobby fetched the rooms and room n shows `sign`.
  bool Shows(std::size_t n, const std::string& sign) {
    return TickUntil([&] { return Room(n) && Sign(n) == sign; });
  }
};

}  // namespace Plimora::Testing
