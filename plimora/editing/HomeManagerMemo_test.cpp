/*
 * Runs the home's memo objects and memo panel in a loaded home scene against a memo server double,
 * from entering the home to reading, answering and closing a memo. Most tests enter a family home
 * through the fixture, which leaves one unwritten default memo standing and no recorded requests.
 * Requests finish in SettleRequests and animations in TickUntil, so a check placed before either
 * sees the state still pending. The last two tests use a single home instead and cover when the
 * player is placed and what the highlight camera then takes over.
 */
#include "plimora/editing/HomeManager.h"

#include <gtest/gtest.h>

#include "engine/ui/RichTextMarkup.h"
#include "plimora/companions/NPCDialogUI.h"
#include "plimora/core/BuiltinResources.h"
#include "plimora/editing/HomeTesting.h"
#include "plimora/session/SessionAvatarSpawnerController.h"
#include "plimora/session/SessionCallback.h"
#include "plimora/social/MemberManager.h"
#include "plimora/social/MemoServerTesting.h"
#include "plimora/social/MemoUI.h"
#include "plimora/social/SpaceMemoManager.h"
#include "plimora/ui/HomeInteractionBtnGroup.h"
#include "plimora/world/DialogNPCTalkContents.h"

namespace Plimora {
namespace {

using Engine::GameObject;

// The server member stays null until EnterFamilyHome runs, so tests that skip it must not use it.
class HomeManagerMemoTest : public Testing::HomeTest {
 protected:
  // A signed-in family member in the family home, its memo creator placed.
  HomeManager* EnterFamilyHome() {
    // Signing in comes first because the memo server and the family data are both built from the
    // user's number.
    SignInAndSettle();
    server = std::make_unique<Testing::MemoServer>(backend, Client().UserSeqNo(), "나");
    // The number 77 must agree in the family result, in familySeqNo and in the file path, or the
    // home would look for another family's file. Of the two members one is the user, which leaves
    // "21" as the other party of the memos.
    Network::FamilyDataResult family{"77", "2", {MemberData(Client().UserSeqNo(), {}, "나", {}), MemberData("21", {}, "엄마", {})}};
    MemberManager::Instance()->OnGetFamilyData(family);
    MemberManager::Instance()->familySeqNo = "77";
    WriteKindFile(HomeJsonManager::FamilyHomeJsonFilePath(77), FreshPlan());
    HomeManager* home = EnterHome(HomeKind::FamilyHome);
    // The creator is added after the home was built, so the spawn has to be assigned by hand; the
    // default memo is then expected within one frame.
    GameObject* creator = GameObject::Create("MemoCreator", home->XRSpaceStructure()->transform());
    creator->transform()->SetPosition({1, 0, 2});
    creator->AddComponent<DefaultSpaceMemoSpawn>();
    home->TryAssginDefaultMemoSpawn();
    engine.Frames(1);
    EXPECT_NE(home->DefaultMemo(), nullptr);
    // Requests caused by entering are finished and forgotten, so counts in the tests start from
    // zero.
    SettleRequests();
    backend.ClearRecorded();
    return home;
  }

  std::unique_ptr<Testing::MemoServer> server;
};

// Follows one panel from creation to close: a second call returns the same object, and a call
// after the close returns a new one.
TEST_F(HomeManagerMemoTest, TheMemoPanelComesFromItsTemplateBoundToTheFamilyAndIsMadeAgainOnceItClosed) {
  HomeManager* home = EnterFamilyHome();
  MemoUI* panel = home->spaceMemoUI();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(home->spaceMemoUI(), panel);
  EXPECT_FALSE(panel->gameObject()->activeSelf()) << "hidden until used";
  // Two family members give one entry, since the user is not offered as a receiver.
  ASSERT_EQ(panel->_selectMemoReceiverUI->Offered().size(), 1u);
  EXPECT_EQ(panel->_selectMemoReceiverUI->Offered()[0].nickname, "엄마");

  // The list's write button opens this panel for the home's unwritten memo.
  home->MemoListUI()->Show(std::vector<GameObject*>{}, home->NonWritedMemo());
  ASSERT_TRUE(TickUntil([&] { return home->MemoListUI()->gameObject()->activeSelf(); }));
  home->MemoListUI()->OnClickWriteMemoBtn();
  EXPECT_TRUE(panel->gameObject()->activeSelf());
  EXPECT_EQ(panel->SelectedBtn(), home->DefaultMemo());
  EXPECT_FALSE(UI::HomeInteractionBtnGroup::Instance()->gameObject()->activeSelf()) << "the HUD is hidden";

  // The Ref is what makes the destruction visible: it empties when the object goes, while the raw
  // panel pointer would dangle.
  Engine::Ref<MemoUI> closed = panel;
  panel->OnClickCloseBtn();
  engine.Frames(1);
  EXPECT_FALSE(closed);
  EXPECT_TRUE(UI::HomeInteractionBtnGroup::Instance()->gameObject()->activeSelf());
  ASSERT_NE(home->spaceMemoUI(), nullptr) << "a fresh panel";
}

// Three memos take part: the one being read, a second unwritten one, and the default memo from the
// fixture.
TEST_F(HomeManagerMemoTest, ReadingAMemoHidesTheOthersAndItsCloseShowsThemAndRefreshesBothLists) {
  HomeManager* home = EnterFamilyHome();
  const std::string seqNo = server->Receive("21", "엄마", "냉장고에 케이크 있어");
  SpaceMemoBtn* other = home->CreateSpaceMemo({2, 1.5f, 2}, {}, {});
  SpaceMemoBtn* read = home->CreateSpaceMemo({-2, 1.5f, 2}, {}, {});
  read->SetMemo(seqNo, "엄마");

  home->PrepareReadMemo(read);
  EXPECT_TRUE(read->gameObject()->activeSelf());
  EXPECT_FALSE(other->gameObject()->activeSelf());
  EXPECT_FALSE(home->DefaultMemo()->gameObject()->activeSelf());
  EXPECT_FALSE(UI::HomeInteractionBtnGroup::Instance()->gameObject()->activeSelf());

  Network::GetMemoInfomationResult details;
  Client().GetMemoInfomation(seqNo, [&](const auto& result) { details = result; }, {});
  // The callback fills details, so the request has to finish before ShowMemo uses it.
  SettleRequests();
  home->spaceMemoUI()->ShowMemo(details, read, {});
  SettleRequests();
  // Cleared after the memo is shown, so the counts below cover the close alone.
  backend.ClearRecorded();
  home->spaceMemoUI()->OnClickMemoConfirmBtn();
  EXPECT_TRUE(other->gameObject()->activeSelf());
  EXPECT_TRUE(home->DefaultMemo()->gameObject()->activeSelf());
  // Confirming empties the object but keeps it in the home, where it counts as unwritten again.
  EXPECT_FALSE(read->IsWritedMemo());
  SettleRequests();
  // One request per list shows that the close refreshed the lists once and not twice.
  EXPECT_EQ(backend.Requests("Communication/GetReceiveMemoList").size(), 1u);
  EXPECT_EQ(backend.Requests("Communication/GetSendMemoList").size(), 1u);
  EXPECT_FALSE(read->IsReadMeShown()) << "nothing unread is left";
}

// The answered memo stands at height 0.4 so that a reply copying its whole position would fail; x
// and z are kept and the height becomes 1.5.
TEST_F(HomeManagerMemoTest, AReplyStandsAtMemoHeightWhereTheAnsweredMemoWas) {
  HomeManager* home = EnterFamilyHome();
  const std::string seqNo = server->Receive("21", "엄마", "잘 자");
  SpaceMemoBtn* read = home->CreateSpaceMemo({-2, 0.4f, 3}, {}, {});
  read->SetMemo(seqNo, "엄마");
  Network::GetMemoInfomationResult details;
  Client().GetMemoInfomation(seqNo, [&](const auto& result) { details = result; }, {});
  SettleRequests();
  const std::size_t before = home->SpaceMemoList().size();
  home->spaceMemoUI()->ShowMemo(details, read, {});
  home->spaceMemoUI()->OnClickReplyTextMemoBtn();
  ASSERT_EQ(home->SpaceMemoList().size(), before + 1);
  // New memos are appended, so the reply is the last in the list.
  SpaceMemoBtn* reply = home->SpaceMemoList().back().get();
  EXPECT_EQ(reply->transform()->position(), Engine::Vector3(-2, HomeManager::DEFAULT_MEMO_HEIGHT, 3));
  EXPECT_EQ(home->spaceMemoUI()->SelectedBtn(), reply);
}

// Goes through three stages: the empty entry object guides to writing, the same object rings once
// a memo waits, and objects holding memos guide to reading.
TEST_F(HomeManagerMemoTest, ThePostItObjectGuidesOncePerRunAndRingsWhilePostItsWaitUnread) {
  DialogNPCTalkContents::RegisterType();
  ASSERT_TRUE(BuiltinResources::Add(PLIMORA_BUILTIN_RESOURCES));
  // Both flags are static and outlive a test, so they are set here whatever an earlier test left.
  SpaceMemoBtn::ShouldGuideToWrite = SpaceMemoBtn::ShouldGuideToRead = true;
  HomeManager* home = EnterFamilyHome();
  UI::HomeInteractionBtnGroup* hud = UI::HomeInteractionBtnGroup::Instance();
  SpaceMemoBtn* entry = home->DefaultMemo();
  // No open dialogue reads as an empty string, which lets the checks below treat "no guide" as
  // plain text.
  const auto talk = [&] { return NPCDialogUI::Current() ? NPCDialogUI::Current()->Content() : std::string(); };
  const auto closeTalk = [&] {
    while (NPCDialogUI* box = NPCDialogUI::Current()) {
      // Each pass waits for its box to be destroyed before asking for the current one, so a
      // following box is closed too and the same box is not clicked twice.
      const Engine::Ref<NPCDialogUI> closing(box);
      box->OnClickPanel();
      ASSERT_TRUE(TickUntil([&] { return !closing; }));
      engine.Frames(1);
    }
  };

  entry->OnStartInteraction();
  EXPECT_TRUE(entry->_interactionBtnObj->activeSelf());
  EXPECT_TRUE(hud->SpaceMemoHudBtn()->gameObject()->activeSelf());
  ASSERT_TRUE(TickUntil([&] { return !talk().empty(); }));
  EXPECT_EQ(talk(), "여기에 포스트잇을 남길 수 있어님비!");
  EXPECT_FALSE(entry->IsBellRinging()) << "nothing unread";
  closeTalk();
  entry->OnFinshInteraction();
  EXPECT_FALSE(entry->_interactionBtnObj->activeSelf());
  EXPECT_TRUE(hud->HomeEditBtn()->activeSelf());

  // The sender's name carries markup, so the read guide matches later only if the name was escaped
  // before it was shown.
  const std::string seqNo = server->Receive("21", "<b>엄마</b>", "간식 먹어");
  SpaceMemoManager::Instance()->UpdateMemoList();
  SettleRequests();
  entry->OnStartInteraction();
  engine.Frames(2);
  EXPECT_EQ(talk(), "") << "the write guide plays once per run";
  EXPECT_TRUE(entry->IsBellRinging());
  entry->OnFinshInteraction();
  EXPECT_FALSE(entry->IsBellRinging());

  // Objects holding a memo: the read guide once, with the sender's name as text; a memo the user
  // sent neither guides nor rings.
  const std::string mine = server->Sent("21", "학원 갔다 올게", "N");
  SpaceMemoManager::Instance()->UpdateMemoList();
  SettleRequests();
  const std::string readGuide = Engine::RichTextMarkup::Escape("<b>엄마</b>") + "님이 포스트잇을 남겼어님비!";
  struct Case {
    std::string id, sender;
    bool guides, rings;
  };
  // The order of the rows matters. The second uses up the read guide, so the third, with the same
  // memo, rings without guiding. The first comes before it to show that the user's own memo stays
  // silent while the guide is still available.
  const Case cases[] = {
      {mine, "나", false, false},
      {seqNo, "<b>엄마</b>", true, true},
      {seqNo, "<b>엄마</b>", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    SpaceMemoBtn* holder = home->CreateSpaceMemo({3, 1.5f, 1}, {}, {});
    holder->SetMemo(c.id, c.sender);
    engine.Frames(1);
    holder->OnStartInteraction();
    if (c.guides) {
      ASSERT_TRUE(TickUntil([&] { return !talk().empty(); }));
    }
    EXPECT_EQ(talk(), c.guides ? readGuide : "");
    EXPECT_EQ(holder->IsBellRinging(), c.rings);
    closeTalk();
    holder->OnFinshInteraction();
    // Removed so that the next row starts without this holder in the home.
    home->RemoveSpaceMemo(holder);
  }
}

// Reads through the HUD button, unlike the tests that call ShowMemo directly, so opening and
// closing each wait for an animation.
TEST_F(HomeManagerMemoTest, AHeldMemoOpensThroughTheReadAnimationAndItsConfirmationClosesThroughIt) {
  HomeManager* home = EnterFamilyHome();
  const std::string seqNo = server->Receive("21", "엄마", "우유 사 와");
  SpaceMemoManager::Instance()->UpdateMemoList();
  SettleRequests();
  SpaceMemoBtn* held = home->CreateSpaceMemo({-2, 1.5f, 2}, {}, {});
  held->SetMemo(seqNo, "엄마");
  engine.Frames(1);
  held->OnStartInteraction();
  UI::HomeInteractionBtnGroup::Instance()->SpaceMemoHudBtn()->_btn->onClick.Invoke();
  MemoUI* panel = home->spaceMemoUI();
  EXPECT_FALSE(home->DefaultMemo()->gameObject()->activeSelf()) << "the other post-its step aside";
  EXPECT_FALSE(panel->_memoConfirmUI->gameObject()->activeSelf()) << "shown once the open animation ends";
  ASSERT_TRUE(TickUntil([&] { return panel->_memoConfirmUI->gameObject()->activeSelf(); }));
  EXPECT_EQ(panel->_memoConfirmUI->_content->text(), "우유 사 와");
  SettleRequests();
  // Opening the memo is enough to mark it read on the server; the confirmation comes later.
  EXPECT_EQ(server->Memos()[0].readYN, "Y");

  panel->OnClickMemoConfirmBtn();
  // The memo is still held right after the click, which shows that clearing waits for the
  // animation's end.
  EXPECT_TRUE(held->IsWritedMemo()) << "cleared when the close animation ends";
  ASSERT_TRUE(TickUntil([&] { return !held->IsWritedMemo(); }));
  EXPECT_TRUE(home->DefaultMemo()->gameObject()->activeSelf());
  EXPECT_FALSE(held->_readAnimator->transform()->parent()->gameObject()->activeSelf());
  EXPECT_TRUE(held->_shakeAnimator->transform()->parent()->gameObject()->activeSelf());

  // A memo the server no longer has closes again and its object leaves the home.
  SpaceMemoBtn* gone = home->CreateSpaceMemo({2, 1.5f, 2}, {}, {});
  // The server double was never given a memo "999", so its details cannot be found.
  gone->SetMemo("999", "엄마");
  engine.Frames(1);
  // Taken before ReadMemo, because the object is destroyed along the way and gone cannot be used
  // to notice that.
  const Engine::Ref<SpaceMemoBtn> goneRef(gone);
  gone->ReadMemo();
  ASSERT_TRUE(TickUntil([&] { return !goneRef; }));
  EXPECT_TRUE(home->DefaultMemo()->gameObject()->activeSelf());
}

// Thirty frames without a spawner must leave the home uninitialized and without a spawn; handing
// the spawner to the session callback is what lets the routine finish.
TEST_F(HomeManagerMemoTest, InASessionTheHomeWaitsForTheOwnSpawnerBeforeThePlayerIsPlaced) {
  SessionManager* sessions = SessionManager::Instance();
  auto* callback = sessions->SRunner()->gameObject()->GetComponent<SessionCallback>();
  ASSERT_NE(callback, nullptr) << "the runner's template carries the app's callbacks";
  // Marks the session as running, which is the condition that makes the home wait.
  sessions->SetIsShutDown(false);
  WriteKindFile(HomeJsonManager::TwinHomeJsonFilePath(), FreshPlan());
  SceneChangeManager::Instance()->SetHomeKind(HomeKind::SingleHome);
  Engine::SceneManager::LoadScene(MiboHomeScene::kSceneName);
  engine.Frames(30);
  ASSERT_NE(HomeManager::Instance(), nullptr);
  EXPECT_FALSE(HomeManager::Instance()->IsInitialized());
  EXPECT_EQ(HomeManager::Instance()->HomeSpawn(), nullptr);

  auto* spawner = GameObject::Create("Spawner")->AddComponent<SessionAvatarSpawnerController>();
  callback->SetSpawner(spawner);
  EXPECT_TRUE(engine.FramesUntil([] { return HomeManager::Instance()->IsInitialized(); }));
  EXPECT_NE(HomeManager::Instance()->HomeSpawn(), nullptr);
  // Puts the session back to shut down, so that a home entered later does not wait for a spawner.
  sessions->SetIsShutDown(true);
}

// The main camera's values are changed before entering, because the projection is copied when the
// player is placed.
TEST_F(HomeManagerMemoTest, ThePlacedPlayersHighlightCameraTakesTheMainCamerasProjection) {
  Engine::Camera* main = Client::Instance()->CameraController()->camera();
  Engine::Camera* highlight = Client::Instance()->HighlightCamera();
  main->SetFarClipPlane(420);
  main->SetOrthographicSize(7);
  // Rules out a match by chance: the highlight camera must not already have the value expected
  // later.
  ASSERT_NE(highlight->farClipPlane(), 420);
  EnterFreshSingleHome();
  // The projection is taken over even though the highlight camera's object is inactive.
  EXPECT_FALSE(highlight->gameObject()->activeSelf()) << "off outside an edit session";
  EXPECT_FLOAT_EQ(highlight->fieldOfView(), main->fieldOfView());
  EXPECT_FLOAT_EQ(highlight->farClipPlane(), 420);
  EXPECT_FLOAT_EQ(highlight->orthographicSize(), 7);
}

}  // namespace
}  // namespace Plimora
