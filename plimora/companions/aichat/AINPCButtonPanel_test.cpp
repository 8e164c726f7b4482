#include "plimora/companions/aichat/AINPCButtonPanel.h"

#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/platform/OrientationDriver.h"
#include "plimora/companions/PetRegistration.h"
#include "plimora/companions/aichat/AINPCTesting.h"

namespace Plimora {
namespace {

using State = AINPCPetPanelState;

class AINPCButtonPanelTest : public Testing::AINPCTest {
 protected:
  // The shipped panel on the scene's canvas, its status check started as the scene starts it.
  void Place() {
    Engine::GameObject* canvasObject = Engine::GameObject::Find("SceneCanvas");
    ASSERT_NE(canvasObject, nullptr);
    entry = Engine::Instantiate(Engine::Blueprints::Get(AINPCButtonPanel::kBlueprint), canvasObject->transform(), false)
                ->GetComponent<AINPCButtonPanel>();
    entry->gameObject()->SetActive(true);
  }
  void ServeStatus(int code) {
    backend.Script("Common/GetServerStatus",
                   Dev::Reply::Envelope(200, "ok", {{"serverSeqNo", 1}, {"serverName", "AINPCTalk"},
                                                    {"serverStatusCode", code}, {"serverStatusCodeName", "x"}}));
  }
  bool Shown() {
    return TickUntil([&] { return entry && entry->transform()->localPosition().y == 0 && PetManager::Instance()->previewPet; });
  }
  AINPCCanvas* OpenedCanvas() {
    auto canvases = Engine::FindObjectsOfType<AINPCCanvas>();
    return canvases.empty() ? nullptr : canvases.front();
  }

  AvatarAndPetDecorateEditUIPanel* decorate() const { return PetDecorateTest::panel; }

  Engine::Ref<AINPCButtonPanel> entry;
};

TEST_F(AINPCButtonPanelTest, OnlyANormalServiceBringsThePanelInWithTheFriendlyPetOnTheUILayer) {
  ServeStatus(9012);
  Place();
  ASSERT_TRUE(TickUntil([&] { return !entry; })) << "inspection removes the entry";

  ServeStatus(9011);
  Place();
  engine.Frames(1);
  EXPECT_EQ(entry->transform()->localPosition().y, AINPCButtonPanel::HideY) << "hidden until the answer";
  ASSERT_TRUE(Shown());
  EXPECT_EQ(backend.LastRequest("Common/GetServerStatus")->Field("serverSeqNo"), "1");
  Pet* pet = PetManager::Instance()->previewPet.get();
  EXPECT_TRUE(pet->IsPreviewPet());
  EXPECT_EQ(pet->LastAnimatorState(), "friendly");
  for (Engine::Transform* part : pet->gameObject()->GetComponentsInChildren<Engine::Transform>(true))
    EXPECT_EQ(part->gameObject()->layer(), AINPCButtonPanel::UILayerIndex) << part->gameObject()->name();
  EXPECT_EQ(pet->transform()->parent(), entry->previewSpawnTrans.get());
}

TEST_F(AINPCButtonPanelTest, ARegisteredUsersPressOpensTheCategoriesAndClosingTurnsToLandscapeFirst) {
  ServeStatus(9011);
  Place();
  ASSERT_TRUE(Shown());
  std::vector<bool> pressed;
  entry->OnClickStartButtonEvent.Add([&](bool on) { pressed.push_back(on); });
  entry->talkStartButton->onClick.Invoke();
  EXPECT_EQ(pressed, std::vector<bool>{true});
  Engine::Ref<AINPCCanvas> canvas(OpenedCanvas());
  ASSERT_TRUE(canvas);
  ASSERT_TRUE(ReachStep(canvas->petPanel.get(), State::Category));
  EXPECT_EQ(ShownSteps(canvas->petPanel.get()), std::vector<std::string>{"CategoryPanel"});

  // Closing from the portrait chat: the canvas stays until the screen has turned back to landscape.
  canvas->petPanel->SetState(State::Chat).Forget();
  ASSERT_TRUE(ReachStep(canvas->petPanel.get(), State::Chat));
  Engine::OrientationDriver::Hold(Engine::DeviceOrientation::Portrait);
  ASSERT_TRUE(TickUntil([] { return Engine::Screen::height() > Engine::Screen::width(); }));
  Engine::OrientationDriver::SetTurnFrames(5);
  canvas->OnClickCloseButton().Forget();
  int openWhilePortrait = 0;
  ASSERT_TRUE(TickUntil([&] {
    if (canvas && Engine::Screen::height() > Engine::Screen::width()) ++openWhilePortrait;
    return !canvas;
  }));
  EXPECT_GT(openWhilePortrait, 0);
  EXPECT_GT(Engine::Screen::width(), Engine::Screen::height());
}

TEST_F(AINPCButtonPanelTest, AUserWithoutAPetRegistersFirstAndTheWizardLeavesOnceTheChatShows) {
  ServeStatus(9011);
  Place();
  ASSERT_TRUE(Shown());
  Await(PetManager::Instance()->SetPetData({}));
  ASSERT_FALSE(PetManager::Instance()->IsRegistered());
  // The decorating panel closes through its pet tab's close button: note what showed then.
  std::vector<bool> chatShownAtClose;
  auto wizardUp = [&] { return decorate()->petRegistration->gameObject()->activeInHierarchy(); };

  // Left without a pet: the decorating panel closes and no chat opens.
  entry->talkStartButton->onClick.Invoke();
  ASSERT_TRUE(TickUntil(wizardUp));
  decorate()->GetPetDecorateEditUI()->CloseButton()->onClick.AddListener([&] {
    AINPCCanvas* canvas = OpenedCanvas();
    chatShownAtClose.push_back(canvas && canvas->IsAnyPanelActive());
  });
  decorate()->petRegistration->Finish(false);
  ASSERT_TRUE(TickUntil([&] { return chatShownAtClose.size() == 1; }));
  EXPECT_EQ(OpenedCanvas(), nullptr);

  entry->talkStartButton->onClick.Invoke();
  ASSERT_TRUE(TickUntil(wizardUp));
  EXPECT_EQ(OpenedCanvas(), nullptr) << "no chat before the registration";
  decorate()->petRegistration->Finish(true);
  ASSERT_TRUE(TickUntil([&] { return chatShownAtClose.size() == 2; }));
  EXPECT_EQ(chatShownAtClose, (std::vector<bool>{false, true})) << "the wizard goes once the chat shows";
  ASSERT_NE(OpenedCanvas(), nullptr);
  EXPECT_EQ(OpenedCanvas()->petPanel->panelState, State::Category);
}

}  // namespace
}  // namespace Plimora
