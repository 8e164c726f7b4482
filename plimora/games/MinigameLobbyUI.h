// MinigameLobbyUI: the room lobby of a minigame: it joins the game's custom lobby of the entry scene
// and shows its three rooms as cells, a listed room in the slot of its "roomIndex" and an empty one
// elsewhere; a cell joins its room, or makes it, after keeping where the user goes back to
// ("ReturnToTown"). Closing it goes back to the session the user came from. The race and the tug of
// war supply their cells. Owned by its GameObject, made by an entrance or the playground lobby; main
// thread only.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/realtime/SessionInfo.h"
#include "engine/ui/Button.h"

namespace Plimora {

class PlaygroundLobbyUI;
class SpawnSetting;

class MinigameLobbyUI : public Engine::Behaviour {
 public:
  static constexpr std::int32_t MAX_ROOM_COUNT = 3;
  static constexpr const char* kReturnToTown = "ReturnToTown";
  static constexpr const char* kTownEntry = "MiboTown";
  static constexpr const char* kParkEntry = "NQ_R&D_Outside";
  static constexpr const char* kParkSession = "PARK_OUTSIDE";

  // Set on the template.
  Engine::Ref<Engine::Transform> _roomsRoot;
  Engine::Ref<Engine::Button> _exitButton;

  MinigameLobbyUI() = default;
  MinigameLobbyUI(const MinigameLobbyUI& other) = default;

  // owner and spawnSetting may be null. Joins the lobby without waiting for it.
  void Init(PlaygroundLobbyUI* owner, std::string enterSceneName, SpawnSetting* spawnSetting);
  // Null when the lobby could not be joined: no cell at all, only the exit.
  void OnSessionListUpdated(const std::vector<Engine::SessionInfo>* sessions);
  void ClearRoomCells();
  // The exit button.
  void OnDestroyThisObject();

  const std::string& EnterSceneName() const { return _enterSceneName; }
  Engine::GameObject* RoomCellObject(std::int32_t slot) const;

  void Awake() override { ClearRoomCells(); }

 protected:
  virtual std::string LobbyName() const = 0;
  virtual Engine::GameObject* CreateListedCell(const Engine::SessionInfo& session) = 0;
  virtual Engine::GameObject* CreateEmptyCell(std::int32_t slot) = 0;
  virtual void OnLobbyClosed() {}

  // A cell from its template under the rooms root, at unit scale.
  Engine::GameObject* CreateCell(const char* blueprintPath);
  void StoreReturnPose() const;

 private:
  Engine::Task<> EnterLobby();

  Engine::Ref<PlaygroundLobbyUI> _owner;
  std::string _enterSceneName;
  Engine::Ref<SpawnSetting> _spawnSetting;
  std::array<Engine::Ref<Engine::GameObject>, MAX_ROOM_COUNT> _roomSlots;
  Engine::Vector3 _returnPosition;
  Engine::Quaternion _returnRotation = Engine::Quaternion::identity();
};

}  // namespace Plimora
