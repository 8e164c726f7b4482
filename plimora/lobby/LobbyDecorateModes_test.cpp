#include "plimora/lobby/LobbyDecorateModes.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "engine/input/InputDriver.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEventData.h"
#include "engine/core/Objects.h"
#include "engine/net/WebRequest.h"
#include "plimora/avatar/AvatarDecorateEditUI.h"
#include "plimora/avatar/DecorateBlueprints.h"
#include "plimora/companions/PetDecorateEditUI.h"
#include "plimora/lobby/LobbyPanelBlueprints.h"
#include "plimora/lobby/MiboLobbyManager.h"
#include "plimora/ui/UITesting.h"

namespace Plimora {
namespace {

using Modes = LobbyDecorateModes::DecorateModes;

// The lobby after sign-in: its manager, the background with the pet at its lobby anchor, and the
// decorate panel, built by its template's builder, on the scene's canvas. The lobby panel stays out:
// its start popups would talk to a backend.
class LobbyDecorateModesTest : public UI::Testing::UISceneTest {
 protected:
  void SetUp() override {
    UISceneTest::SetUp();
    LobbyPanelBlueprints::Register();
    Load("MiboLobby", [this] {
      // Its road through the sign step would talk to a backend: switched off before its first frame.
      Engine::GameObject* manager = Engine::GameObject::Create("MiboLobbyManager");
      manager->AddComponent<MiboLobbyManager>();
      manager->SetActive(false);
      background = LobbyPanelBlueprints::MakeLobbyBackground();
      SceneCanvas("LobbyCanvas", 0, [this](Engine::Transform* canvas) {
        // Built asleep, as a template is, so that the panel wakes with its parts set.
        Engine::GameObject* decorateObject = Engine::GameObject::Create("AvatarAndPetDecorateEditUIPanel", canvas);
        decorateObject->SetActive(false);
        DecorateBlueprints::BuildPanel(*decorateObject);
        decorate = decorateObject->GetComponent<AvatarAndPetDecorateEditUIPanel>();
      });
    });
    modes = LobbyDecorateModes::GetInstance();
    pet = Engine::GameObject::Create("Pet", background->LobbyPetPreviewAnchor())->AddComponent<Pet>();
    engine.Frames(1);
  }
  // The avatar tab asks for its item pages, which find no backend here.
  void TearDown() override { EXPECT_TRUE(engine.FramesUntil([] { return Engine::WebRequest::TEST_InFlight() == 0; })); }

  // Runs the transition to its end; how many change animations the lobby pet played on the way.
  int Finish() {
    const int before = pet ? pet->DecorateChangesPlayed() : 0;
    EXPECT_TRUE(engine.FramesUntil([this] { return modes->RunningTransition().IsCompleted(); }));
    engine.Frames(static_cast<int>(LobbyBackground::animTime / kFrame) + 2);
    return (pet ? pet->DecorateChangesPlayed() : 0) - before;
  }
  bool PetAt(Engine::Transform* anchor) const { return pet && pet->transform()->parent() == anchor; }
  float AvatarHalfX() const { return background->_avatarBackground->localPosition().x; }
  bool PetTabShown() const { return decorate->petDecorateEditUI->gameObject()->activeSelf(); }
  bool Locked() const {
    return !background->GetAvatarOrPetDragRotator()->enabled() &&
           !decorate->petDecorateEditUI->CloseButton()->interactable() &&
           !decorate->switchAvatarToggle->interactable();
  }

  LobbyBackground* background = nullptr;
  LobbyDecorateModes* modes = nullptr;
  AvatarAndPetDecorateEditUIPanel* decorate = nullptr;
  Engine::Ref<Pet> pet;
};

TEST_F(LobbyDecorateModesTest, ThePetIsHandedOverOnceOnTheWayIntoThePetModeAndComesBackOnClose) {
  ASSERT_NE(modes, nullptr);
  modes->OnClickDecorateAvatar();
  EXPECT_EQ(modes->DecorateMode(), Modes::DecorateAvatar);
  EXPECT_EQ(Finish(), 1) << "the lobby pet goes away, animated";
  EXPECT_FALSE(pet->petAppeared);
  EXPECT_NEAR(AvatarHalfX(), background->moveValue(), 1e-3f);
  EXPECT_TRUE(decorate->gameObject()->activeSelf());
  EXPECT_FALSE(PetTabShown());
  EXPECT_FALSE(modes->IsMoveToDecorateAnimating());

  // The panel's own switch leads into the pet mode, with the hand-over not played yet.
  decorate->switchPetToggle->SetIsOn(true);
  EXPECT_EQ(modes->DecorateMode(), Modes::DecoratePet);
  EXPECT_EQ(Finish(), 2) << "shown at the decorate anchor, then gone at the lobby anchor";
  EXPECT_TRUE(PetAt(background->LobbyPetPreviewAnchor()));
  EXPECT_FALSE(pet->petAppeared);
  EXPECT_FALSE(modes->NeedShowPetOnPetDecorate());
  EXPECT_NEAR(AvatarHalfX(), -LobbyBackground::backgroundWidth, 1e-3f);
  EXPECT_TRUE(PetTabShown());

  // The tab's close button: the pet leaves the decorate view and returns to the lobby.
  decorate->petDecorateEditUI->CloseButton()->onClick.Invoke();
  EXPECT_EQ(modes->DecorateMode(), Modes::Normal);
  EXPECT_EQ(Finish(), 3);
  EXPECT_TRUE(PetAt(background->LobbyPetPreviewAnchor()));
  EXPECT_TRUE(pet->petAppeared);
  EXPECT_NEAR(AvatarHalfX(), 0, 1e-3f);
  EXPECT_FALSE(modes->IsMoveToDecorateAnimating());
}

TEST_F(LobbyDecorateModesTest, ASecondEntryIntoThePetModePlaysNoHandOverAndARepeatedRequestIsIgnored) {
  ASSERT_NE(modes, nullptr);
  modes->OnClickDecoratePet();
  modes->OnClickDecoratePet();
  EXPECT_EQ(Finish(), 3) << "one transition: gone, then the hand-over";
  modes->OnClickDecorateAvatar();
  EXPECT_EQ(Finish(), 0);
  EXPECT_FALSE(PetTabShown()) << "the avatar's tab comes forward in the open panel";
  modes->OnClickDecoratePet();
  EXPECT_EQ(Finish(), 0);
  EXPECT_TRUE(PetTabShown());
  EXPECT_EQ(modes->DecorateMode(), Modes::DecoratePet);
}

TEST_F(LobbyDecorateModesTest, ControlsStayLockedWhileATransitionRunsAndAFailedOneStillReleasesThem) {
  ASSERT_NE(modes, nullptr);
  modes->OnClickDecoratePet();
  // Into the hand-over: the panel is open and its close buttons and switch wait for the pet.
  ASSERT_TRUE(engine.FramesUntil([this] { return PetAt(background->DecoratePetPreviewAnchor()); }));
  EXPECT_TRUE(Locked());
  EXPECT_TRUE(modes->IsMoveToDecorateAnimating());
  // The preview pet is rebuilt meanwhile: the old one is gone when the transition needs it again.
  Engine::LogCapture log;
  Engine::Destroy(pet->gameObject());
  ASSERT_TRUE(engine.FramesUntil([this] { return modes->RunningTransition().IsCompleted(); }));
  EXPECT_TRUE(log.Contains(Engine::LogType::Error, "decorate transition failed"));
  EXPECT_FALSE(modes->IsMoveToDecorateAnimating());
  EXPECT_FALSE(Locked());
  EXPECT_TRUE(decorate->petDecorateEditUI->CloseButton()->interactable());
  EXPECT_EQ(modes->DecorateMode(), Modes::DecoratePet);
  // Still usable: closing goes back to the lobby, with no pet left to show.
  decorate->petDecorateEditUI->CloseButton()->onClick.Invoke();
  EXPECT_EQ(Finish(), 0);
  EXPECT_EQ(modes->DecorateMode(), Modes::Normal);
  EXPECT_NEAR(AvatarHalfX(), 0, 1e-3f);
}

TEST_F(LobbyDecorateModesTest, AUserWithoutAPetStillDecoratesAndComesBack) {
  ASSERT_NE(modes, nullptr);
  Engine::DestroyImmediate(pet->gameObject());
  Engine::LogCapture log;
  const std::function<void()> steps[] = {[this] { modes->OnClickDecorateAvatar(); },
                                         [this] { modes->OnClickDecoratePet(); },
                                         [this] { modes->OnDecoratePanelUIClose(); }};
  for (const auto& step : steps) {
    step();
    Finish();
    EXPECT_FALSE(modes->IsMoveToDecorateAnimating());
  }
  EXPECT_EQ(modes->DecorateMode(), Modes::Normal);
  EXPECT_NEAR(AvatarHalfX(), 0, 1e-3f);
  EXPECT_TRUE(decorate->gameObject()->activeSelf()) << "the decorate panel opened on the way";
  EXPECT_FALSE(log.Contains(Engine::LogType::Error, "decorate transition"));
}

TEST_F(LobbyDecorateModesTest, AOneFingerTapOnThePetStartsItsModeAndTwoFingersDoNot) {
  ASSERT_NE(modes, nullptr);
  Engine::GameObject* eye = Engine::GameObject::Create("MainCamera");
  eye->SetTag("MainCamera");
  eye->transform()->SetPosition({0, 1, -10});
  auto* camera = eye->AddComponent<Engine::Camera>();
  Engine::GameObject* dog = Engine::GameObject::Create("Dog");
  dog->transform()->SetPosition({3, 0, 0});
  dog->AddComponent<Engine::BoxCollider>()->SetSize({2, 2, 2});
  dog->AddComponent<Pet>();
  engine.Frames(2);
  const Engine::Vector3 onDog = camera->WorldToScreenPoint({3, 0.5f, 0});
  const Engine::Vector3 beside = camera->WorldToScreenPoint({-6, 4, 0});
  Engine::PointerEventData tap;
  struct Case {
    const char* name;
    Engine::Vector3 at;
    int fingers;
    Modes mode;
  };
  const Case cases[] = {{"beside the figures", beside, 1, Modes::Normal},
                        {"two fingers on the pet", onDog, 2, Modes::Normal},
                        {"one finger on the pet", onDog, 1, Modes::DecoratePet}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int finger = 0; finger < c.fingers; ++finger)
      Engine::InputDriver::BeginTouch(finger, {c.at.x + 40.0f * static_cast<float>(finger), c.at.y});
    engine.Frames(1);
    tap.position = {c.at.x, c.at.y};
    background->OnPointerClick(tap);
    EXPECT_EQ(modes->DecorateMode(), c.mode);
    for (int finger = 0; finger < c.fingers; ++finger) Engine::InputDriver::EndTouch(finger);
    engine.Frames(1);
  }
  Finish();
}

}  // namespace
}  // namespace Plimora
