/*
 * Loads the real lobby scene, ticks frames and checks how the sign step, the bundle download, the
 * quit key and the preview pets affect one another. Each test sets the stored sign-in state before
 * EnterLobby, because the lobby road starts with the scene and would otherwise run on old
 * settings. After that the tests wait on conditions with TickUntil rather than on fixed times, and
 * use short frame runs where they must show that nothing happened. Panels that would come from
 * bundles are built by hand on separate canvases.
 */
#include "plimora/lobby/MiboLobbyManager.h"

#include <gtest/gtest.h>

#include "engine/assets/Blueprints.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputDriver.h"
#include "engine/net/WebRequest.h"
#include "engine/store/PlayerPrefs.h"
#include "plimora/avatar/AvatarAndPetDecorateEditUIPanel.h"
#include "plimora/avatar/DecorateBlueprints.h"
#include "plimora/companions/Pet.h"
#include "plimora/companions/PetManager.h"
#include "plimora/companions/PetRegistration.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/education/RERegistRoadEducationUI.h"
#include "plimora/lobby/AssetDownloadUI.h"
#include "plimora/lobby/LobbyDecorateModes.h"
#include "plimora/lobby/LobbyBlueprints.h"
#include "plimora/lobby/LobbyDownloadTesting.h"
#include "plimora/lobby/LobbySceneTesting.h"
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
class MiboLobbyManagerTest : public Testing::LobbySceneTest {
 protected:
  // The manager is handed over through the lobby member because ASSERT_NE can only be used in a
  // function that returns void.
  void EnterLobby() {
    Engine::SceneManager::LoadScene(MiboLobbyScene::kSceneName);
    engine.Frames(2);
    lobby = MiboLobbyManager::GetInstance();
    ASSERT_NE(lobby, nullptr);
  }
  // Paths are relative to the panel canvas: "SignUI/SignButtons" is looked up as
  // "LobbyPanelCanvas/SignUI/SignButtons".
  static Engine::GameObject* Find(const std::string& path) {
    return Engine::UIDriver::Find(std::string(MiboLobbyScene::kPanelCanvas) + "/" + path);
  }
  // A missing object counts as not shown, and so does one whose parent is inactive, so a closed
  // panel hides its children here too.
  static bool Shown(const std::string& path) {
    Engine::GameObject* found = Find(path);
    return found && found->activeInHierarchy();
  }
  // Counts by message text, so other popups open at the same time do not matter. Popups that are
  // closed but still listed are skipped. The text has to match the quit message exactly.
  static int QuitConfirmations() {
    int count = 0;
    for (UI::PlimoraUICommonPopup* popup : OpenPopups())
      if (!popup->IsClosed() && ContentOf(popup) == "Wendle를 종료하시겠습니까?") ++count;
    return count;
  }

  // The task is held by value for the whole wait, so callers can pass the result of a coroutine
  // call directly.
  bool Completes(Engine::Task<> task) {
    return TickUntil([&] { return task.IsCompleted(); });
  }

  static constexpr const char* kTerrier = "Essentials/Blueprints/Pets/MiboPet_01_JRTerrier";
  MiboLobbyManager* lobby = nullptr;
};

TEST_F(MiboLobbyManagerTest, AStoredSignInPassesTheSignStepAndTheStartWaitsForTheDownload) {
  ASSERT_TRUE(AuthHelper::SetKeyAuth("devuser01", "devpass01!", UserAccountTypeCodes::ID).ok());
  AuthHelper::SetShouldAutoAuth(true);
  // With no stored hash the gate asks before it downloads, which keeps the bundles out until the
  // test confirms.
  Engine::PlayerPrefs::DeleteKey(AssetDownloadUI::kDownloadHashKey);
  EnterLobby();
  bool signButtonsSeen = false;
  ASSERT_TRUE(TickUntil([&] {
    // Sampled on each tick inside the wait; a single check afterwards would miss buttons that had
    // appeared briefly and gone.
    signButtonsSeen |= Shown("SignUI/SignButtons");
    return Shown("LobbyUI");
  }, 10s));
  EXPECT_FALSE(signButtonsSeen) << "valid stored credentials never show the sign screens";
  EXPECT_FALSE(Shown("SignUI"));
  EXPECT_FALSE(lobby->_signBackgroundCanvas->activeSelf());
  EXPECT_TRUE(lobby->_lobbyBackgroundCanvas->activeSelf());

  // The question is still up: the bundles are not in, and the start waits.
  ASSERT_TRUE(TickUntil([&] { return Question() != nullptr; }));
  // Gives the download time to start by itself, so the checks below show that it is waiting for
  // the answer.
  engine.Frames(30);
  auto* play = Find("LobbyUI/PlayButton")->GetComponent<Engine::Button>();
  EXPECT_FALSE(play->gameObject()->activeInHierarchy()) << "the loading button stands in its place";
  EXPECT_FALSE(lobby->IsDownloadCompleted());
  // Calls the handler directly because the hidden button cannot be clicked; the handler itself
  // must refuse to start.
  lobby->LobbyUI()->OnContentStartButtonClicked();
  engine.Frames(2);
  EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), MiboLobbyScene::kSceneName)
      << "no start before the bundles";

  ASSERT_TRUE(Engine::UIDriver::Click(Question()->ConfirmButton()->gameObject()));
  ASSERT_TRUE(TickUntil([&] { return lobby->IsDownloadCompleted(); }));
  // A separate wait, because the button may follow the completed flag some frames later.
  ASSERT_TRUE(TickUntil([&] { return play->gameObject()->activeInHierarchy(); })) << "shown once the bundles are in";
  EXPECT_TRUE(play->interactable());
}

TEST_F(MiboLobbyManagerTest, TheBackKeyAsksToQuitOnceAtAnyStep) {
  AuthHelper::SetShouldAutoAuth(false);
  // This text does not match the served list, so the download question comes up just as it does
  // with no hash at all.
  Engine::PlayerPrefs::SetString(AssetDownloadUI::kDownloadHashKey, "an older list");
  EnterLobby();
  ASSERT_TRUE(TickUntil([&] { return Shown("SignUI/SignButtons") && Question() != nullptr; }));
  // The second tap comes while the first confirmation is still open, so a count of 2 would mean
  // that confirmations stack.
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
  // Made inactive before the component is added, so the later activeSelf check can only turn true
  // when something opens the panel.
  panel->SetActive(false);
  auto* registration = panel->AddComponent<RERegistRoadEducationUI>();
  // Added last, so that the panel is already a child of the canvas when the manager looks for
  // panels.
  education->gameObject()->AddComponent<UI::PlimoraUIPanelManager>();
  ASSERT_TRUE(TickUntil([&] { return Shown("SignUI/SignButtons") && Question() != nullptr; }));

  // Pressed once, before the bundles are in. No second press follows, so the registration seen
  // open at the end comes from this one.
  lobby->SignUI()->OnEnterClassButtonClicked();
  engine.Frames(2);
  EXPECT_FALSE(panel->activeSelf()) << "the registration waits for the bundles";
  EXPECT_FALSE(registration->IsRunning());
  ASSERT_TRUE(Engine::UIDriver::Click(Question()->ConfirmButton()->gameObject()));
  ASSERT_TRUE(TickUntil([&] { return lobby->IsDownloadCompleted(); }));
  // Checked with no frames in between: the panel has to be open by the time the completed flag is
  // seen.
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_TRUE(registration->IsRunning());
  EXPECT_EQ(registration->Mode(), RERegistRoadEducationUI::Modes::SignUp);
}

// A registration in the lobby's pet mode makes both previews again: the pet tab's own and the
// lobby's, which that mode keeps hidden and which stays hidden.
TEST_F(MiboLobbyManagerTest, ARegistrationRefreshesBothPreviewPetsAndTheHiddenLobbyPetStaysHidden) {
  // Registers a bare object with a Pet under the terrier's path, so a preview can be created
  // without a bundle template.
  Engine::Blueprints::Register(kTerrier, [](Engine::GameObject& root) { root.AddComponent<Pet>(); });
  ASSERT_TRUE(AuthHelper::SetKeyAuth("devuser01", "devpass01!", UserAccountTypeCodes::ID).ok());
  AuthHelper::SetShouldAutoAuth(true);
  EnterLobby();
  // The served bundles carry no templates: the decorate panel is built on a canvas of its own.
  Engine::Canvas* canvas = Engine::UITestScene::MakeCanvas(1920, 1080, "DecorateCanvas");
  Engine::GameObject* panelObject = Engine::GameObject::Create("AvatarAndPetDecorateEditUIPanel", canvas->transform());
  panelObject->SetActive(false);
  DecorateBlueprints::BuildPanel(*panelObject);
  canvas->gameObject()->AddComponent<UI::PlimoraUIPanelManager>();
  // The lobby panel opens only after PostSignIn, so the road's own pet refresh is over and cannot
  // overlap the one below.
  ASSERT_TRUE(TickUntil([&] { return Shown("LobbyUI"); }, 10s));
  Network::ResSignIn::PetInfo terrier;
  terrier.petName = "Bori";
  terrier.petTypeCode = "7301";
  ASSERT_TRUE(Completes(PetManager::Instance()->SetPetData(terrier)));
  // The road refreshed before this record was set, so the terrier needs a refresh of its own.
  ASSERT_TRUE(Completes(lobby->RefreashPreveiwPet()));
  // Kept as a Ref, which turns null when the pet is destroyed; the wait near the end relies on
  // that.
  Engine::Ref<Pet> lobbyPet = lobby->PreviewPetFromLobby();
  ASSERT_TRUE(lobbyPet);

  LobbyDecorateModes* modes = LobbyDecorateModes::GetInstance();
  modes->OnClickDecoratePet();
  // The hand-over between the two pets runs during the transition, so they are compared only once
  // it has ended.
  ASSERT_TRUE(TickUntil([&] { return modes->RunningTransition().IsCompleted(); }));
  Engine::Ref<Pet> panelPet = MiboLobbyManager::PreviewPetFromDecorateUI();
  ASSERT_TRUE(panelPet) << "the pet tab shows a pet of its own";
  EXPECT_EQ(panelPet->transform()->parent(), lobby->PreviewDecoPetRoot());
  EXPECT_TRUE(panelPet->gameObject()->activeSelf()) << "shown again after the hand-over";
  EXPECT_FALSE(lobbyPet->petAppeared) << "the lobby pet gave way";

  auto* panel = panelObject->GetComponent<AvatarAndPetDecorateEditUIPanel>();
  bool registered = false;
  panel->StartPetRegistration([&registered](bool done) { registered = done; });
  panel->petRegistration->Finish(true);
  // Both old Refs must go null as well as the callback fire: this shows that the pets were
  // replaced and not merely kept.
  ASSERT_TRUE(TickUntil([&] { return registered && !lobbyPet && !panelPet; }));
  ASSERT_NE(MiboLobbyManager::PreviewPetFromDecorateUI(), nullptr);
  Pet* refreshed = lobby->PreviewPetFromLobby();
  ASSERT_NE(refreshed, nullptr);
  // The old lobby pet had petAppeared false, so RefreashPreveiwPet takes wasShown as false and
  // hides the replacement.
  EXPECT_FALSE(refreshed->petAppeared) << "a pet the mode hid stays hidden when it is made again";
}

}  // namespace
}  // namespace Plimora
