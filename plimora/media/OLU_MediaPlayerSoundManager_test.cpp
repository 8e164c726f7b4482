/*
 * Drives the manager against a lobby screen and reads the result back from that screen's video
 * player, once with sound on and once with the setting at 0.
 */
#include "plimora/media/OLU_MediaPlayerSoundManager.h"

#include <gtest/gtest.h>

#include "engine/store/PlayerPrefs.h"
#include "plimora/core/SoundManager.h"
#include "plimora/media/MediaScreen.h"
#include "plimora/media/MediaTesting.h"

namespace Plimora {
namespace {

class OLU_MediaPlayerSoundManagerTest : public Testing::MediaTest {};

TEST_F(OLU_MediaPlayerSoundManagerTest, UnmutingLeavesTheLobbyScreenMutedWhileTheSoundSettingIsOff) {
  MediaScreen* lobby = MediaScreenBlueprints::MakeMediaScreen(nullptr, SpaceState::StudioMiboMIRTLobby, 1);
  Engine::GameObject::Create("Lobby")->AddComponent<OLU_MediaPlayerSoundManager>()->mediaPlayer = lobby;
  auto muted = [&] { return lobby->videoPlayer()->GetDirectAudioMute(0); };
  struct Case {
    const char* name;
    bool soundOff;
    bool mutedAfterClosing;
  };
  // The first case ends with the screen unmuted, so the second does not inherit a muted screen
  // from it.
  const Case cases[] = {{"sound on", false, false}, {"sound setting at 0", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::PlayerPrefs::SetString(SoundManager::kSoundOffKey, c.soundOff ? "Y" : "N");
    SoundManager::Instance()->SetSettingVolMute(c.soundOff);
    ASSERT_NE(OLU_MediaPlayerSoundManager::Instance(), nullptr);
    // Muting first gives the next call something to undo; with the setting at 0 that unmute must
    // change nothing.
    OLU_MediaPlayerSoundManager::Instance()->MediaSoundMute(true);
    EXPECT_TRUE(muted());
    OLU_MediaPlayerSoundManager::Instance()->MediaSoundMute(false);
    EXPECT_EQ(muted(), c.mutedAfterClosing);
  }
}

}  // namespace
}  // namespace Plimora
