#include "plimora/editing/HomeManager.h"

#include <gtest/gtest.h>

#include "plimora/editing/HomeTesting.h"
#include "plimora/session/SessionAvatarSpawnerController.h"
#include "plimora/session/SessionCallback.h"
#include "plimora/social/MemberManager.h"
#include "plimora/social/MemoServerTesting.h"
#include "plimora/social/MemoUI.h"
#include "plimora/ui/HomeInteractionBtnGroup.h"

namespace Plimora {
namespace {

using Engine::GameObject;

class HomeManagerMemoTest : public Testing::HomeTest {
 protected:
  // A signed-in family member in the family home, its memo creator placed.
  HomeManager* EnterFamilyHome() {
    SignInAndSettle();
    server = std::make_unique<Testing::MemoServer>(backend, Client().UserSeqNo(), "나");
    Network::FamilyDataResult family{"77", "2", {MemberData(Client().UserSeqNo(), {}, "나", {}), MemberData("21", {}, "엄마", {})}};
    MemberManager::Instance()->OnGetFamilyData(family);
    MemberManager::Instance()->familySeqNo = "77";
    WriteKindFile(HomeJsonManager::FamilyHomeJsonFilePath(77), FreshPlan());
    HomeManager* home = EnterHome(HomeKind::FamilyHome);
    GameObject* creator = GameObject::Create("MemoCreator", home->XRSpaceStructure()->transform());
    creator->transform()->SetPosition({1, 0, 2});
    creator->AddComponent<DefaultSpaceMemoSpawn>();
    home->TryAssginDefaultMemoSpawn();
    engine.Frames(1);
    EXPECT_NE(home->DefaultMemo(), nullptr);
    SettleRequests();
    backend.ClearRecorded();
    return home;
  }

  std::unique_ptr<Testing::MemoServer> server;
};

TEST_F(HomeManagerMemoTest, TheMemoPanelComesFromItsTemplateBoundToTheFamilyAndIsMadeAgainOnceItClosed) {
  HomeManager* home = EnterFamilyHome();
  MemoUI* panel = home->spaceMemoUI();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(home->spaceMemoUI(), panel);
  EXPECT_FALSE(panel->gameObject()->activeSelf()) << "hidden until used";
  ASSERT_EQ(panel->_selectMemoReceiverUI->Offered().size(), 1u);
  EXPECT_EQ(panel->_selectMemoReceiverUI->Offered()[0].nickname, "엄마");

  // The list's write button opens this panel for the home's unwritten memo.
  home->MemoListUI()->Show(std::vector<GameObject*>{}, home->NonWritedMemo());
  ASSERT_TRUE(TickUntil([&] { return home->MemoListUI()->gameObject()->activeSelf(); }));
  home->MemoListUI()->OnClickWriteMemoBtn();
  EXPECT_TRUE(panel->gameObject()->activeSelf());
  EXPECT_EQ(panel->SelectedBtn(), home->DefaultMemo());
  EXPECT_FALSE(UI::HomeInteractionBtnGroup::Instance()->gameObject()->activeSelf()) << "the HUD is hidden";

  Engine::Ref<MemoUI> closed = panel;
  panel->OnClickCloseBtn();
  engine.Frames(1);
  EXPECT_FALSE(closed);
  EXPECT_TRUE(UI::HomeInteractionBtnGroup::Instance()->gameObject()->activeSelf());
  ASSERT_NE(home->spaceMemoUI(), nullptr) << "a fresh panel";
}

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
  SettleRequests();
  home->spaceMemoUI()->ShowMemo(details, read, {});
  SettleRequests();
  backend.ClearRecorded();
  home->spaceMemoUI()->OnClickMemoConfirmBtn();
  EXPECT_TRUE(other->gameObject()->activeSelf());
  EXPECT_TRUE(home->DefaultMemo()->gameObject()->activeSelf());
  EXPECT_FALSE(read->IsWritedMemo());
  SettleRequests();
  EXPECT_EQ(backend.Requests("Communication/GetReceiveMemoList").size(), 1u);
  EXPECT_EQ(backend.Requests("Communication/GetSendMemoList").size(), 1u);
  EXPECT_FALSE(read->IsReadMeShown()) << "nothing unread is left";
}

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
  SpaceMemoBtn* reply = home->SpaceMemoList().back().get();
  EXPECT_EQ(reply->transform()->position(), Engine::Vector3(-2, HomeManager::DEFAULT_MEMO_HEIGHT, 3));
  EXPECT_EQ(home->spaceMemoUI()->SelectedBtn(), reply);
}

TEST_F(HomeManagerMemoTest, InASessionTheHomeWaitsForTheOwnSpawnerBeforeThePlayerIsPlaced) {
  SessionManager* sessions = SessionManager::Instance();
  auto* callback = sessions->SRunner()->gameObject()->GetComponent<SessionCallback>();
  ASSERT_NE(callback, nullptr) << "the runner's template carries the app's callbacks";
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
  sessions->SetIsShutDown(true);
}

TEST_F(HomeManagerMemoTest, ThePlacedPlayersHighlightCameraTakesTheMainCamerasProjection) {
  Engine::Camera* main = Client::Instance()->CameraController()->camera();
  Engine::Camera* highlight = Client::Instance()->HighlightCamera();
  main->SetFarClipPlane(420);
  main->SetOrthographicSize(7);
  ASSERT_NE(highlight->farClipPlane(), 420);
  EnterFreshSingleHome();
  EXPECT_FALSE(highlight->gameObject()->activeSelf()) << "off outside an edit session";
  EXPECT_FLOAT_EQ(highlight->fieldOfView(), main->fieldOfView());
  EXPECT_FLOAT_EQ(highlight->farClipPlane(), 420);
  EXPECT_FLOAT_EQ(highlight->orthographicSize(), 7);
}

}  // namespace
}  // namespace Plimora
