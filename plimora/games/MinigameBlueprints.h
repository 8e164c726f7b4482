// MinigameBlueprints: the templates of the realtime minigames' screens: the race and tug-of-war room
// lobbies with their room cells, the playground screen, the race root with its screen, the rank
// entries, the race player and the top-ranking popup. Register once at start; main thread only.
#pragma once

namespace Engine {
class GameObject;
}

namespace Plimora {

struct MinigameBlueprints {
  static void Register();
  static void BuildBumpyraceLobbyUI(Engine::GameObject& root);
  static void BuildTugOfWarLobbyUI(Engine::GameObject& root);
  static void BuildBumpyraceRoomCell(Engine::GameObject& root);
  static void BuildTugOfWarRoomCell(Engine::GameObject& root);
  static void BuildPlaygroundLobbyUI(Engine::GameObject& root);
  // The race root with its screen, as the race scene holds them (MinigameRaceBlueprints.cpp).
  static void BuildBumpyraceGame(Engine::GameObject& root);
  static void BuildBumpyraceRankUI(Engine::GameObject& root);
  static void BuildSessionMinigamePlayerController(Engine::GameObject& root);
  static void RegisterRace();
  // The tug-of-war root with its screen and mission, and the player (MinigameTugBlueprints.cpp).
  static void BuildTugOfWarGame(Engine::GameObject& root);
  static void RegisterTugOfWar();
};

}  // namespace Plimora
