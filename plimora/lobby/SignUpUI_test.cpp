/*
 * Tests the whole sign-up panel through its controls, with a dev backend answering the requests.
 * The fixture opens a panel for each test and offers helpers that type, click and wait for
 * answers. WalkToRecommender strings these together to reach the recommender page; other tests
 * jump straight to a page with SetPanel. The cases cover page resets, moving forward and back,
 * refused texts, the final sign-up with its picture upload, the delayed bubble, and a sign-up
 * started from SignUI.
 */
#include "plimora/lobby/SignUpUI.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "plimora/core/StringDefine.h"
#include "plimora/lobby/LobbyBlueprints.h"
#include "plimora/lobby/LobbyScreenTesting.h"
#include "plimora/lobby/PasswordInputAndConfirmUI.h"
#include "plimora/lobby/RecommenderNameUI.h"
#include "plimora/lobby/SignUI.h"
#include "plimora/lobby/SignUpTermsUI.h"
#include "plimora/lobby/StandardSignUpIntroUI.h"
#include "plimora/ui/PlimoraUIConfirmCancelPopup.h"

namespace Plimora {
namespace {

using Network::Reply;
using namespace std::chrono_literals;
using State = SignUpUI::PanelState;

constexpr const char* kSignUp = "Account/SignUpV3";
constexpr const char* kUploadPath = "Account/UploadUserProfileImageFile";

// The sign-up panel made from its template and opened, used through its pages' controls; the
// sign-up, sign-in and checks answered by the dev backend's profile.
class SignUpUITest : public Testing::LobbyScreenTest {
 protected:
  void SetUp() override {
    LobbyScreenTest::SetUp();
    LobbyBlueprints::Register();
    WriteLocal(HomeJsonManager::TwinHomeJsonFilePath(), "{}");
    for (const char* path : {"Space/CreateTown", "MiniGame/CreateFarm", "Space/CreateTwinHome", kUploadPath})
      backend.Script(path, Reply::Envelope(200, "ok"));
    panel = Make<SignUpUI>(SignUpUI::kTemplatePath, "SignUpUI", false);
    panel->OnSignUpSuccessed.Add([this] { ++signedUp; });
    // Activation runs OnEnable, so each test begins on the introduction with a fresh record.
    panel->gameObject()->SetActive(true);
    engine.Frames(1);
  }
  bool PageShown(State state) const {
    const Engine::GameObject* page = panel->PanelList[static_cast<std::size_t>(state)].get();
    // An empty slot counts as not shown, just like a hidden page.
    return page && page->activeSelf();
  }
  // The newest confirm-and-cancel popup, and its confirm pressed.
  static UI::PlimoraUIConfirmCancelPopup* AskPopup() {
    const auto& open = UI::PlimoraUIManager::Instance().ActivePopups();
    // Null both when no popup is open and when the newest one is of another type.
    return open.empty() ? nullptr : dynamic_cast<UI::PlimoraUIConfirmCancelPopup*>(open.back().get());
  }
  // Types into the entry of the page and confirms; true once the check has answered.
  bool Check(const char* page, const std::string& text) {
    // Counted before the click, so a popup that was already open does not pass for the answer. A
    // free text ends the wait with one more popup, a taken text or a failed check with a message
    // in the entry. That message must be empty beforehand, or the wait would end at once.
    const size_t popups = UI::PlimoraUIManager::Instance().ActivePopups().size();
    UI::TextInputUI* entry =
        std::string(page) == "InputID" ? panel->accountIDInputUI.get() : panel->characterNameInputUI.get();
    if (!Type(std::string("SignUpUI/") + page + "/Entry/InputField", text)) return false;
    if (!Click(std::string("SignUpUI/") + page + "/Entry/ConfirmButton")) return false;
    return TickUntil(
        [&] { return UI::PlimoraUIManager::Instance().ActivePopups().size() > popups || !Info(entry).empty(); });
  }
  bool AcceptAsk() {
    SettleRequests();  // the network indicator covers the screen while requests run
    UI::PlimoraUIConfirmCancelPopup* popup = AskPopup();
    if (!popup || !Engine::UIDriver::Click(popup->confirmButton->gameObject())) return false;
    // The confirm moves the chain on; waiting for the popup to go also keeps it out of the next
    // Check's count.
    WaitPopupsGone();
    return true;
  }
  // From the introduction to the recommender page with the id and nickname given.
  void WalkToRecommender(const std::string& id, const std::string& nickname) {
    // A failed ASSERT leaves only this helper and not the calling test, which then carries on from
    // whatever page was reached.
    ASSERT_TRUE(Click("SignUpUI/Intro/ConfirmButton"));
    ASSERT_TRUE(PageShown(State::Permission));
    panel->signUpTermsUI->_agreeAllToggle->SetIsOn(true);
    ASSERT_TRUE(Click("SignUpUI/Terms/ConfirmButton"));
    ASSERT_TRUE(PageShown(State::InputID));
    ASSERT_TRUE(Check("InputID", id));
    ASSERT_TRUE(AcceptAsk());
    ASSERT_TRUE(PageShown(State::Password));
    ASSERT_TRUE(Type("SignUpUI/Password/PasswordInput/InputField", "newpass77!"));
    ASSERT_TRUE(Type("SignUpUI/Password/ConfirmPasswordInput/InputField", "newpass77!"));
    ASSERT_TRUE(Click("SignUpUI/Password/ConfirmButton"));
    ASSERT_TRUE(PageShown(State::CharacterName));
    ASSERT_TRUE(Check("CharacterName", nickname));
    ASSERT_TRUE(AcceptAsk());
    ASSERT_TRUE(PageShown(State::RecommenderName));
  }
  std::optional<std::string> Sent(const char* field) {
    std::optional<Dev::RecordedRequest> request = backend.LastRequest(kSignUp);
    // The marker keeps a sign-up that was never sent apart from one sent without the field. The
    // second gives an empty optional, which is what the cases without a recommender expect.
    return request ? request->Field(field) : std::optional<std::string>("<no request>");
  }

  SignUpUI* panel = nullptr;
  // Keeps counting over all cases of a test, so it is compared with a running total.
  int signedUp = 0;
};

TEST_F(SignUpUITest, EachPageIsEmptiedWhenShownAndTheMascotTurnsAsThePageAsks) {
  struct Case {
    State state;
    float yaw;
    const char* clip;
  };
  // The yaw follows from the page's position in the panel's table: 0 for Center, -30 for Right and
  // 30 for Left. RecommenderSelect has no row because it leaves the mascot alone.
  const Case cases[] = {{State::Intro, 0, "Nimbi_Ani_05"},         {State::Permission, 0, "Nimbi_Ani_04"},
                        {State::InputID, -30, "Nimbi_Ani_03"},     {State::Password, 30, "Nimbi_Ani_01"},
                        {State::CharacterName, -30, "Nimbi_Ani_03"}, {State::RecommenderName, 0, "Nimbi_Ani_04"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    // All fields are filled again before each case, so an empty one afterwards was emptied by this
    // SetPanel call. On Intro, for example, all three texts and the toggle must survive.
    panel->accountIDInputUI->SetText("left over");
    panel->characterNameInputUI->SetText("left over");
    panel->recommenderNameUI->_inputField->SetText("left over");
    panel->signUpTermsUI->_serviceTermsToggle->SetIsOn(true);
    panel->SetPanel(c.state);
    engine.Frames(1);
    // Runs over all seven pages, so RecommenderSelect is checked to be hidden too.
    for (int s = 1; s <= 7; ++s) EXPECT_EQ(PageShown(static_cast<State>(s)), s == static_cast<int>(c.state)) << s;
    // Comparing two truth values tests both directions: the field is empty on its own page and
    // still filled on the others.
    EXPECT_EQ(panel->accountIDInputUI->Text() == "", c.state == State::InputID);
    EXPECT_EQ(panel->characterNameInputUI->Text() == "", c.state == State::CharacterName);
    EXPECT_EQ(panel->recommenderNameUI->_inputField->text() == "", c.state == State::RecommenderName);
    EXPECT_EQ(panel->signUpTermsUI->_serviceTermsToggle->isOn(), c.state != State::Permission);
    NimbiAnimationController* nimbi = panel->nimbiAnimationController.get();
    // The absolute value is taken because a quaternion and its negative describe the same
    // rotation; a result of 1 means that the two rotations agree.
    EXPECT_NEAR(std::abs(Engine::Quaternion::Dot(nimbi->nimbiTransform->localRotation(),
                                                 Engine::Quaternion::Euler(0, c.yaw, 0))),
                1.0f, 1e-5f);
    EXPECT_TRUE(nimbi->nimbiAnimator->GetCurrentAnimatorStateInfo(0).IsName(c.clip));
  }
}

TEST_F(SignUpUITest, TheChainGoesForwardAndBackAndBackOnTheIntroductionClosesThePanel) {
  WalkToRecommender("newuser01", "새친구");
  // The pages that took these values are hidden by now, so the record alone carries them to the
  // sign-up.
  EXPECT_EQ(panel->SignUpInfo()->id, "newuser01");
  EXPECT_EQ(panel->SignUpInfo()->nickname, "새친구");
  EXPECT_EQ(panel->SignUpInfo()->password, "newpass77!");
  // The pages expected after each press, starting from RecommenderName; the press that leaves the
  // introduction is checked separately.
  const State back[] = {State::CharacterName, State::Password, State::InputID, State::Permission, State::Intro};
  for (State expected : back) {
    SCOPED_TRACE(static_cast<int>(expected));
    ASSERT_TRUE(Click("SignUpUI/BackButton"));
    EXPECT_TRUE(PageShown(expected));
    EXPECT_EQ(panel->State(), expected);
  }
  EXPECT_EQ(panel->accountIDInputUI->Text(), "") << "the id page was emptied on the way back";
  // The introduction has no previous page, so this press closes the panel, and OnCloseUI sets the
  // state back to None.
  ASSERT_TRUE(Click("SignUpUI/BackButton"));
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  EXPECT_EQ(panel->State(), State::None);

  panel->gameObject()->SetActive(true);
  engine.Frames(1);
  EXPECT_TRUE(PageShown(State::Intro));
  EXPECT_EQ(panel->SignUpInfo()->id, "") << "a reopened panel starts from scratch";
  EXPECT_FALSE(panel->signUpTermsUI->_agreeAllToggle->isOn());
}

TEST_F(SignUpUITest, ATakenIdOrNicknameOrAFailedCheckKeepsThePageWithItsMessage) {
  struct Case {
    const char* name;
    State state;
    const char* page;
    std::string typed;
    std::optional<Reply> reply;
    std::string info;
  };
  // Where no reply is given, the dev backend's own data decides, in which devuser01 and 개발자 are
  // taken. The failed checks script a dropped reply and an HTTP 500, and both must end in the same
  // network message.
  const Case cases[] = {
      {"id taken", State::InputID, "InputID", "devuser01", std::nullopt, std::string(StringDefine::DUPLICATED_ID)},
      {"id check failed", State::InputID, "InputID", "newuser01", Reply::Drop(),
       std::string(StringDefine::ERROR_NETWORK)},
      {"nickname taken", State::CharacterName, "CharacterName", "개발자", std::nullopt,
       std::string(StringDefine::DUPLICATED_NICKNAME)},
      {"nickname check failed", State::CharacterName, "CharacterName", "새친구", Reply::HttpError(500, 500, "down"),
       std::string(StringDefine::ERROR_NETWORK)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A reply scripted for one case must not answer the next. This also removes the replies set in
    // SetUp, which are not needed here as no case gets as far as signing up.
    backend.ClearScripts();
    if (c.reply)
      backend.Script(
          std::string("Account/") + (c.state == State::InputID ? "DuplicateAccountYn" : "DuplicateNicknameYn"),
          *c.reply);
    // Jumps to the page without walking the chain; the check needs only the record, which the
    // activation in SetUp has made.
    panel->SetPanel(c.state);
    ASSERT_TRUE(Check(c.page, c.typed));
    UI::TextInputUI* entry =
        c.state == State::InputID ? panel->accountIDInputUI.get() : panel->characterNameInputUI.get();
    EXPECT_EQ(Info(entry), c.info);
    EXPECT_TRUE(UI::PlimoraUIManager::Instance().ActivePopups().empty()) << "no popup for a refused text";
    EXPECT_TRUE(PageShown(c.state));
  }
}

TEST_F(SignUpUITest, AFreeIdIsConfirmedInTheAskingPopup) {
  panel->SetPanel(State::InputID);
  ASSERT_TRUE(Check("InputID", "newuser01"));
  UI::PlimoraUIConfirmCancelPopup* popup = AskPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->gameObject()->name(), "AutoSizeConfirmCancelPopup");
  // The question contains the typed id, which CheckAndConfirm puts into the CONFIRM_ID text.
  EXPECT_EQ(popup->content->text(), "아이디를 newuser01(으)로 결정 하시겠습니까?");
  engine.Frames(1);
  // Only the popup's confirm button is tied to NextPanel, so cancelling must leave the state
  // alone.
  ASSERT_TRUE(Engine::UIDriver::Click(popup->cancelButton->gameObject()));
  WaitPopupsGone();
  EXPECT_TRUE(PageShown(State::InputID)) << "cancel stays on the page";
}

TEST_F(SignUpUITest, TheLastPageSignsUpUploadsThePictureAndEndsWithOrWithoutARecommender) {
  struct Case {
    const char* name;
    const char* id;
    std::optional<Reply> found;
    bool search;
    std::optional<std::string> recommender;
  };
  // The first case leaves by the skip button. The second picks the found user, whose number 1001
  // must arrive in the request as the text 1001. The third finds nobody and confirms all the same,
  // so the field must be missing. A case with search set must also give found, which is
  // dereferenced then.
  const Case cases[] = {
      {"skipped", "newuser01", std::nullopt, false, std::nullopt},
      {"another user picked", "newuser02", Reply::Envelope(200, "ok", {{"userSeqNo", 1001}, {"nickname", "개발자"}}),
       true, "1001"},
      {"confirmed without a found user", "newuser03", Reply::Envelope(10201, "no user"), true, std::nullopt}};
  int expectedSignUps = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous case's upload may still be running, and its indicator would cover the buttons.
    SettleRequests();
    // Signin hid the panel at the end of the previous case; activating it again brings a new
    // record and the introduction.
    panel->gameObject()->SetActive(true);
    engine.Frames(1);
    // With the id added, each case signs up under a nickname of its own.
    WalkToRecommender(c.id, std::string("새친구") + c.id);
    // Cleared after the walk, so the requests examined below belong to this case. Otherwise an
    // earlier case's upload would satisfy WaitForRequest at once.
    backend.ClearRecorded();
    if (c.search) {
      backend.Script("Account/GetUserInformation", *c.found);
      ASSERT_TRUE(Type("SignUpUI/RecommenderName/InputField", "개발자"));
      ASSERT_TRUE(Click("SignUpUI/RecommenderName/SearchButton"));
      ASSERT_TRUE(TickUntil([&] { return PageShown(State::RecommenderSelect); }));
      if (c.recommender) {
        ASSERT_EQ(panel->recommenderSearchUI->Cells().size(), 1u);
        ASSERT_TRUE(Engine::UIDriver::Click(panel->recommenderSearchUI->Cells().front()->_pickButton->gameObject()));
      } else {
        // Called directly because the search page is showing, which leaves the recommender page
        // and its button hidden.
        panel->recommenderNameUI->OnClickConfirmButton();
      }
    } else {
      ASSERT_TRUE(Click("SignUpUI/RecommenderName/SkipButton"));
    }
    // Signin hides the panel as its last step, after raising the event, so the count is final once
    // the panel is inactive.
    ASSERT_TRUE(TickUntil([&] { return !panel->gameObject()->activeSelf(); }, 10s));
    EXPECT_EQ(signedUp, ++expectedSignUps);
    EXPECT_EQ(Sent("account"), Aes(c.id));
    EXPECT_EQ(Sent("recommendUserSeqNo"), c.recommender);
    // Signin does not wait for the upload, so the request may arrive after the panel has gone.
    ASSERT_TRUE(backend.WaitForRequest(kUploadPath, 2s));
    EXPECT_EQ(backend.LastRequest(kUploadPath)->File("profileImageFile")->filename,
              std::to_string(Client().UserSeqNoToInt()) + "_userprofile.png");
  }
}

TEST_F(SignUpUITest, TheIntroductionsBubbleAppearsAfterThreeSecondsUnlessTheUserLeftFirst) {
  Engine::GameObject* talk = panel->signUpIntroUI->nimbiTalk.get();
  // The wait must still be running after 150 frames and end within about 60 more. At 60 frames a
  // second, three seconds would be 180 frames.
  engine.Frames(150);
  EXPECT_FALSE(talk->activeSelf());
  ASSERT_TRUE(engine.FramesUntil([&] { return talk->activeSelf(); }, 60));
  // Leaving hides the bubble and coming back starts a new wait, so 60 frames later it must still
  // be hidden.
  panel->SetPanel(State::Permission);
  panel->SetPanel(State::Intro);
  engine.Frames(60);
  EXPECT_FALSE(talk->activeSelf());
  panel->SetPanel(State::Permission);
  // Together with the 60 frames before, this is longer than the wait begun on the last visit. Had
  // leaving not stopped that wait, the bubble would be showing by now.
  engine.Frames(200);
  panel->SetPanel(State::Intro);
  EXPECT_FALSE(talk->activeSelf()) << "left before the wait ended";
}

TEST_F(SignUpUITest, TheClassroomCompletionSignsUpAndEndsTheSignStepOrBringsTheButtonsBack) {
  Engine::GameObject* root = Engine::UITestScene::MakeRect("SignUI", canvas->transform(), {1920, 1080})->gameObject();
  auto* sign = root->AddComponent<SignUI>();
  sign->signButtonRect = Engine::UITestScene::MakeRect("SignButtons", root->transform(), {800, 200})->gameObject();
  // SignUI gets the fixture's panel, although the record is handed over directly below instead of
  // being collected by the pages.
  sign->signUpUI = panel;
  int ended = 0;
  sign->OnEndProcess.Add([&] { ++ended; });
  AuthHelper::SignUpInfo info;
  info.id = "학교이름님비";
  info.password = "newpass77!";
  info.nickname = "님비";
  info.userSchoolId = "S100";
  info.userSchoolRoleCode = "0901";
  // The task is kept so that the test can look at the state in between: the buttons must be hidden
  // as soon as the call returns, before the sign-up has finished.
  Engine::Task<> done = sign->SignUpForRoadEducationUI_OnRegistComplete(info);
  EXPECT_FALSE(sign->signButtonRect->activeSelf());
  ASSERT_TRUE(TickUntil([&] { return done.IsCompleted(); }, 10s));
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(Sent("userSchoolId"), "S100");
  ASSERT_TRUE(backend.WaitForRequest(kUploadPath, 2s));

  // The second run uses the same record but a refusal. The end count must stay at 1, and the
  // buttons must come back so that the user can choose again.
  backend.Script(kSignUp, Reply::Envelope(10999, "refused"));
  Engine::Task<> refused = sign->SignUpForRoadEducationUI_OnRegistComplete(info);
  ASSERT_TRUE(TickUntil([&] { return refused.IsCompleted(); }));
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(sign->signButtonRect->activeSelf());
}

}  // namespace
}  // namespace Plimora
