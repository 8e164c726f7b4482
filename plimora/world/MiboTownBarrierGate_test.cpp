/*
 * Drives the four gates of a loaded test town against a scripted backend and checks the dialogs,
 * saved flags, clouds and colliders that follow. The fixture signs in, loads a town with its zones
 * closed and then clears the recorded traffic, so that a test sees its own requests. Purchases
 * finish over several frames; tests therefore script the reply first, start the purchase and pump
 * frames until the purchasing flag drops before they check a result. Session mode and host are
 * singleton state, so they are reset after each test.
 */
#include "plimora/world/MiboTownBarrierGate.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "plimora/companions/NPCDialogUI.h"
#include "plimora/games/UserPoint.h"
#include "plimora/world/MiboTownTesting.h"

namespace Plimora {
namespace {

using Mode = SessionManager::SessionMode;
using Testing::Reply;

class MiboTownBarrierGateTest : public Testing::MiboTownTest {
 protected:
  void SetUp() override {
    MiboTownTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(SignIn());
    // With the intro finished, an opening without a purchase hides the cloud at once instead of
    // fading it.
    client->SetIsFinishIntro(true);
    ServeTown({"N", "N", "N", "N"});
    ASSERT_NO_FATAL_FAILURE(LoadTown());
    // The town's data arrives after the scene itself; a purchase saves the zone flags, so the
    // tests start once the editor holds them.
    ASSERT_TRUE(FramesUntilReply([&] { return editor->LoadedTownData().has_value(); }));
    Engine::GameObject::Create("UserPointUI")->AddComponent<UserPoint>();
    // Drops what sign-in and loading left behind; otherwise the request counts and LastRequest
    // could pick up traffic from the setup.
    backend.ClearScripts();
    backend.ClearRecorded();
  }
  void TearDown() override {
    SessionManager::Instance()->SetMode(Mode::Single);
    SessionManager::Instance()->SetIsShutDown(true);
    SessionManager::Instance()->SetHostUserSeqNo(-1);
    MiboTownTest::TearDown();
  }
  // The purchase dialog of the gate, confirmed; waits for the save to be answered.
  void Buy(int i) {
    Gate(i)->AreaEnter();
    NPCDialogUI* offer = NPCDialogUI::Current();
    ASSERT_NE(offer, nullptr);
    offer->OnClickConfirmBtn();
    // Confirming sets the flag before any frame runs. Checking it here keeps the wait below from
    // passing on a purchase that never started.
    ASSERT_TRUE(MiboTownBarrierGate::IsPurchasing());
    ASSERT_TRUE(FramesUntilReply([] { return !MiboTownBarrierGate::IsPurchasing(); }));
  }
  static bool FadeFired(const MiboTownBarrierGate& gate) {
    // The true includes inactive children, so puffs under a hidden cloud are checked too; one
    // without the fade flag is enough for false.
    for (Engine::Animator* puff : gate._cloudeFX->GetComponentsInChildren<Engine::Animator>(true))
      if (!puff->GetBool(MiboTownBarrierGate::CLOUDE_FADE)) return false;
    return true;
  }
};

TEST_F(MiboTownBarrierGateTest, EnteringALockedGateOffersItsZoneThroughTheBuilder) {
  Gate(2)->AreaEnter();
  NPCDialogUI* offer = NPCDialogUI::Current();
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->NpcName(), "BuildNPC");
  EXPECT_EQ(offer->Content(), "키즈랜드 관람도 하고 더 많은 물건을 추가할 수 있어요!\n300 W코인을 소진하면 확장이 가능합니다.");
  EXPECT_EQ(offer->ConfirmText(), "구매");
  EXPECT_EQ(offer->CancelText(), "다음에");
  EXPECT_FALSE(offer->IsRightBtn());
  EXPECT_TRUE(offer->ShowsCancelBtn());
  EXPECT_EQ(Gate(2)->DialogUI(), offer);

  Gate(2)->AreaExit();
  EXPECT_TRUE(offer->IsClosed()) << "leaving the volume cancels the offer";
  EXPECT_EQ(NPCDialogUI::Current(), nullptr);
  EXPECT_EQ(MiboTownBarrierGate::BarrierGateMessage(static_cast<MiboTownBarrierGate::BarrierGateNo>(7)), "");
}

TEST_F(MiboTownBarrierGateTest, APurchaseOpensTheZoneOnlyWhenTheBackendTookIt) {
  const struct Case {
    const char* name;
    Reply reply;
    bool opens;
    const char* message;  // the builder's answer, or none
  } cases[] = {
      {"accepted", Reply::Envelope(200, "ok"), true, nullptr},
      {"not enough coins", Reply::HttpError(400, 11151, "coins"), false, "W코인이 부족합니다"},
      {"not yet purchasable", Reply::HttpError(400, 10617, "later"), false, "아직 이 공간을 구매할 수 없어요!"},
      {"another error", Reply::HttpError(500, 10999, "down"), false, nullptr},
      {"refused in a reply", Reply::Envelope(11151, "coins"), false, nullptr},
      {"connection lost", Reply::Drop(), false, nullptr},
  };
  int gate = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::LogCapture quiet;
    backend.ClearScripts();
    backend.ClearRecorded();
    backend.Script("Space/SetTownArea", c.reply);
    backend.Script("MCoin/GetMCoin", Reply::Envelope(200, "ok", {{"userMCoin", 70}, {"userSeqNo", 1001}}));
    // The accepted case takes the next unopened gate; the refused ones share gate 3, which each
    // refusal must leave locked for the next. So i is 0 for the first row and 3 for the other
    // five, and since the flag names count from one, the fields are userTownArea1OpenYn and
    // userTownArea4OpenYn.
    const int i = c.opens ? gate++ : 3;
    ASSERT_NO_FATAL_FAILURE(Buy(i));
    auto sent = backend.LastRequest("Space/SetTownArea");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->Field("userTownArea" + std::to_string(i + 1) + "OpenYn"), "Y") << "the save holds the zone";
    ExpectGate(i, c.opens);
    if (c.opens) {
      EXPECT_TRUE(FadeFired(*Gate(i))) << "a bought zone's cloud fades even after the intro";
      // 70 is the balance scripted above; it is awaited, as the points may come in after the
      // purchase has ended.
      ASSERT_TRUE(FramesUntilReply([] { return UserPoint::Instance()->CurrentPoint() == 70; }));
    }
    NPCDialogUI* answer = NPCDialogUI::Current();
    if (!c.message) {
      EXPECT_EQ(answer, nullptr);
      continue;
    }
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->Content(), c.message);
    EXPECT_EQ(answer->ConfirmText(), "확인");
    EXPECT_TRUE(answer->IsRightBtn());
    EXPECT_FALSE(answer->ShowsCancelBtn());
    // Closes the answer, since later rows expect no dialog at all.
    answer->OnClickConfirmBtn();
  }
}

TEST_F(MiboTownBarrierGateTest, OnePurchaseRunsAtATime) {
  backend.Script("Space/SetTownArea", Reply::Envelope(200, "ok"));
  Gate(0)->TryUnlockZone();
  Gate(1)->TryUnlockZone();  // would send zone 1 open as well while the first is awaited
  Gate(0)->TryUnlockZone();
  ASSERT_TRUE(FramesUntilReply([] { return !MiboTownBarrierGate::IsPurchasing(); }));
  ASSERT_TRUE(FramesUntilRepliesSettle());
  ASSERT_EQ(backend.Requests("Space/SetTownArea").size(), 1u);
  // One letter per zone in gate order: just the first is sent open.
  EXPECT_EQ(SentFlags(), "YNNN");
  EXPECT_TRUE(Gate(0)->IsUnlocked());
  EXPECT_FALSE(Gate(1)->IsUnlocked());
}

TEST_F(MiboTownBarrierGateTest, InASessionTheGateOffersNothingAndGuestsAndHostsPassThrough) {
  const struct Case {
    Mode mode;
    bool collidersOn;
  } cases[] = {{Mode::Guest, false}, {Mode::Host, false}, {Mode::MultiSession, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    SessionManager::Instance()->SetMode(c.mode);
    // All rows use the same gate, and guest and host mode switch its colliders off. Without
    // turning them on again, the MultiSession row would find them still off from the host row.
    Gate(0)->ActivateMyCollider();
    if (c.mode != Mode::Guest) Gate(0)->Lock();
    Gate(0)->AreaEnter();
    EXPECT_EQ(NPCDialogUI::Current(), nullptr);
    // Raised by hand, as no session scene is loaded here; the collider state is checked after it.
    client->OnSessionSceneLoaded().Invoke();
    EXPECT_EQ(Gate(0)->GetComponent<Engine::BoxCollider>()->enabled(), c.collidersOn);
  }
}

TEST_F(MiboTownBarrierGateTest, TheSessionsUnlockIsTakenOnlyFromTheTownsOwner) {
  SessionManager::Instance()->SetMode(Mode::Guest);
  SessionManager::Instance()->SetHostUserSeqNo(57);
  Engine::LogCapture log;
  const struct Case {
    int index;
    int sender;
    // The last two rows come from the owner, 57, so they fail on the index alone: 4 is one past
    // the four gates and -1 lies before them.
    bool taken;
  } cases[] = {{1, 1001, false}, {1, 58, false}, {1, 57, true}, {4, 57, false}, {-1, 57, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.index) + " from " + std::to_string(c.sender));
    EXPECT_EQ(manager->UnlockFromSession(c.index, c.sender), c.taken);
  }
  ExpectGate(1, true);
  EXPECT_TRUE(FadeFired(*Gate(1)));
  for (int i : {0, 2, 3}) ExpectGate(i, false);
  EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "from user 58 refused"));
  EXPECT_EQ(manager->Item(-1), nullptr);
  EXPECT_EQ(manager->Item(4), nullptr);
}

TEST_F(MiboTownBarrierGateTest, AnErrorBodyLocksTheGateAndNamesTheTwoKnownCodes) {
  // The code is accepted as a string or a number; an unknown code and an unreadable body still
  // lock the gate but bring up no dialog.
  const struct Case {
    const char* body;
    const char* message;
  } cases[] = {{R"({"code":"11151"})", "W코인이 부족합니다"},
               {R"({"code":10617,"message":"x"})", "아직 이 공간을 구매할 수 없어요!"},
               {R"({"code":"10999"})", nullptr},
               {"not json", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    // Opens the gate first, so that finding it locked afterwards shows that the error body did it.
    Gate(0)->Unlock(false);
    Gate(0)->HandleUnLockZoneError(c.body);
    EXPECT_FALSE(Gate(0)->IsUnlocked());
    NPCDialogUI* answer = NPCDialogUI::Current();
    EXPECT_EQ(answer ? answer->Content() : "", c.message ? c.message : "");
    if (answer) answer->CloseDialog();
  }
}

TEST_F(MiboTownBarrierGateTest, AZoneOpenedByTheTownFileFadesOnlyBeforeTheIntroEnds) {
  Gate(0)->Lock();
  Gate(0)->Unlock(false);
  EXPECT_FALSE(Gate(0)->_cloudeFX->gameObject()->activeSelf()) << "hidden at once after the intro";
  // With the intro still running, the same call fades the cloud, so the object has to stay active
  // for the animation.
  client->SetIsFinishIntro(false);
  Gate(1)->Unlock(false);
  EXPECT_TRUE(Gate(1)->_cloudeFX->gameObject()->activeSelf());
  EXPECT_TRUE(FadeFired(*Gate(1)));
  Gate(1)->Lock();
  EXPECT_FALSE(FadeFired(*Gate(1))) << "locking rebinds the cloud";
  Gate(1)->Init();
  ExpectGate(1, false);
}

TEST_F(MiboTownBarrierGateTest, ThePlayersColliderWalkingInOpensTheOfferAndWalkingOutClosesIt) {
  Engine::GameObject* walker = Engine::GameObject::Create("Walker");
  walker->SetTag(TriggerArea::kPlayerColliderTag);
  // Starts clear of the gate's volume, 50 up on y, and is then moved down into it, so the overlap
  // begins through physics and not at creation.
  walker->transform()->SetPosition({300, 50, 0});
  walker->AddComponent<Engine::BoxCollider>();
  auto* body = walker->AddComponent<Engine::Rigidbody>();
  body->SetIsKinematic(true);
  body->MovePosition({300, 0, 0});
  ASSERT_TRUE(engine.FramesUntil([] { return NPCDialogUI::Current() != nullptr; }, 100));
  EXPECT_EQ(Gate(2)->target(), walker);
  body->MovePosition({300, 50, 0});
  ASSERT_TRUE(engine.FramesUntil([] { return NPCDialogUI::Current() == nullptr; }, 100));
  EXPECT_EQ(Gate(2)->target(), nullptr);
}

TEST_F(MiboTownBarrierGateTest, TheBuildersOfferHoldsTheTownEditButtonUntilThePlayerLeavesOrTheZoneOpens) {
  Engine::GameObject* edit = MakeTownRow()->TownEditBtn()->gameObject();
  ASSERT_TRUE(edit->activeSelf());

  Gate(0)->AreaEnter();
  EXPECT_FALSE(edit->activeSelf()) << "the offer has the screen";
  Gate(0)->AreaExit();
  EXPECT_TRUE(edit->activeSelf()) << "walking away gives the editor back";

  backend.Script("Space/SetTownArea", Reply::Envelope(200, "ok"));
  backend.Script("MCoin/GetMCoin", Reply::Envelope(200, "ok", {{"userMCoin", 70}, {"userSeqNo", 1001}}));
  // Buy enters the volume without leaving it, so the button's return comes from the opened zone
  // and not from AreaExit.
  ASSERT_NO_FATAL_FAILURE(Buy(1));
  ExpectGate(1, true);
  EXPECT_TRUE(edit->activeSelf()) << "a bought zone gives the editor back while the player stands in it";
}

}  // namespace
}  // namespace Plimora
