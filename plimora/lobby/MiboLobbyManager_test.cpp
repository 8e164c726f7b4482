#include "plimora/lobby/MiboLobbyManager.h"

#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/input/InputDriver.h"
#include "engine/net/WebRequest.h"
#include "engine/store/PlayerPrefs.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/education/RERegistRoadEducationUI.h"
#include "plimora/lobby/AssetDownloadUI.h"
#include "plimora/lobby/LobbyBlueprints.h"
#include "plimora/lobby/LobbyDownloadTesting.h"
#include "plimora/lobby/LobbyScreenTesting.h"
#include "plimora/lobby/LobbyUI.h"
#include "plimora/lobby/MiboLobbyScene.h"
#include "plimora/lobby/SignUI.h"
#include "plimora/lobby/TermsUIBase.h"
#include "plimora/ui/PlimoraUIPanelManagerBase.h"

namespace Plimora {
namespace {

using Network::Reply;
using namespace std::chrono_literals;

// The lobby scene as the app builds it, against the dev backend, which serves the resource list
// and five small real bundle files.
class MiboLobbyManagerTest : public Testing::LobbyScreenTest {
 protected:
  void SetUp() override {
    AssetDownloadUI::RegisterTemplates();
    LobbyScreenTest::SetUp();
    LobbyBlueprints::Register();
    TermsUIBase::RegisterTemplate();
    MiboLobbyScene::Register();
    bundles.emplace(backend);
  }
  void TearDown() override {
    TickUntil([] { return Engine::WebRequest::TEST_InFlight() == 0; });
    LobbyScreenTest::TearDown();
  }
  void EnterLobby() {
    Engine::SceneManager::LoadScene(MiboLobbyScene::kSceneName);
    engine.Frames(2);
    lobby = MiboLobbyManager::GetInstance();
    ASSERT_NE(lobby, nullptr);
  }
  static Engine::GameObject* Find(const std::string& path) {
    return Engine::UIDriver::Find(std::string(MiboLobbyScene::kPanelCanvas) + "/" + path);
  }
  static bool Shown(const std::string& path) {
    Engine::GameObject* found = Find(path);
    return found && found->activeInHierarchy();
  }
  UI::PlimoraUIConfirmPopup* Question() const {
    for (const auto& popup : UI::PlimoraUIManager::Instance().ActivePopups())
      if (popup && !popup->IsClosed() && popup->gameObject()->name() == AssetDownloadUI::kQuestionPopupName)
        return dynamic_cast<UI::PlimoraUIConfirmPopup*>(popup.get());
    return nullptr;
  }
  static int QuitConfirmations() {
    int count = 0;
    for (UI::PlimoraUICommonPopup* popup : OpenPopups())
      if (!popup->IsClosed() && ContentOf(popup) == "Wendle를 종료하시겠습니까?") ++count;
    return count;
  }

  std::optional<Testing::ServedBundles> bundles;
  MiboLobbyManager* lobby = nullptr;
};

TEST_F(MiboLobbyManagerTest, AStoredSignInPassesTheSignStepAndTheStartWaitsForTheDownload) {
  ASSERT_TRUE(AuthHelper::SetKeyAuth("devuser01", "devpass01!", UserAccountTypeCodes::ID).ok());
  AuthHelper::SetShouldAutoAuth(true);
  Engine::PlayerPrefs::DeleteKey(AssetDownloadUI::kDownloadHashKey);
  EnterLobby();
  bool signButtonsSeen = false;
  ASSERT_TRUE(TickUntil([&] {
    signButtonsSeen |= Shown("SignUI/SignButtons");
    return Shown("LobbyUI");
  }, 10s));
  EXPECT_FALSE(signButtonsSeen) << "valid stored credentials never show the sign screens";
  EXPECT_FALSE(Shown("SignUI"));
  EXPECT_FALSE(lobby->_signBackgroundCanvas->activeSelf());
  EXPECT_TRUE(lobby->_lobbyBackgroundCanvas->activeSelf());

  // The question is still up: the bundles are not in, and the start waits.
  ASSERT_TRUE(TickUntil([&] { return Question() != nullptr; }));
  engine.Frames(30);
  auto* play = Find("LobbyUI/PlayButton")->GetComponent<Engine::Button>();
  EXPECT_FALSE(play->gameObject()->activeInHierarchy()) << "the loading button stands in its place";
  EXPECT_FALSE(lobby->IsDownloadCompleted());
  lobby->LobbyUI()->OnContentStartButtonClicked();
  engine.Frames(2);
  EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), MiboLobbyScene::kSceneName)
      << "no start before the bundles";

  ASSERT_TRUE(Engine::UIDriver::Click(Question()->ConfirmButton()->gameObject()));
  ASSERT_TRUE(TickUntil([&] { return lobby->IsDownloadCompleted(); }));
  ASSERT_TRUE(TickUntil([&] { return play->gameObject()->activeInHierarchy(); })) << "shown once the bundles are in";
  EXPECT_TRUE(play->interactable());
}

TEST_F(MiboLobbyManagerTest, TheBackKeyAsksToQuitOnceAtAnyStep) {
  AuthHelper::SetShouldAutoAuth(false);
  Engine::PlayerPrefs::SetString(AssetDownloadUI::kDownloadHashKey, "an older list");
  EnterLobby();
  ASSERT_TRUE(TickUntil([&] { return Shown("SignUI/SignButtons") && Question() != nullptr; }));
  for (int press = 0; press < 2; ++press) {
    SCOPED_TRACE(press);
    Engine::InputDriver::TapKey(Engine::KeyCode::Escape);
    engine.Frames(3);
    EXPECT_EQ(QuitConfirmations(), 1) << "one confirmation, however often the key goes down";
  }
  EXPECT_FALSE(Engine::Application::quitRequested());
}

TEST_F(MiboLobbyManagerTest, TheClassEntryOpensTheRegistrationOnlyOnceTheBundlesAreIn) {
  AuthHelper::SetShouldAutoAuth(false);
  Engine::PlayerPrefs::SetString(AssetDownloadUI::kDownloadHashKey, "an older list");
  EnterLobby();
  // The served bundles carry no templates; a registration on a canvas of its own stands in.
  Engine::Canvas* education = Engine::UITestScene::MakeCanvas(1920, 1080, "EducationCanvas");
  Engine::GameObject* panel = Engine::GameObject::Create("RERegistRoadEducationUI", education->transform());
  panel->AddComponent<Engine::RectTransform>();
  panel->SetActive(false);
  auto* registration = panel->AddComponent<RERegistRoadEducationUI>();
  education->gameObject()->AddComponent<UI::PlimoraUIPanelManager>();
  ASSERT_TRUE(TickUntil([&] { return Shown("SignUI/SignButtons") && Question() != nullptr; }));

  lobby->SignUI()->OnEnterClassButtonClicked();
  engine.Frames(2);
  EXPECT_FALSE(panel->activeSelf()) << "the registration waits for the bundles";
  EXPECT_FALSE(registration->IsRunning());
  ASSERT_TRUE(Engine::UIDriver::Click(Question()->ConfirmButton()->gameObject()));
  ASSERT_TRUE(TickUntil([&] { return lobby->IsDownloadCompleted(); }));
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_TRUE(registration->IsRunning());
  EXPECT_EQ(registration->Mode(), RERegistRoadEducationUI::Modes::SignUp);
}

}  // namespace
}  // namespace Plimora
