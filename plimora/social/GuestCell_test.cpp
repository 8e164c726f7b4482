/*
 * Checks that a friend's cell is marked as present while the friend is in the hosted town,
 * whichever of the two connections opens or closes first. SetUp brings the user's own town up and
 * opens the friends tab with two friends. The Join and Leave helpers then move the visitor's
 * session and chat connections one at a time, each waiting until the user's side has seen the
 * change. The cells are read through Marked and Plain, which test the visible objects and not the
 * cell's own flags.
 */
#include "plimora/social/GuestCell.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/realtime/NetworkObject.h"
#include "engine/realtime/NetworkPrefabTable.h"
#include "engine/ui/Image.h"
#include "plimora/session/ChatManager.h"
#include "plimora/session/ChatPeerTesting.h"
#include "plimora/session/SessionAvatarSpawnerController.h"
#include "plimora/session/SessionTesting.h"
#include "plimora/social/GuestView.h"
#include "plimora/social/MemberManagerUI.h"
#include "plimora/social/SocialBlueprints.h"
#include "plimora/social/VisitTownButton.h"

namespace Plimora {
namespace {

using Testing::ChatPeer;
// The same visitor appears as the text "1002" in the friend list, the session and the chat client,
// so the two forms must stay equal.
constexpr std::int32_t kVisitor = 1002;

// The user hosts the own town on the realtime server with the friends tab open; a friend's phone
// joins the town's session and its chat channel as separate connections, so either may come first.
class GuestCellPresenceTest : public Testing::SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    SocialBlueprints::Register();
    const nlohmann::ordered_json friends = nlohmann::ordered_json::array(
        {{{"userSeqNo", "1002"}, {"nickname", "가람"}, {"userFriendStatusCode", "0601"}},
         {{"userSeqNo", "1003"}, {"nickname", "나래"}, {"userFriendStatusCode", "0601"}}});
    // The friend list has to be scripted before the tab opens, because the cells are built from
    // this reply.
    backend.Script("Member/GetFriendInformation",
                   Dev::Reply::Envelope(200, "ok", {{"userFriendCount", "2"}, {"userFriendList", friends}}));
    Sessions().InviteGuest();
    ASSERT_TRUE(TickUntil([&] {
      return Sessions().Mode() == SessionManager::SessionMode::Host && Sessions().IsNetworkRunning() &&
             Sessions().SRunner()->Callback()->Spawner();
    }));
    // Both names are read only after hosting has begun, since they come from the connection that
    // was made.
    room = Sessions().LastConnectedRoomName();
    chatChannel = "chat_chanel_" + Sessions().LastConnectedLobbyName();
    // The chat is up before the tab opens, so the cells find a ChatManager to subscribe to in
    // Awake.
    ASSERT_TRUE(Until([&] { return ChatManager::Instance()->GetChatChannel(chatChannel) != nullptr; }));
    MemberManagerUI* screen = MemberManagerUI::FindOrCreate();
    ASSERT_NE(screen, nullptr);
    screen->OnClickGuestViewBtn();
    ASSERT_TRUE(TickUntil([screen] { return screen->IsStarted() && screen->_guestView->Cells().size() == 2; }));
    view = screen->_guestView;
  }
  void TearDown() override {
    visitorChat.reset();
    SessionTest::TearDown();
  }
  bool Until(const std::function<bool()>& done) {
    return TickUntil([&] {
      // The visitor's chat client advances only when serviced, so waits on chat changes go through
      // here and not through TickUntil alone.
      if (visitorChat) visitorChat->client.Service();
      return done();
    });
  }
  GuestCell& Cell(const std::string& userSeqNo) {
    for (const auto& cell : view->Cells())
      if (cell->UserSeqNo() == userSeqNo) return *cell;
    // Records the failure and still returns a valid reference; this relies on SetUp having waited
    // for two cells.
    ADD_FAILURE() << "no cell for " << userSeqNo;
    return *view->Cells().front();
  }
  static bool Marked(const GuestCell& cell) {
    // The background is coloured a frame after the other objects change, so a freshly marked cell
    // needs a wait before this holds.
    return cell._stateObj->activeSelf() && !cell._selectToggle->gameObject()->activeSelf() &&
           cell._visitTown->gameObject()->activeSelf() && cell._backGround->enabled();
  }
  static bool Plain(const GuestCell& cell) {
    return !cell._stateObj->activeSelf() && cell._selectToggle->gameObject()->activeSelf() &&
           !cell._backGround->enabled();
  }

  // The visitor's session client, present once its avatar spawner is listed with its name.
  void JoinSession() {
    sessionPeer = Peer(kVisitor, room);
    ASSERT_NE(sessionPeer, nullptr);
    const Engine::GameObject* prefab = Engine::NetworkPrefabTable::Find(SessionNetworkPrefabs::kSpawner);
    Engine::NetworkObject* spawned = sessionPeer->Spawn(prefab, std::nullopt, std::nullopt, sessionPeer->LocalPlayer());
    ASSERT_NE(spawned, nullptr);
    spawned->GetComponent<SessionAvatarSpawnerController>()->Nickname.Set("가람");
    ASSERT_TRUE(Until([&] { return Sessions().SRunner()->IsExistUserInfo("1002"); }));
  }
  void LeaveSession() {
    sessionPeer->Shutdown();
    ASSERT_TRUE(Until([&] { return !Sessions().SRunner()->IsExistUserInfo("1002"); }));
  }
  void JoinChat() {
    visitorChat = std::make_unique<ChatPeer>(server->Port(), "1002", backend.TEST_IssueToken(kVisitor));
    ASSERT_TRUE(Until([&] { return visitorChat->connected; }));
    visitorChat->client.Subscribe(chatChannel, -1, 0, {.PublishSubscribers = true});
    ASSERT_TRUE(Until([&] { return ChatManager::Instance()->GetChatUserInfo(kVisitor) != nullptr; }));
  }
  void LeaveChat() {
    // Only the subscription ends; the client stays connected until the test drops it.
    visitorChat->client.Unsubscribe({chatChannel});
    ASSERT_TRUE(Until([&] { return ChatManager::Instance()->GetChatUserInfo(kVisitor) == nullptr; }));
  }

  std::string room, chatChannel;
  Engine::Ref<GuestView> view;
  Engine::NetworkRunner* sessionPeer = nullptr;
  std::unique_ptr<ChatPeer> visitorChat;
};

TEST_F(GuestCellPresenceTest, AFriendInTheHostedTownIsMarkedWhicheverConnectionComesFirst) {
  struct Case {
    const char* name;
    bool chatJoinsFirst, chatLeavesFirst;
  };
  // Two cases cover both orders of joining and both of leaving. In the second, the session join
  // redraws the cell while the chat has no record yet, so it stays plain, and the later chat
  // change is what marks it. In the first, the cell keeps its marker after the session leave until
  // the chat record goes too.
  const Case cases[] = {
      {"chat joins first, session leaves first", true, false},
      {"session joins first, chat leaves first", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.chatJoinsFirst) {
      JoinChat();
      JoinSession();
    } else {
      JoinSession();
      JoinChat();
    }
    GuestCell& visitor = Cell("1002");
    ASSERT_TRUE(Until([&] { return Marked(visitor); }));
    // The colour follows the cell's place in the list: 가람 sorts first.
    ASSERT_FALSE(visitor._invitedColor.empty());
    EXPECT_EQ(visitor._backGround->color(), visitor._invitedColor[0]);
    EXPECT_FALSE(visitor._invitingObj->activeSelf());
    EXPECT_TRUE(Plain(Cell("1003"))) << "a friend who is not there";

    if (c.chatLeavesFirst) {
      LeaveChat();
      LeaveSession();
    } else {
      LeaveSession();
      LeaveChat();
    }
    ASSERT_TRUE(Until([&] { return Plain(visitor); }));
    // Plain does not look at the visit button, which a normal friend keeps after leaving.
    EXPECT_TRUE(visitor._visitTown->gameObject()->activeSelf());
    visitorChat.reset();
  }
}

}  // namespace
}  // namespace Plimora
