#include "plimora/backend/PlimoraChangeServerPopup.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/TestTempFolder.h"
#include "engine/ui/UIDriver.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/ui/PlimoraUICommonPopup.h"
#include "plimora/ui/UITesting.h"

namespace Plimora::Network {
namespace {

using Environment = MiboNetworkManager::ServerEnvironmentType;

class PlimoraChangeServerPopupTest : public UI::Testing::UISceneTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Engine::PlayerPrefs::Open(folder.path()).ok());
    PlimoraChangeServerPopup::RegisterTemplate();
    UISceneTest::SetUp();
    Load("Lobby");
  }
  void TearDown() override { Engine::PlayerPrefs::Close(); }

  MiboNetworkManager& Client() { return MiboNetworkManager::Instance(); }
  PlimoraChangeServerPopup* Open() {
    auto* popup = dynamic_cast<PlimoraChangeServerPopup*>(ui().RequestGetPopup("ChangeServerPopup"));
    EXPECT_NE(popup, nullptr);
    if (popup) popup->Show();
    engine.Frames(1);  // started and laid out
    return popup;
  }
  void Click(Engine::Selectable* target) { ASSERT_TRUE(Engine::UIDriver::Click(target->gameObject())); }
  UI::PlimoraUICommonPopup* NewestCommonPopup() {
    if (ui().ActivePopups().empty()) return nullptr;
    return dynamic_cast<UI::PlimoraUICommonPopup*>(ui().ActivePopups().back().get());
  }

  Engine::TestTempFolder folder;
};

TEST_F(PlimoraChangeServerPopupTest, StartsOnTheCurrentEnvironment) {
  for (Environment environment : {Environment::Product, Environment::Develop}) {
    SCOPED_TRACE(std::string(MiboNetworkManager::EnvironmentName(environment)));
    Client().SetServerEnvironment(environment);
    PlimoraChangeServerPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->productServerToggle->isOn(), environment == Environment::Product);
    EXPECT_EQ(popup->developServerToggle->isOn(), environment == Environment::Develop);
    ui().ClosePopup(popup);
  }
}

TEST_F(PlimoraChangeServerPopupTest, ConfirmingAnotherServerStoresItAndAsksForARestart) {
  PlimoraChangeServerPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  Click(popup->developServerToggle.get());
  Click(popup->ConfirmButton());

  EXPECT_EQ(Client().ServerEnvironment(), Environment::Develop);
  EXPECT_EQ(Engine::PlayerPrefs::GetString(MiboNetworkManager::kServerEnvironmentKey), "Develop");
  EXPECT_TRUE(popup->IsClosed());
  UI::PlimoraUICommonPopup* restart = NewestCommonPopup();
  ASSERT_NE(restart, nullptr);
  EXPECT_EQ(restart->content->text(), PlimoraChangeServerPopup::kRestartContent);
  EXPECT_FALSE(Engine::Application::quitRequested());
  engine.Frames(1);
  Click(restart->ConfirmButton());
  EXPECT_TRUE(Engine::Application::quitRequested());
}

TEST_F(PlimoraChangeServerPopupTest, SameServerOrCancelChangesNothing) {
  PlimoraChangeServerPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  Click(popup->ConfirmButton());  // Product stays on
  EXPECT_TRUE(popup->IsClosed());
  EXPECT_EQ(NewestCommonPopup(), nullptr);

  popup = Open();
  ASSERT_NE(popup, nullptr);
  Click(popup->developServerToggle.get());
  Click(popup->cancelButton.get());
  EXPECT_TRUE(popup->IsClosed());
  EXPECT_EQ(Client().ServerEnvironment(), Environment::Product);
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey(MiboNetworkManager::kServerEnvironmentKey));
}

}  // namespace
}  // namespace Plimora::Network
