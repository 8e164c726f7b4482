/*
 * Runs the shipped panel blueprint against a scripted backend and checks its whole life, from the
 * status answer to the opened and closed chat. Each test scripts the status reply first, then
 * places the panel, whose start sends the request. The work spans many frames, so the tests tick
 * the engine until a condition holds instead of counting frames. Engine Refs held by the tests
 * turn false when their object is destroyed, which is how removal is observed.
 */
#include "plimora/companions/aichat/AINPCButtonPanel.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/DrawingTest.h"
#include "plimora/companions/aichat/AINPCPetView.h"
#include "engine/platform/OrientationDriver.h"
#include "plimora/companions/PetRegistration.h"
#include "plimora/companions/aichat/AINPCTesting.h"

namespace Plimora {
namespace {

using State = AINPCPetPanelState;

// Keeps the placed blueprint in slot and the panel component found inside it in entry. Placing
// again overwrites both, so a test can follow only its latest panel.
class AINPCButtonPanelTest : public Testing::AINPCTest {
 protected:
  // The shipped panel on the scene's canvas, its status check started as the scene starts it.
  void Place() {
    Engine::GameObject* canvasObject = Engine::GameObject::Find("SceneCanvas");
    ASSERT_NE(canvasObject, nullptr);
    slot = Engine::Instantiate(Engine::Blueprints::Get(AINPCButtonPanel::kBlueprint), canvasObject->transform(), false);
    slot->SetActive(true);
    entry = slot->GetComponentInChildren<AINPCButtonPanel>(true);
    ASSERT_TRUE(entry);
  }
  // Must run before Place, because the panel asks for its status as it starts. In these tests 9011
  // lets the panel in and 9012 has it removed.
  void ServeStatus(int code) {
    backend.Script("Common/GetServerStatus",
                   Dev::Reply::Envelope(200, "ok", {{"serverSeqNo", 1}, {"serverName", "AINPCTalk"},
                                                    {"serverStatusCode", code}, {"serverStatusCodeName", "x"}}));
  }
  // Waits for both the resting height and the pet, since the height alone does not prove that a
  // pet was made. The entry is tested first because a refused panel is destroyed.
  bool Shown() {
    return TickUntil([&] { return entry && entry->transform()->localPosition().y == 0 && PetManager::Instance()->previewPet; });
  }
  AINPCCanvas* OpenedCanvas() {
    auto canvases = Engine::FindObjectsOfType<AINPCCanvas>();
    return canvases.empty() ? nullptr : canvases.front();
  }

  AvatarAndPetDecorateEditUIPanel* decorate() const { return PetDecorateTest::panel; }

  // The panel's rectangle on the 1920 x 1080 screen: left, bottom, right, top.
  std::array<float, 4> OnScreen() const {
    // World corners run clockwise from the bottom left, so index 0 gives left and bottom and index
    // 2 gives right and top.
    std::array<Engine::Vector3, 4> corners;
    Engine::RectTransform::Of(entry->transform())->GetWorldCorners(corners);
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
  }

  Engine::Ref<Engine::GameObject> slot;
  Engine::Ref<AINPCButtonPanel> entry;
};

TEST_F(AINPCButtonPanelTest, OnlyANormalServiceBringsThePanelInWithTheFriendlyPetOnTheUILayer) {
  ServeStatus(9012);
  Place();
  ASSERT_TRUE(TickUntil([&] { return !entry; })) << "inspection removes the entry";

  ServeStatus(9011);
  Place();
  // One frame lets Start hide the panel before its position is read.
  engine.Frames(1);
  EXPECT_EQ(entry->transform()->localPosition().y, AINPCButtonPanel::HideY) << "hidden until the answer";
  ASSERT_TRUE(Shown());
  EXPECT_EQ(backend.LastRequest("Common/GetServerStatus")->Field("serverSeqNo"), "1");
  Pet* pet = PetManager::Instance()->previewPet.get();
  EXPECT_TRUE(pet->IsPreviewPet());
  EXPECT_EQ(pet->LastAnimatorState(), "friendly");
  // Inactive parts are included, so a hidden piece left on another layer also fails the test.
  for (Engine::Transform* part : pet->gameObject()->GetComponentsInChildren<Engine::Transform>(true))
    EXPECT_EQ(part->gameObject()->layer(), AINPCButtonPanel::UILayerIndex) << part->gameObject()->name();
  EXPECT_EQ(pet->transform()->parent(), entry->previewSpawnTrans.get());
}

TEST_F(AINPCButtonPanelTest, ThePanelRisesFromBelowTheBottomEdgeOverASecondToRestOnItShowingThePetItFilms) {
  ServeStatus(9011);
  Place();
  engine.Frames(1);
  // The top edge at or below zero means that no part of the panel reaches the screen.
  EXPECT_LE(OnScreen()[3], 0) << "hidden wholly below the screen";
  // The rise, frame by frame from leaving the hidden spot to resting.
  double rising = 0;
  ASSERT_TRUE(TickUntil([&] {
    const float y = entry->transform()->localPosition().y;
    // Counts only frames strictly between the two ends, so the wait for the answer adds nothing.
    // The frame that lands on zero is not counted either, which the tolerance of 0.05 seconds
    // absorbs.
    if (y > AINPCButtonPanel::HideY && y < 0) rising += Engine::Time::deltaTime();
    return y == 0;
  }));
  EXPECT_NEAR(rising, 1.0, 0.05) << "a rise of one second";
  const auto [left, bottom, right, top] = OnScreen();
  EXPECT_GE(bottom, 0);
  EXPECT_LT(top, 1080 / 3.0f) << "low on the screen, clear of its middle and of an indoor's title";
  EXPECT_FLOAT_EQ((left + right) / 2, 960) << "centred";
  EXPECT_LT(right - left, 400);

  AINPCPetView* view = entry->GetComponentInChildren<AINPCPetView>();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(TickUntil([&] { return PetManager::Instance()->previewPet; }));
  engine.Frames(1);
  Engine::Camera* camera = view->ViewCamera();
  ASSERT_TRUE(camera->isActiveAndEnabled());
  // Comparing the texture objects proves the link between image and camera without drawing
  // anything.
  EXPECT_EQ(view->image->texture(), camera->targetTexture()) << "the panel shows what its camera films";
  // The mask has the single bit 14 set, so the camera sees the pet's layer and nothing else.
  EXPECT_EQ(camera->cullingMask(), 1 << AINPCButtonPanel::UILayerIndex);
  const Engine::Vector3 pet = PetManager::Instance()->previewPet->transform()->position();
  // The stage lies at -3000, so -1000 leaves room for the pet's own offset and still rules out a
  // pet left on the canvas.
  EXPECT_LT(pet.y, -1000) << "the pet stands out of every place's sight";
  // The checks below read rendered pixels and therefore need graphics; those above do not.
  PLIMORA_REQUIRE_GRAPHICS();
  engine.Frames(1);
  const Engine::Texture2D shot = Engine::ReadBack(*camera->targetTexture());
  const Engine::Color32 backdrop(camera->backgroundColor());
  // A pixel near the corner must show the plain backdrop. This makes the search below meaningful,
  // as any differing pixel on the middle column must then come from something filmed.
  EXPECT_EQ(Engine::Color32(shot.GetPixel(2, 2)), backdrop);
  bool filmed = false;  // somewhere on the middle column
  for (int y = 0; y < shot.height() && !filmed; ++y) filmed = Engine::Color32(shot.GetPixel(shot.width() / 2, y)) != backdrop;
  EXPECT_TRUE(filmed) << "the pet is in the picture";
}

TEST_F(AINPCButtonPanelTest, ARegisteredUsersPressOpensTheCategoriesAndClosingTurnsToLandscapeFirst) {
  ServeStatus(9011);
  Place();
  ASSERT_TRUE(Shown());
  std::vector<bool> pressed;
  entry->OnClickStartButtonEvent.Add([&](bool on) { pressed.push_back(on); });
  entry->talkStartButton->onClick.Invoke();
  EXPECT_EQ(pressed, std::vector<bool>{true});
  // Held as a Ref because the second half of the test waits for this canvas to be destroyed.
  Engine::Ref<AINPCCanvas> canvas(OpenedCanvas());
  ASSERT_TRUE(canvas);
  ASSERT_TRUE(ReachStep(canvas->petPanel.get(), State::Category));
  EXPECT_EQ(ShownSteps(canvas->petPanel.get()), std::vector<std::string>{"CategoryPanel"});

  // Closing from the portrait chat: the canvas stays until the screen has turned back to landscape.
  canvas->petPanel->SetState(State::Chat).Forget();
  ASSERT_TRUE(ReachStep(canvas->petPanel.get(), State::Chat));
  Engine::OrientationDriver::Hold(Engine::DeviceOrientation::Portrait);
  ASSERT_TRUE(TickUntil([] { return Engine::Screen::height() > Engine::Screen::width(); }));
  // Spreads the turn over several frames, so there is time to see the canvas still open while the
  // screen is portrait.
  Engine::OrientationDriver::SetTurnFrames(5);
  canvas->OnClickCloseButton().Forget();
  // Must end above zero: a canvas destroyed before the turn would never be counted, although the
  // final landscape check would still pass.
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
  // Empty pet data makes the user unregistered after the panel is up, so the next press takes the
  // registration path.
  Await(PetManager::Instance()->SetPetData({}));
  ASSERT_FALSE(PetManager::Instance()->IsRegistered());
  // The decorating panel closes through its pet tab's close button: note what showed then.
  std::vector<bool> chatShownAtClose;
  auto wizardUp = [&] { return decorate()->petRegistration->gameObject()->activeInHierarchy(); };

  // Left without a pet: the decorating panel closes and no chat opens.
  entry->talkStartButton->onClick.Invoke();
  ASSERT_TRUE(TickUntil(wizardUp));
  // Records at the moment of closing whether a chat was showing, as looking afterwards could not
  // tell which came first. The listener stays for both rounds, so the list grows to one entry and
  // then two.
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
  // The second round succeeds, so the close must wait for a visible step and add true after the
  // first round's false.
  decorate()->petRegistration->Finish(true);
  ASSERT_TRUE(TickUntil([&] { return chatShownAtClose.size() == 2; }));
  EXPECT_EQ(chatShownAtClose, (std::vector<bool>{false, true})) << "the wizard goes once the chat shows";
  ASSERT_NE(OpenedCanvas(), nullptr);
  EXPECT_EQ(OpenedCanvas()->petPanel->panelState, State::Category);
}

}  // namespace
}  // namespace Plimora
