#include "plimora/lobby/SignUI.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/store/PlayerPrefs.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/lobby/LobbyBlueprints.h"
#include "plimora/lobby/LobbyScreenTesting.h"
#include "plimora/lobby/SelectLoginType.h"
#include "plimora/lobby/StandardLogin.h"

namespace Plimora {
namespace {

using Network::Reply;

constexpr const char* kSignIn = "Account/SignInV3";

// The sign panel as the lobby builds it, on a screen canvas, against the dev backend.
class SignUITest : public Testing::LobbyScreenTest {
 protected:
  void SetUp() override {
    LobbyScreenTest::SetUp();
    LobbyBlueprints::Register();
    Engine::GameObject* root = Engine::GameObject::Create("SignUI", canvas->transform());
    SignUI::BuildInto(*root);
    sign = root->GetComponent<SignUI>();
    sign->OnOpenUI();
    engine.Frames(1);
  }
  void TearDown() override {
    TickUntil([] { return Engine::WebRequest::TEST_InFlight() == 0; });
    LobbyScreenTest::TearDown();
  }
  bool ButtonsShown() const { return sign->signButtonRect->activeSelf(); }
  bool LoginShown() const { return sign->signInUI->_standardLogin->gameObject()->activeInHierarchy(); }
  void StoreCredentials(const char* password) {
    ASSERT_TRUE(AuthHelper::SetKeyAuth("devuser01", password, UserAccountTypeCodes::ID).ok());
    AuthHelper::SetShouldAutoAuth(true);
  }

  SignUI* sign = nullptr;
};

TEST_F(SignUITest, ASignedInUserPassesWithoutTheButtonsOrARequest) {
  SignInAndFetch();
  backend.ClearRecorded();
  Engine::Task<> step = sign->Process();
  EXPECT_TRUE(step.IsCompleted());
  EXPECT_FALSE(ButtonsShown());
  EXPECT_TRUE(backend.Requests(kSignIn).empty());
}

TEST_F(SignUITest, TheAutomaticSignInPassesWithValidCredentialsAndShowsTheButtonsWhenRefused) {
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
  for (const char* kind : {"Phone", "Kakao", "Naver", "Apple", "Google"}) {
    SCOPED_TRACE(kind);
    ASSERT_TRUE(Click(std::string("SignUI/SignInUI/SelectLoginType/") + kind));
    EXPECT_FALSE(LoginShown()) << "nothing visible happens";
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, std::string(kind) + " 준비중.."));
  }
  auto* chooser = sign->signInUI->_selectLoginType.get();
  chooser->OnSignInTypeButtonClicked("Email");
  EXPECT_TRUE(log.Contains(Engine::LogType::Error, "OnSignInTypeButtonClicked Parse Error Email"));
  EXPECT_FALSE(LoginShown());
  chooser->OnSignInTypeButtonClicked("id");
  EXPECT_TRUE(LoginShown()) << "the name is read without regard to case";

  ASSERT_TRUE(Click("SignUI/SignInUI/StandardLogin/BackButton"));
  EXPECT_FALSE(LoginShown());
  ASSERT_TRUE(Click("SignUI/SignInUI/SelectLoginType/BackButton"));
  EXPECT_FALSE(chooser->gameObject()->activeSelf());
  ASSERT_TRUE(Click("SignUI/SignButtons/SignInButton"));
  EXPECT_TRUE(chooser->gameObject()->activeSelf()) << "shown again, it starts at the chooser";
  ASSERT_TRUE(Click("SignUI/SignInUI/SelectLoginType/ID"));
  ASSERT_TRUE(LoginShown());
  ASSERT_TRUE(Type("SignUI/SignInUI/StandardLogin/IdInput/InputField", "devuser01"));
  ASSERT_TRUE(Type("SignUI/SignInUI/StandardLogin/PasswordInput/InputField", "devpass01!"));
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
  network.SetServerEnvironment(Environment::Develop);
  EXPECT_FALSE(sign->developServerText->activeSelf()) << "a closed panel no longer listens";
  sign->OnOpenUI();
  EXPECT_TRUE(sign->developServerText->activeSelf()) << "opening applies the environment at once";
  network.SetServerEnvironment(Environment::Product);
}

}  // namespace
}  // namespace Plimora
