/*
 * Drives the chat overlay end to end: separate chat clients publish to the session's channel, and
 * the tests read back the cells, the button state, the count and the member list. SetUp prepares
 * the backend answers, blueprints, bundle and session before it makes the overlay, and Join adds
 * one more user. Messages move only while the clients are serviced, so the tests wait through
 * Until, which services each peer on every try.
 */
#include "plimora/social/ChattingUIManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleBuilder.h"
#include "engine/assets/BundleFile.h"
#include "engine/ui/RichTextLabel.h"
#include "plimora/core/Client.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/lobby/GuideUI.h"
#include "plimora/session/ChatManager.h"
#include "plimora/session/ChatPeerTesting.h"
#include "plimora/session/SessionTesting.h"
#include "plimora/social/SocialBlueprints.h"
#include "plimora/ui/ChatBtn.h"

namespace Plimora {
namespace {

using Testing::ChatPeer;
constexpr const char* kChannel = "chat_chanel_DOWNTOWN";

// The overlay in a running shared session: the app's own chat client (user 1001) and other users'
// chat clients on the realtime server, which the backend names by the table below.
class ChattingUIManagerTest : public Testing::SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    // The table is read at request time, so a test can fill names before it calls Join. A user not
    // in it gets a made-up name, such as user1001 for 1001.
    backend.Handle("Account/GetUserInformation", [this](const Dev::RecordedRequest& r) {
      const int user = std::stoi(r.Field("userSeqNo").value_or("0"));
      const auto named = names.find(user);
      const std::string name = named != names.end() ? named->second : "user" + std::to_string(user);
      return Dev::Reply::Envelope(200, "ok", {{"userSeqNo", user}, {"nickname", name}, {"phoneNo", ""},
                                              {"profileImageFilePath", ""}});
    });
    SocialBlueprints::Register();
    // The overlay's template is named by the default bundle as it ships.
    auto contents = Engine::BundleBuilder::ReadFolder(std::filesystem::path(PLIMORA_DEFAULT_BUNDLES) / "default");
    ASSERT_TRUE(contents.ok()) << contents.status().ToString();
    auto bundle = Engine::AssetBundle::LoadFromMemory(Engine::BundleFile::Write(*contents));
    ASSERT_TRUE(bundle.ok()) << bundle.status().ToString();
    ResourceManager::TEST_SetAssetBundle(BundleTypes::Default, *bundle);
    Client::Instance();
    // Update closes the overlay while the session counts as shut down, so this has to be cleared
    // before the overlay runs.
    SessionManager::Instance()->SetIsShutDown(false);
    Chat().SetSessionName("DOWNTOWN");
    ASSERT_TRUE(Until([&] { return Chat().GetChatChannel(kChannel) != nullptr; }));
    overlay = ChattingUIManager::Instance();
    ASSERT_NE(overlay, nullptr);
    // Start hides the log and empties it, so it must have run before a test opens the log.
    engine.Frames(1);
  }
  void TearDown() override {
    ChattingUIManager::DestroyChattingUI();
    // The peers are connected to the base fixture's server, so they go before its teardown.
    chatPeers.clear();
    SessionTest::TearDown();
  }
  static ChatManager& Chat() { return *ChatManager::Instance(); }
  static UI::ChatBtn* Button() { return Client::GetInstance()->ChatBtn(); }
  bool Until(const std::function<bool()>& done) {
    return TickUntil([&] {
      // The peers do their sending and receiving inside Service, so skipping it would leave their
      // messages unsent.
      for (auto& p : chatPeers) p->client.Service();
      return done();
    });
  }
  // Another user in the session's chat channel, once the app's chat service knows them.
  ChatPeer& Join(std::int32_t user) {
    // Held by unique_ptr so that the reference returned here stays valid when a later Join grows
    // the vector.
    chatPeers.push_back(
        std::make_unique<ChatPeer>(server->Port(), std::to_string(user), backend.TEST_IssueToken(user)));
    ChatPeer& peer = *chatPeers.back();
    EXPECT_TRUE(Until([&] { return peer.connected; }));
    peer.client.Subscribe(kChannel, -1, 0, {.PublishSubscribers = true});
    // The overlay drops a sender the chat service has no record of, so a message published before
    // this point could be lost.
    EXPECT_TRUE(Until([&] { return Chat().GetChatUserInfo(user) != nullptr; }));
    return peer;
  }
  std::vector<ChattingCell*> Cells() const { return overlay->_chattingLogUI->ShownCells(); }
  bool CellsAre(std::size_t n) {
    return Until([&] { return Cells().size() == n; });
  }

  std::map<int, std::string> names;
  std::vector<std::unique_ptr<ChatPeer>> chatPeers;
  ChattingUIManager* overlay = nullptr;
};

TEST_F(ChattingUIManagerTest, LinesShowAsCellsWithTheNameOncePerRunAndTheOwnLinesOnTheRight) {
  names = {{1002, "하늘"}, {1003, "<b>바다</b>"}};
  ChatPeer& sky = Join(1002);
  ChatPeer& sea = Join(1003);
  overlay->OnClickChatBtn();
  ASSERT_TRUE(overlay->IsLogShown());
  // Each line waits for its cell before the next is published, since lines from different clients
  // have no fixed order of arrival otherwise.
  sky.client.PublishMessage(kChannel, "안녕");
  ASSERT_TRUE(CellsAre(1));
  sky.client.PublishMessage(kChannel, "<i>반가워</i>");
  ASSERT_TRUE(CellsAre(2));
  sea.client.PublishMessage(kChannel, "나도");
  ASSERT_TRUE(CellsAre(3));
  // The own line goes out through ChatManager; the input adds no cell itself, so the test waits
  // here as well.
  overlay->_chattingInputUI->SendChatMessage("내 말");
  ASSERT_TRUE(CellsAre(4));
  sky.client.PublishMessage(kChannel, "또");
  ASSERT_TRUE(CellsAre(5));

  struct Want {
    const char* name;
    const char* content;
    bool nameShown;
    bool own;
  };
  // The second line continues a run, so its name is hidden; the fourth is the user's own, so its
  // name is set but hidden; the fifth names its writer again because the own line broke the run.
  const Want wants[] = {{"하늘", "안녕", true, false},      {"하늘", "<i>반가워</i>", false, false},
                        {"<b>바다</b>", "나도", true, false}, {"user1001", "내 말", false, true},
                        {"하늘", "또", true, false}};
  const std::vector<ChattingCell*> cells = Cells();
  for (std::size_t i = 0; i < cells.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(cells[i]->Name(), wants[i].name);
    EXPECT_EQ(cells[i]->Content(), wants[i].content);
    EXPECT_FALSE(cells[i]->_content->supportRichText()) << "lines are user text";
    EXPECT_EQ(cells[i]->IsNameShown(), wants[i].nameShown);
    EXPECT_EQ(cells[i]->IsSelfCell(), wants[i].own);
    EXPECT_EQ(cells[i]->_content->color() == Engine::Color::white(), wants[i].own);
    if (i > 0) {
      // Cells stack downward at negative offsets, so each later cell has a smaller y.
      EXPECT_LT(cells[i]->Rect()->anchoredPosition().y, cells[i - 1]->Rect()->anchoredPosition().y);
    }
  }
  // Blank() is null until a cell first starts a run, hence the check before it is used.
  ASSERT_TRUE(cells[3]->Blank());
  EXPECT_TRUE(cells[3]->Blank()->activeSelf()) << "the own line starts a run";

  // A reset empties the log; the next line names its writer again in a reused cell.
  ChattingCell* first = cells[0];
  overlay->ResetUI();
  EXPECT_TRUE(Cells().empty());
  sky.client.PublishMessage(kChannel, "다시");
  ASSERT_TRUE(CellsAre(1));
  EXPECT_EQ(Cells()[0], first);
  EXPECT_TRUE(Cells()[0]->IsNameShown());
  EXPECT_FALSE(Cells()[0]->IsSelfCell());
  // Still the five cells of the first part: the line after the reset took cell 0 and made no
  // sixth.
  EXPECT_EQ(overlay->_chattingLogUI->PooledCellCount(), 5u);
}

TEST_F(ChattingUIManagerTest, LinesWhileTheLogIsClosedWaitAndMarkTheButtonUntilItOpens) {
  ChatPeer& sky = Join(1002);
  ASSERT_FALSE(overlay->IsLogShown());
  EXPECT_FALSE(Button()->IsAlertShown());
  // Both go straight into the handler: 777 is a number without a record, and 12x is not a number
  // to its end. Neither may queue a line or mark the button.
  overlay->OnGetMessage("777", "모르는 사람");
  overlay->OnGetMessage("12x", "숫자가 아님");
  EXPECT_FALSE(Button()->IsAlertShown()) << "an unknown sender is dropped";
  sky.client.PublishMessage(kChannel, "하나");
  sky.client.PublishMessage(kChannel, "둘");
  ASSERT_TRUE(Until([&] { return overlay->WaitingLines().size() == 2; }));
  EXPECT_TRUE(Button()->IsAlertShown());
  EXPECT_TRUE(Cells().empty());

  overlay->OnClickChatBtn();
  // No wait is needed: ShowLogUI turns the queued lines into cells within the click.
  ASSERT_EQ(Cells().size(), 2u);
  EXPECT_EQ(Cells()[0]->Content(), "하나");
  EXPECT_FALSE(Button()->IsAlertShown());
  EXPECT_TRUE(overlay->WaitingLines().empty());
  // Closes and reopens. The two cells stay, since hiding the log only deactivates it, and the
  // queue is already empty.
  overlay->OnClickChatBtn();
  overlay->OnClickChatBtn();
  EXPECT_EQ(Cells().size(), 2u) << "reopening shows nothing twice";
}

TEST_F(ChattingUIManagerTest, OnlyLinesWithMoreThanWhitespaceAreSentAndTheCountLineChangesOnlyWithTheCount) {
  ChatPeer& sky = Join(1002);
  overlay->OnClickChatBtn();
  Engine::RichInputField* field = overlay->_chattingInputUI->_textInput.get();
  // A one-line field takes no line breaks.
  for (const char* blank : {"", "   ", " \t "}) {
    field->SetText(blank);
    overlay->_chattingInputUI->OnClickSendBtn();
    EXPECT_EQ(field->text(), blank) << "kept for the user";
  }
  field->SetText("  띄어 쓴 말 ");
  overlay->_chattingInputUI->OnClickSendBtn();
  EXPECT_EQ(field->text(), "");
  ASSERT_TRUE(Until([&] { return !sky.lines.empty(); }));
  // Comparing the whole list also shows that none of the blank lines went out, as they would come
  // before this one.
  EXPECT_EQ(sky.lines, std::vector<std::string>{std::string(kChannel) + "|  띄어 쓴 말 "}) << "sent as typed";

  Engine::Text* count = overlay->_chattingLogUI->_userCnt.get();
  ASSERT_TRUE(Until([&] { return count->text() == "2"; }));
  // A marker text: UpdateUserCount writes only on a change, so the marker must survive two frames
  // at the same count.
  count->SetText("stale");
  engine.Frames(2);
  EXPECT_EQ(count->text(), "stale") << "an unchanged count is not written again";
  Join(1003);
  ASSERT_TRUE(Until([&] { return count->text() == "3"; }));
}

TEST_F(ChattingUIManagerTest, WithoutASessionTheButtonTakesNoTapAndTheWindowClosesWithinAFrame) {
  overlay->OnClickChatBtn();
  // One Update with a running session enables the button, so the later check sees a real change.
  engine.Frames(1);
  EXPECT_TRUE(Button()->button()->IsInteractable());
  SessionManager::Instance()->SetIsShutDown(true);
  engine.Frames(1);
  EXPECT_FALSE(Button()->button()->IsInteractable());
  EXPECT_FALSE(overlay->IsLogShown());
}

// The session layer makes the overlay on each networked scene load and takes it away on a shutdown.
TEST_F(ChattingUIManagerTest, EachNetworkedSceneLoadMakesTheOverlayAndAShutDownTakesItAway) {
  // SetUp has already made an overlay; without removing it the first check in the loop would fail.
  ChattingUIManager::DestroyChattingUI();
  overlay = nullptr;
  for (const char* room : {"DOWNTOWN", "PARK_OUTSIDE"}) {
    SCOPED_TRACE(room);
    // In the second round this also proves that the first round's shutdown removed the overlay.
    ASSERT_EQ(ChattingUIManager::GetInstance(), nullptr);
    Connect(room, "DownTown");
    ASSERT_TRUE(Connected(room));
    EXPECT_NE(ChattingUIManager::GetInstance(), nullptr);
    Sessions().ShutDown({}, false);
    ASSERT_TRUE(TickUntil([&] { return Sessions().SRunner()->IsShutdown(); }));
  }
}

// The member page: 12 members at 5 a page, in natural order of their names.
TEST_F(ChattingUIManagerTest, TheMemberListPagesTheChannelInNaturalOrderAndRedrawsWhenSomeoneLeaves) {
  // Users 2002 to 2012 are eleven guests; with the app's own user the channel has 12, which at 5 a
  // page makes pages of 5, 5 and 2.
  for (int i = 2; i <= 12; ++i) names[2000 + i] = "손님" + std::to_string(i);
  for (int i = 2; i <= 12; ++i) Join(2000 + i);
  ASSERT_TRUE(Until([&] { return Chat().GetChatChannelUserCount() == 12; }));
  overlay->OnClickChatBtn();
  overlay->OnClickMemberListBtn();
  ChatMemberListUI* list = overlay->_memberListUI.get();
  ASSERT_TRUE(list->gameObject()->activeSelf());
  EXPECT_FALSE(overlay->IsLogShown());
  EXPECT_EQ(list->ItemCountPerPage(), 5);
  auto rows = [&] {
    std::vector<std::string> out;
    for (ChatMemberCellUI* cell : list->Items()) out.push_back(cell->Label()->text());
    return out;
  };
  Engine::RichTextLabel* page = list->_pageController->_pageText.get();
  // Each name lands with its own lookup: the pages are whole once the last one has.
  const std::vector<std::string> firstPage{"user1001", "손님2", "손님3", "손님4", "손님5"};
  const std::vector<std::string> lastPage{"손님11", "손님12"};
  ASSERT_TRUE(Until([&] {
    // The page index starts at 0, so 2 is the third and last page.
    list->UpdateMembers(2);
    return rows() == lastPage;
  }));
  EXPECT_EQ(page->text(), "3/3");
  list->UpdateMembers(0);
  EXPECT_EQ(page->text(), "1/3");
  EXPECT_EQ(rows(), firstPage) << "2 before 10";
  list->UpdateMembers(2);
  for (ChatMemberCellUI* cell : list->Items()) EXPECT_FALSE(cell->KickOutButton()->gameObject()->activeSelf());

  // The last peer to join is 2012, so the last page keeps only 손님11. Nothing calls UpdateMembers
  // here: the list has to redraw on its own.
  chatPeers.back()->client.Unsubscribe({kChannel});
  ASSERT_TRUE(Until([&] { return list->Items().size() == 1; }));
  EXPECT_EQ(rows(), std::vector<std::string>{"손님11"});

  // Its close button returns to the log.
  Engine::UIDriver::Click(list->CloseButton()->gameObject());
  ASSERT_TRUE(Until([&] { return overlay->IsLogShown(); }));
}

TEST_F(ChattingUIManagerTest, AsHostEachOtherRowOffersKickOutAndTheGuidePointsAtTheFirstUsableButtonOnce) {
  names = {{1002, "하늘"}};
  Join(1002);
  // The kick-out button depends on the host mode, so the mode is set before the list opens.
  SessionManager::Instance()->SetMode(SessionManager::SessionMode::Host);
  overlay->OnClickChatBtn();
  overlay->OnClickMemberListBtn();
  ChatMemberListUI* list = overlay->_memberListUI.get();
  ASSERT_TRUE(Until([&] { return list->Items().size() == 2; }));
  ChatMemberCellUI* own = list->Items()[0];
  ChatMemberCellUI* guest = list->Items()[1];
  ASSERT_TRUE(own->IsSelf());
  EXPECT_TRUE(own->_isSelf->activeSelf());
  EXPECT_FALSE(own->InteractableKickOutButton());
  EXPECT_TRUE(guest->InteractableKickOutButton());
  EXPECT_FALSE(guest->_isSelf->activeSelf());
  ASSERT_TRUE(Until([&] { return GuideUI::HasGuideKey(list->_kickOutGuide->Guidekey()); }));
  EXPECT_EQ(list->_kickOutGuide->transform()->position(), guest->KickOutButton()->transform()->position());

  guest->OnKickOutButtonClicked();
  auto popups = OpenPopups();
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(ContentOf(popups[0]), "내 타운에서 내보내기");
  EXPECT_EQ(popups[0]->_textSemicontent->text(), "하늘님을 내 타운에서\n내보내시겠습니까?");
}

}  // namespace
}  // namespace Plimora
