/*
 * Taps the strip's buttons through the UI driver and checks both the strip and the mute state of
 * the screens behind it. Two screens are involved: the sound button works on the wall's player,
 * while the photo booth has to mute the lobby's, reached through the sound manager.
 */
#include "plimora/world/ScreenInteraction.h"

#include <gtest/gtest.h>

#include "engine/ui/UIDriver.h"
#include "plimora/media/MediaScreen.h"
#include "plimora/media/MediaScreenBlueprints.h"
#include "plimora/media/OLU_MediaPlayerSoundManager.h"
#include "plimora/media/StudioMiboMIRTTivraUI.h"
#include "plimora/world/StudioBlueprints.h"
#include "plimora/world/TalkTesting.h"
#include "plimora/world/TivraPhotoBoothInteraction.h"

namespace Plimora {
namespace {

class ScreenInteractionTest : public Testing::TalkTest {
 protected:
  void SetUp() override {
    TalkTest::SetUp();
    StudioBlueprints::Register();
    Engine::GameObject* object = Engine::GameObject::Create("LobbyScreen");
    // The wall itself stays asleep: only its mute is read here, not its exhibition.
    Engine::GameObject* wall = Engine::GameObject::Create("Wall");
    wall->SetActive(false);
    screen = wall->AddComponent<StudioMiboMIRTScreen>();
    screen->videoScreen = wall->AddComponent<Engine::MediaPlayer>();
    MediaScreenBlueprints::Register();
    lobby = MediaScreenBlueprints::MakeMediaScreen(nullptr, SpaceState::StudioMiboMIRTLobby, 1);
    // Links the lobby screen to the sound manager; this is the player whose mute the photo booth
    // test reads.
    object->AddComponent<OLU_MediaPlayerSoundManager>()->mediaPlayer = lobby;
    interaction = object->AddComponent<ScreenInteraction>();
    interaction->studioMiboMIRTScreen = screen;
  }
  StudioMiboMIRTScreen* screen = nullptr;
  MediaScreen* lobby = nullptr;
  ScreenInteraction* interaction = nullptr;
};

// Going from unmuted, the strip shows Sound_Off, and a tap mutes the screen and brings up
// Sound_On. The second row runs the same way back.
TEST_F(ScreenInteractionTest, TheButtonNamesWhatATapDoesAndLeavingHidesTheOneForTheNewState) {
  struct Case {
    const char* name;
    bool mutedAtStart;
    const char* first;
    const char* after;
  };
  const Case cases[] = {{"playing with sound", false, "Sound_Off", "Sound_On"},
                        {"muted", true, "Sound_On", "Sound_Off"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before the interaction starts, because the button is chosen from the mute state at that
    // moment.
    screen->videoScreen->SetAudioMuted(c.mutedAtStart);
    interaction->OnStartInteraction();
    engine.Frames(1);  // the strip lays its new button out
    ASSERT_TRUE(Shown(Strip()->Item(c.first)));
    EXPECT_FALSE(Shown(Strip()->Item(c.after)));
    ASSERT_TRUE(Engine::UIDriver::Click(Strip()->Item(c.first)->gameObject()));
    EXPECT_EQ(screen->CheckVideoMute(), !c.mutedAtStart);
    EXPECT_FALSE(Shown(Strip()->Item(c.first)));
    ASSERT_TRUE(Shown(Strip()->Item(c.after)));
    // Leaving reads the state anew, so it must take down the button put up by the tap and not the
    // one shown at the start.
    interaction->OnFinshInteraction();
    EXPECT_FALSE(Shown(Strip()->Item(c.after))) << "the button of the state the tap left";
  }
}

// One tap on Capture has two effects, checked separately: the shorts panel opens and the lobby's
// sound goes off.
TEST_F(ScreenInteractionTest, ThePhotoBoothOpensTheShortsAndMutesTheLobbyScreen) {
  auto* booth = Engine::GameObject::Create("PhotoBooth")->AddComponent<TivraPhotoBoothInteraction>();
  booth->OnStartInteraction();
  engine.Frames(1);
  ASSERT_TRUE(Shown(Strip()->Item("Capture")));
  ASSERT_TRUE(Engine::UIDriver::Click(Strip()->Item("Capture")->gameObject()));
  // The panel is looked up only after the tap, which is what brings it up.
  auto* tivra = UI::PlimoraUIManager::Instance().FindUI<StudioMiboMIRTTivraUI>();
  ASSERT_NE(tivra, nullptr);
  EXPECT_TRUE(tivra->gameObject()->activeSelf());
  EXPECT_TRUE(engine.FramesUntilInRealTime([&] { return tivra->IsShortsShown(); })) << "once the template list is asked for";
  EXPECT_TRUE(lobby->videoPlayer()->GetDirectAudioMute(0)) << "the lobby's screen is muted";
  booth->OnFinshInteraction();
  EXPECT_FALSE(Shown(Strip()->Item("Capture")));
}

}  // namespace
}  // namespace Plimora
