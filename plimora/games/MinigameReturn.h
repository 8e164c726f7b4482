// MinigameReturn: the way back from a minigame, which every client takes by itself: to the campus
// park's shared session at its playground, or to the town the user came from at the pose the room
// lobby kept ("ReturnToTown"). Main thread only.
#pragma once

namespace Plimora {

struct MinigameReturn {
  // The campus music comes back this long after the return to the park.
  static constexpr float kParkMusicDelay = 2.5f;
  // By the session manager's minigame entry scene.
  static void ToEntryScene();
  static void ToPark();
  static void ToTown();
};

}  // namespace Plimora
