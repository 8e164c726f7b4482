/*
 * Drives the panel built by SignUI::BuildInto through clicks and typed text, with the dev backend
 * answering. The tests hold the task returned by Process and watch two signs: whether it has
 * completed and whether the button row is visible. They cover the signed-in shortcut, the
 * automatic sign-in, the sign-in screens, the development mark and the class entry with and
 * without its template. The fixture shares the panel set-up and the start of the class entry step.
 */
#include "plimora/lobby/SignUI.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/store/PlayerPrefs.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/education/RERegistRoadEducationUI.h"
#include "plimora/lobby/LobbyBlueprints.h"
#include "plimora/lobby/LobbyScreenTesting.h"
#include "plimora/lobby/SelectLoginType.h"
#include "plimora/lobby/StandardLogin.h"
#include "plimora/ui/BundleTesting.h"

namespace Plimora {
namespace {

using Network::Reply;

constexpr const char* kSignIn = "Account/SignInV3";

// The sign panel as the lobby builds it, on a screen canvas, against the dev backend.
class SignUITest : public Testing::LobbyScreenTest {
 protected:
  void SetUp() override {
    LobbyScreenTest::SetUp();
    // Must come before BuildInto, which copies the sign-in and sign-up screens from registered
    // templates.
    LobbyBlueprints::Register();
    Engine::GameObject* root = Engine::GameObject::Create("SignUI", canvas->transform());
    SignUI::BuildInto(*root);
    sign = root->GetComponent<SignUI>();
    // The panel is created without the UI manager, so the test opens it itself.
    sign->OnOpenUI();
    engine.Frames(1);
  }
  void TearDown() override {
    // Requests still in flight end before the bundle and the base fixture go away.
    TickUntil([] { return Engine::WebRequest::TEST_InFlight() == 0; });
    if (defaultBundle) defaultBundle->Unload(true);
    LobbyScreenTest::TearDown();
  }
  bool ButtonsShown() const { return sign->signButtonRect->activeSelf(); }
  // Looks at the whole hierarchy, because the login screen can be active itself while a parent
  // hides it.
  bool LoginShown() const { return sign->signInUI->_standardLogin->gameObject()->activeInHierarchy(); }
  void StoreCredentials(const char* password) {
    // A failed assertion here leaves only this helper, not the test that called it.
    ASSERT_TRUE(AuthHelper::SetKeyAuth("devuser01", password, UserAccountTypeCodes::ID).ok());
    AuthHelper::SetShouldAutoAuth(true);
  }

  // The sign step on its buttons, with the class entry shown as the education edition shows it.
  Engine::Task<> ClassEntryStep() {
    // With the automatic sign-in off, Process goes straight to the buttons.
    AuthHelper::SetShouldAutoAuth(false);
    Engine::Task<> step = sign->Process();
    engine.Frames(1);
    EXPECT_TRUE(ButtonsShown());
    // Awake hides the class entry, so it has to be activated by hand, after the frame above.
    sign->_enterClassButton->SetActive(true);
    return step;
  }
  static RERegistRoadEducationUI* Registration() {
    return UI::PlimoraUIManager::Instance().FindUI<RERegistRoadEducationUI>();
  }
  std::string Sent(const char* path, const char* field) {
    auto request = backend.LastRequest(path);
    // The marker keeps a request that was never sent apart from one whose field is empty.
    return request ? request->Field(field).value_or("") : "<no request>";
  }

  SignUI* sign = nullptr;
  std::shared_ptr<Engine::AssetBundle> defaultBundle;
};

TEST_F(SignUITest, ASignedInUserPassesWithoutTheButtonsOrARequest) {
  SignInAndFetch();
  // Signing in sent requests of its own; they are cleared so the last check sees only what Process
  // sends.
  backend.ClearRecorded();
  Engine::Task<> step = sign->Process();
  // Complete without running a frame, because this path of Process awaits nothing.
  EXPECT_TRUE(step.IsCompleted());
  EXPECT_FALSE(ButtonsShown());
  EXPECT_TRUE(backend.Requests(kSignIn).empty());
}

TEST_F(SignUITest, TheAutomaticSignInPassesWithValidCredentialsAndShowsTheButtonsWhenRefused) {
  // The refused case goes first: a valid sign-in leaves the user signed in, and Process would then
  // pass without trying the credentials.
  const struct {
    const char* name;
    const char* password;
    bool passes;
  } cases[] = {{"refused", "wrongpass9!", false}, {"valid", "devpass01!", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StoreCredentials(c.password);
    bool buttonsSeen = false;
    Engine::Task<> step = sign->Process();
    const bool ended = TickUntil([&] {
      // Collected over all polls, so buttons that showed up briefly during a valid sign-in would
      // still fail the case.
      buttonsSeen |= ButtonsShown();
      return step.IsCompleted() || ButtonsShown();
    });
    ASSERT_TRUE(ended);
    EXPECT_EQ(step.IsCompleted(), c.passes);
    EXPECT_EQ(buttonsSeen, !c.passes);
    EXPECT_EQ(backend.LastRequest(kSignIn)->Field("userAccountTypeCode"), "7702");
  }
}

TEST_F(SignUITest, OnTheScreensOnlyTheIdKindSignsInAndEndsTheStep) {
  AuthHelper::SetShouldAutoAuth(false);
  Engine::Task<> step = sign->Process();
  engine.Frames(1);
  ASSERT_TRUE(ButtonsShown());
  ASSERT_TRUE(Click("SignUI/SignButtons/SignInButton"));
  EXPECT_TRUE(Engine::UIDriver::Find("ScreenCanvas/SignUI/SignInUI/SelectLoginType")->activeInHierarchy());

  Engine::LogCapture log;
  // These kinds leave the chooser open, so the next button can be clicked without showing the
  // panel again.
  for (const char* kind : {"Phone", "Kakao", "Naver", "Apple", "Google"}) {
    SCOPED_TRACE(kind);
    ASSERT_TRUE(Click(std::string("SignUI/SignInUI/SelectLoginType/") + kind));
    EXPECT_FALSE(LoginShown()) << "nothing visible happens";
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, std::string(kind) + " 준비중.."));
  }
  auto* chooser = sign->signInUI->_selectLoginType.get();
  // Called directly to pass a name of the test's own choice to the parser.
  chooser->OnSignInTypeButtonClicked("Email");
  EXPECT_TRUE(log.Contains(Engine::LogType::Error, "OnSignInTypeButtonClicked Parse Error Email"));
  EXPECT_FALSE(LoginShown());
  chooser->OnSignInTypeButtonClicked("id");
  EXPECT_TRUE(LoginShown()) << "the name is read without regard to case";

  ASSERT_TRUE(Click("SignUI/SignInUI/StandardLogin/BackButton"));
  EXPECT_FALSE(LoginShown());
  // Back hides the chooser but leaves SignInUI active, so the next click on the sign-in button
  // takes the branch of Show that calls OnEnable itself.
  ASSERT_TRUE(Click("SignUI/SignInUI/SelectLoginType/BackButton"));
  EXPECT_FALSE(chooser->gameObject()->activeSelf());
  ASSERT_TRUE(Click("SignUI/SignButtons/SignInButton"));
  EXPECT_TRUE(chooser->gameObject()->activeSelf()) << "shown again, it starts at the chooser";
  ASSERT_TRUE(Click("SignUI/SignInUI/SelectLoginType/ID"));
  ASSERT_TRUE(LoginShown());
  ASSERT_TRUE(Type("SignUI/SignInUI/StandardLogin/IdInput/InputField", "devuser01"));
  ASSERT_TRUE(Type("SignUI/SignInUI/StandardLogin/PasswordInput/InputField", "devpass01!"));
  // Opening the screen and typing do not end the step; the successful sign-in does.
  EXPECT_FALSE(step.IsCompleted());
  ASSERT_TRUE(Click("SignUI/SignInUI/StandardLogin/SigninButton"));
  ASSERT_TRUE(TickUntil([&] { return step.IsCompleted(); }));
  EXPECT_TRUE(AuthHelper::IsSignIn());
}

TEST_F(SignUITest, TheDevelopmentMarkFollowsTheServerWhileThePanelIsOpen) {
  using Environment = Network::MiboNetworkManager::ServerEnvironmentType;
  Network::MiboNetworkManager& network = Network::MiboNetworkManager::Instance();
  network.SetServerEnvironment(Environment::Develop);
  EXPECT_TRUE(sign->developServerText->activeSelf());
  network.SetServerEnvironment(Environment::Product);
  EXPECT_FALSE(sign->developServerText->activeSelf());
  sign->OnCloseUI();
  // The mark was hidden for Product before the panel closed, so a listener left behind would show
  // it now.
  network.SetServerEnvironment(Environment::Develop);
  EXPECT_FALSE(sign->developServerText->activeSelf()) << "a closed panel no longer listens";
  sign->OnOpenUI();
  EXPECT_TRUE(sign->developServerText->activeSelf()) << "opening applies the environment at once";
  // The network manager is a shared instance, so the environment is set back to Product at the
  // end.
  network.SetServerEnvironment(Environment::Product);
}

TEST_F(SignUITest, TheClassEntryOpensTheShippedRegistrationInSignUpModeAndItsRecordSignsTheUserUp) {
  // Supplies the registration's template; the fixture keeps the bundle and unloads it in TearDown.
  defaultBundle = UI::Testing::LoadDefaultBundle();
  ASSERT_NE(defaultBundle, nullptr);
  WriteLocal(HomeJsonManager::TwinHomeJsonFilePath(), "{}");
  for (const char* created : {"Space/CreateTown", "MiniGame/CreateFarm"})
    backend.Script(created, Reply::Envelope(200, "ok"));
  Engine::Task<> step = ClassEntryStep();

  // A registration closed before its end never calls back.
  ASSERT_TRUE(Click("SignUI/EnterClassButton"));
  RERegistRoadEducationUI* registration = Registration();
  ASSERT_NE(registration, nullptr);
  ASSERT_TRUE(registration->IsRunning());
  ASSERT_TRUE(Engine::UIDriver::Click(registration->transform()->Find("CloseButton")->gameObject()));
  EXPECT_FALSE(registration->gameObject()->activeSelf());
  // Completes the closed registration by hand to prove that its callback is gone: no sign-up
  // request follows and the buttons stay.
  registration->Complete();
  engine.Frames(2);
  EXPECT_TRUE(backend.Requests("Account/SignUpV3").empty());
  EXPECT_TRUE(ButtonsShown());

  const struct {
    const char* id;
    // The taken id goes first, because its failure brings the buttons back and leaves the same
    // step open for the second id.
    bool signsUp;
  } cases[] = {{"devuser01", false}, {"hanbitclass01", true}};  // the first id is taken
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    Engine::LogCapture log;
    // Cleared for each round, so Sent reads this round's request and not the one before.
    backend.ClearRecorded();
    ASSERT_TRUE(Click("SignUI/EnterClassButton"));
    ASSERT_EQ(Registration(), registration) << "the open registration is reused";
    EXPECT_TRUE(registration->gameObject()->activeInHierarchy());
    EXPECT_EQ(registration->Mode(), RERegistRoadEducationUI::Modes::SignUp);
    // A reference to the registration's own record, so the values written below are what Complete
    // hands to the sign-up.
    AuthHelper::SignUpInfo& record = registration->SignUpInfo();
    EXPECT_EQ(record.userAccountTypeCode, "7702");
    EXPECT_TRUE(record.nickname.empty()) << "every start begins a new record";
    // What the registration's pages collect.
    record.userSchoolRoleCode = "7801";
    record.userSchoolId = "S7601001";
    record.nickname = "새반장";
    record.id = record.password = c.id;
    registration->Complete();
    EXPECT_FALSE(registration->gameObject()->activeSelf());
    EXPECT_FALSE(ButtonsShown()) << "hidden while the sign-up runs";
    // Either outcome ends the wait: the step completes on success, the buttons return on failure.
    ASSERT_TRUE(TickUntil([&] { return step.IsCompleted() || ButtonsShown(); }));
    EXPECT_EQ(step.IsCompleted(), c.signsUp);
    EXPECT_EQ(AuthHelper::IsSignIn(), c.signsUp);
    EXPECT_EQ(log.Contains(Engine::LogType::Error, "ID 회원가입 실패!"), !c.signsUp);
    // The account travels encrypted, so the expected id goes through Aes before the comparison.
    EXPECT_EQ(Sent("Account/SignUpV3", "account"), Aes(c.id));
    EXPECT_EQ(Sent("Account/SignUpV3", "userAccountTypeCode"), "7702");
    EXPECT_EQ(Sent("Account/SignUpV3", "userSchoolId"), "S7601001");
    EXPECT_EQ(Sent("Account/SignUpV3", "userSchoolRoleCode"), "7801");
    EXPECT_EQ(Sent("Account/SignUpV3", "nickname"), "새반장");
  }
  EXPECT_EQ(Network::MiboNetworkManager::Instance().GetUserData().nickname(), "새반장");
  // Waited for separately, since the step ends without waiting for the upload.
  EXPECT_TRUE(TickUntil([&] { return !backend.Requests("Account/UploadUserProfileImageFile").empty(); }))
      << "the sign-up panel's picture goes up";
}

// No bundle is loaded here, so the request for the registration panel returns null and
// StartClassRegistration stops there, before anything is hidden or sent.
TEST_F(SignUITest, WithoutTheRegistrationsTemplateTheClassEntryLeavesTheSignStepAsItWas) {
  Engine::Task<> step = ClassEntryStep();
  Engine::LogCapture log;
  ASSERT_TRUE(Click("SignUI/EnterClassButton"));
  engine.Frames(2);
  EXPECT_EQ(Registration(), nullptr);
  EXPECT_TRUE(Engine::FindObjectsOfType<RERegistRoadEducationUI>(true).empty());
  EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "존재하지 않는 UI(RERegistRoadEducationUI)를 요청했습니다."));
  EXPECT_TRUE(ButtonsShown());
  // The step is still open, so the user can go on with the other buttons.
  EXPECT_FALSE(step.IsCompleted());
  EXPECT_TRUE(backend.Requests("Account/SignUpV3").empty());
}

}  // namespace
}  // namespace Plimora
