/*
 * Drives the panel through clicks and scene starts against the fixture's scripted templates, and
 * compares the shown state after each step. The first test follows the five button flags and the
 * tint through opening, scene changes, recording and edit mode. The second presses back twice and
 * checks what each press undoes, including the lobby's sound. Within each test the steps build on
 * one another, so their order matters.
 */
#include "plimora/media/TivraShortsUI.h"

#include <gtest/gtest.h>

#include "engine/math/ColorUtility.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIDriver.h"
#include "plimora/media/MediaScreen.h"
#include "plimora/media/OLU_MediaPlayerSoundManager.h"
#include "plimora/media/TivraShortsPanelTesting.h"

namespace Plimora {
namespace {

class TivraShortsUITest : public Testing::TivraShortsPanelTest {
 protected:
  // Compared as a whole, so a check also catches a button that should not have changed; the values
  // in the expectations follow this field order.
  struct Buttons {
    bool editShown, editOn, refreshShown, imageOn, videoOn;
    bool operator==(const Buttons&) const = default;
  };
  Buttons Now() const {
    return {panel->editButton->gameObject()->activeSelf(), panel->editButton->interactable(),
            panel->refreshButton->gameObject()->activeSelf(), panel->saveImageButton->interactable(),
            panel->saveVideoButton->interactable()};
  }
  std::string Tint() const {
    // The conversion gives no hash sign, while the panel's constants start with one.
    return "#" + Engine::ColorUtility::ToHtmlStringRGB(panel->GetComponent<Engine::Image>()->color());
  }
};

TEST_F(TivraShortsUITest, TheButtonsFollowTheModeTheSceneAndTheRecording) {
  EXPECT_EQ(Now(), (Buttons{true, false, false, false, false})) << "opened";
  EXPECT_EQ(Tint(), TivraShortsUI::kTint);
  // Template 1 is a picture scene and template 0 a video scene.
  ASSERT_NO_FATAL_FAILURE(Start(1));
  EXPECT_EQ(Now(), (Buttons{true, true, false, true, false})) << "a picture scene never saves video";
  ASSERT_NO_FATAL_FAILURE(Start(0));
  EXPECT_EQ(Now(), (Buttons{true, true, false, true, true})) << "a video scene";

  panel->ChangeRecordingObjectState(true);
  EXPECT_EQ(Now(), (Buttons{true, false, false, false, false})) << "recording";
  EXPECT_EQ(Tint(), TivraShortsUI::kRecordingTint);
  panel->ChangeRecordingObjectState(false);
  EXPECT_EQ(Now(), (Buttons{true, false, false, true, true})) << "edit waits for the next scene";
  EXPECT_EQ(Tint(), TivraShortsUI::kTint);

  // Starting a scene again switches edit back on, without which the click below would do nothing.
  ASSERT_NO_FATAL_FAILURE(Start(0));
  ASSERT_TRUE(Engine::UIDriver::Click(panel->editButton->gameObject()));
  EXPECT_FALSE(panel->editButton->gameObject()->activeSelf());
  EXPECT_TRUE(panel->refreshButton->gameObject()->activeSelf());
  EXPECT_TRUE(main->isEditMode);
  EXPECT_TRUE(main->titleObject->activeSelf());
  EXPECT_TRUE(Data().GetAvatarController()->HandleObject()->activeSelf());
}

TEST_F(TivraShortsUITest, BackLeavesEditModeFirstThenClosesAndUnmutesTheLobby) {
  MediaScreen* lobby = MediaScreenBlueprints::MakeMediaScreen(nullptr, SpaceState::StudioMiboMIRTLobby, 1);
  // The lobby has to exist before the booth is shown, so that there is a sound to mute.
  Engine::GameObject::Create("Lobby")->AddComponent<OLU_MediaPlayerSoundManager>()->mediaPlayer = lobby;
  booth->ShowTivraShortsUI();
  ASSERT_TRUE(lobby->videoPlayer()->GetDirectAudioMute(0)) << "the booth mutes the lobby";
  // The list is filled only after the opening has waited for its data, hence the ticking.
  ASSERT_TRUE(TickUntil([&] { return panel->selectSceneUI->itemList.size() == 2; }));
  Engine::Toggle* first = panel->selectSceneUI->itemList[0]->t.get();
  ASSERT_TRUE(Engine::UIDriver::Click(first->gameObject())) << "the scene list starts the scene";
  // Edit becoming available is the sign that the scene is running.
  ASSERT_TRUE(engine.FramesUntilInRealTime([&] { return panel->editButton->interactable(); }, kBudget));
  ASSERT_TRUE(first->isOn());
  ASSERT_TRUE(Engine::UIDriver::Click(panel->editButton->gameObject()));
  EXPECT_FALSE(panel->selectSceneUI->gameObject()->activeSelf());
  EXPECT_TRUE(panel->editSceneUI->gameObject()->activeSelf());

  ASSERT_TRUE(Engine::UIDriver::Click(panel->backButton->gameObject()));
  EXPECT_TRUE(panel->gameObject()->activeSelf());
  EXPECT_FALSE(main->isEditMode);
  EXPECT_EQ(Now(), (Buttons{true, false, false, false, false})) << "view mode without a scene";
  EXPECT_FALSE(first->isOn()) << "every scene toggle off";
  EXPECT_TRUE(panel->selectSceneUI->gameObject()->activeSelf());
  EXPECT_FALSE(panel->editSceneUI->gameObject()->activeSelf());
  EXPECT_FALSE(Data().GetAvatar()->activeSelf());
  EXPECT_FALSE(main->videoPlayer->enabled());
  // Back from edit mode returns early, before the line that unmutes the lobby.
  EXPECT_TRUE(lobby->videoPlayer()->GetDirectAudioMute(0));

  // isEditMode is false by now, so the same button takes the closing path.
  ASSERT_TRUE(Engine::UIDriver::Click(panel->backButton->gameObject()));
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  EXPECT_EQ(Data().GetAvatar(), nullptr) << "the avatar goes with the panel";
  EXPECT_FALSE(lobby->videoPlayer()->GetDirectAudioMute(0));

  // Opened again: the list that brought templates is not asked for again, and a new avatar is made.
  const std::size_t asked = Sent(kListPath);
  booth->ShowTivraShortsUI();
  ASSERT_TRUE(TickUntil([&] { return panel->gameObject()->activeSelf() && Data().GetAvatar(); }));
  EXPECT_EQ(Sent(kListPath), asked);
}

}  // namespace
}  // namespace Plimora
