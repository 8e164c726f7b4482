/*
 * Runs the recommender page inside the account page, with simulated typing and clicks against
 * scripted backend replies. The fixture signs in, opens the page through the row's register button
 * and records what the page's two events report. Search performs one complete lookup, and the
 * tests then check the pane, the held number and any registration request that follows.
 * Registration is done by the hosting account page, which is why these tests build that page and
 * not the recommender page alone.
 */
#include "plimora/lobby/RecommenderNameUI.h"

#include <gtest/gtest.h>

#include "plimora/lobby/AccountManagerUI.h"
#include "plimora/lobby/AccountModifyUI.h"
#include "plimora/lobby/LobbyBlueprints.h"
#include "plimora/lobby/LobbyScreenTesting.h"

namespace Plimora {
namespace {

using Network::Reply;

constexpr const char* kLookup = "Account/GetUserInformation";
constexpr const char* kRegister = "Account/SetRecommendUser";
// Ends in a slash so that a control's name can be appended directly.
constexpr const char* kPage = "AccountManager/AccountModifyUI(Clone)/RecommenderNameUI/";

// A successful lookup reply carrying the two fields the tests depend on.
Reply Found(int userSeqNo, const std::string& nickname) {
  return Reply::Envelope(200, "ok", {{"userSeqNo", userSeqNo}, {"nickname", nickname}});
}

// The recommender page as the account page hosts it, for the signed-in default user (1001).
class RecommenderNameUITest : public Testing::LobbyScreenTest {
 protected:
  void SetUp() override {
    LobbyScreenTest::SetUp();
    LobbyBlueprints::Register();
    SignInAndSettle();
    backend.Script(kRegister, Reply::Envelope(200, "ok"));
    Engine::GameObject* root =
        Engine::UITestScene::MakeRect("AccountManager", canvas->transform(), {1920, 1080})->gameObject();
    // Kept inactive while its parts are built, so the account page is switched on only when they
    // are all in place.
    root->SetActive(false);
    account = root->AddComponent<AccountManagerUI>();
    AccountManagerUI::BuildInto(*root, account);
    root->SetActive(true);
    engine.Frames(1);
    // The click has to come first: the page and pane pointers below are taken from the account
    // page's live child, which this opens.
    ASSERT_TRUE(Click("AccountManager/RecommendMenuUI/RegistButton"));
    page = account->LiveAccountModifyUI()->_recommendNameUI.get();
    pane = page->recommenderSearchUI.get();
    page->SearchPannelEvent.Add([this] { ++paneOpened; });
    page->OnEndedProcess.Add([this](std::optional<std::int32_t> seqNo) { ended.push_back(seqNo); });
  }
  // Types the nickname and searches; true once the answer has been taken in.
  bool Search(const std::string& nickname, const Reply& answer) {
    // The registration reply is scripted again after the clear, since a pick following this search
    // still needs it.
    backend.ClearScripts();
    backend.Script(kRegister, Reply::Envelope(200, "ok"));
    backend.Script(kLookup, answer);
    // Without this, the wait below could be satisfied by a lookup recorded for an earlier search.
    backend.ClearRecorded();
    if (!Type(std::string(kPage) + "InputField", nickname)) return false;
    if (!Click(std::string(kPage) + "SearchButton")) return false;
    // Both halves are needed: before the request has left, nothing is in flight either, and the
    // wait would end too early.
    return TickUntil([&] { return !backend.Requests(kLookup).empty() && NothingInFlight(); });
  }
  bool ConfirmUsable() const { return page->_confirmButton->interactable(); }
  bool FailShown() const { return page->_failMessage->gameObject()->activeSelf(); }

  AccountManagerUI* account = nullptr;
  RecommenderNameUI* page = nullptr;
  RecommenderSearchUI* pane = nullptr;
  int paneOpened = 0;
  // One entry for each time the page ended; an empty optional stands for no recommender.
  std::vector<std::optional<std::int32_t>> ended;
};

TEST_F(RecommenderNameUITest, TheSearchFindsAnotherUserOneselfOrNobody) {
  struct Case {
    const char* name;
    std::string nickname;
    Reply answer;
    // paneOpens stands for both the event count, 1 or 0, and the pane's visibility.
    bool paneOpens, cellShown, confirmUsable;
    std::string shownName;
    std::int32_t held;
  };
  // The same phone-like name is expected in two forms: 010-12**-*678 when a user was found,
  // because Show masks it, and unchanged when nobody was, because ShowNotFoundUser sets it as
  // typed. A reply that is not JSON is expected to look just like an unknown user.
  const Case cases[] = {
      {"another user", "친구", Found(1002, "친구"), true, true, true, "친구", 1002},
      {"oneself", "개발자", Found(1001, "개발자"), false, false, false, "", 0},
      {"nobody", "없는사람", Reply::Envelope(10201, "no user"), true, false, false, "없는사람", 0},
      {"no answer", "없는사람", Reply::NotJson(), true, false, false, "없는사람", 0},
      {"a phone-like name, found", "01012345678", Found(1003, "01012345678"), true, true, true, "010-12**-*678", 1003},
      {"a phone-like name, nobody", "01012345678", Reply::Envelope(10201, "no user"), true, false, false, "01012345678",
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The oneself case does not touch the pane, so without this it would still see the open pane
    // and the cell left by the case before it.
    pane->Clear();
    paneOpened = 0;
    ASSERT_TRUE(Search(c.nickname, c.answer));
    EXPECT_EQ(backend.LastRequest(kLookup)->Field("nickname"), c.nickname);
    EXPECT_EQ(paneOpened, c.paneOpens ? 1 : 0);
    EXPECT_EQ(pane->gameObject()->activeSelf(), c.paneOpens);
    EXPECT_EQ(pane->Cells().size(), c.cellShown ? 1u : 0u);
    // A closed pane had its name emptied by Clear, so there is only something to compare when it
    // opened.
    if (c.paneOpens) {
      EXPECT_EQ(pane->_searchName->text(), c.shownName);
      EXPECT_EQ(pane->_notExistResult->activeSelf(), !c.cellShown);
    }
    EXPECT_EQ(ConfirmUsable(), c.confirmUsable);
    EXPECT_EQ(FailShown(), !c.cellShown);
    EXPECT_EQ(page->RecommenderUserSeq(), c.held);
  }
  // Searching alone does not end the page; that takes a pick, a confirm or a skip.
  EXPECT_TRUE(ended.empty());
}

TEST_F(RecommenderNameUITest, SearchingOneselfShowsFailureLineOne) {
  ASSERT_TRUE(Search("개발자", Found(1001, "개발자")));
  EXPECT_EQ(page->_failMessage->text(), page->failMessages.at(1));
  EXPECT_EQ(page->_nimbiText->text(), "본인은 추천할 수 없어요.");
}

TEST_F(RecommenderNameUITest, PickingTheFoundUserRegistersItAndTheRowShowsItsNickname) {
  ASSERT_TRUE(Search("친구", Found(1002, "친구")));
  ASSERT_EQ(pane->Cells().size(), 1u);
  ASSERT_TRUE(Engine::UIDriver::Click(pane->Cells().front()->_pickButton->gameObject()));
  // Registering and refreshing the row take further frames, so the row's text is awaited before
  // the rest is checked.
  ASSERT_TRUE(TickUntil([&] { return account->recommenderMenuUI->descText->text() == "친구"; }));
  EXPECT_EQ(ended, (std::vector<std::optional<std::int32_t>>{1002}));
  EXPECT_EQ(backend.LastRequest(kRegister)->Field("recommendUserSeqNo"), "1002");
  // The signed-in user is sent as userSeqNo and the picked one as recommendUserSeqNo; swapping
  // them would register the wrong way round.
  EXPECT_EQ(backend.LastRequest(kRegister)->Field("userSeqNo"), "1001");
  EXPECT_FALSE(account->recommenderMenuUI->registButton->interactable());
  EXPECT_FALSE(account->recommenderMenuUI->registButtonImage->gameObject()->activeSelf());
  EXPECT_EQ(account->LiveAccountModifyUI(), nullptr) << "the page closes with the choice";
}

TEST_F(RecommenderNameUITest, AnEditAfterTheSearchDropsTheUserAndAConfirmThenRegistersNobody) {
  ASSERT_TRUE(Search("친구", Found(1002, "친구")));
  ASSERT_TRUE(Type(std::string(kPage) + "InputField", "친구2"));
  EXPECT_EQ(page->RecommenderUserSeq(), 0);
  // The edited text is not empty, so confirm is usable although no user is held; the click must
  // then report none and not the number 0.
  EXPECT_TRUE(ConfirmUsable());
  ASSERT_TRUE(Click(std::string(kPage) + "ConfirmButton"));
  // Gives a wrongly sent registration time to show up before the check that there is none.
  SettleRequests();
  EXPECT_EQ(ended, (std::vector<std::optional<std::int32_t>>{std::nullopt})) << "0 is no user";
  EXPECT_TRUE(backend.Requests(kRegister).empty());
  EXPECT_EQ(account->recommenderMenuUI->descText->text(), "");
  EXPECT_TRUE(account->recommenderMenuUI->registButton->interactable());
}

// No search comes first, so this also covers ending the page with an untouched field.
TEST_F(RecommenderNameUITest, SkippingEndsThePageWithNoUser) {
  ASSERT_TRUE(Click(std::string(kPage) + "SkipButton"));
  SettleRequests();
  EXPECT_EQ(ended, (std::vector<std::optional<std::int32_t>>{std::nullopt}));
  EXPECT_TRUE(backend.Requests(kRegister).empty());
}

}  // namespace
}  // namespace Plimora
