/*
 * Joins the lobby named by the subclass, rebuilds the room cells from a session list when one
 * arrives, and on exit sends the user back to the session they came from. Init stores the owner,
 * entry scene and spawn setting before it starts the join, because the list handler and the exit
 * read them. The subclass makes the cells; this code decides which slot each one takes and keeps
 * them in _roomSlots.
 */
#include "plimora/games/MinigameLobbyUI.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "plimora/core/Client.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/core/SceneChangeManager.h"
#include "plimora/core/Utility.h"
#include "plimora/editing/HomeKind.h"
#include "plimora/games/PlaygroundLobbyUI.h"
#include "plimora/session/SessionHelper.h"
#include "plimora/session/SessionManager.h"
#include "plimora/world/SpawnSetting.h"

namespace Plimora {

void MinigameLobbyUI::Init(PlaygroundLobbyUI* owner, std::string enterSceneName, SpawnSetting* spawnSetting) {
  _owner = owner;
  _enterSceneName = std::move(enterSceneName);
  _spawnSetting = spawnSetting;
  EnterLobby().Forget();
}

Engine::Task<> MinigameLobbyUI::EnterLobby() {
  // The list can arrive after the player has left and the lobby is destroyed. The Ref is then
  // empty and the list is dropped, where a captured this would dangle.
  Engine::Ref<MinigameLobbyUI> self(this);
  co_await SessionManager::Instance()->EnterMultiSessionLobby(
      [self](const std::vector<Engine::SessionInfo>* sessions) {
        if (self) self->OnSessionListUpdated(sessions);
      },
      LobbyName());
}

void MinigameLobbyUI::ClearRoomCells() {
  for (Engine::Ref<Engine::GameObject>& slot : _roomSlots) slot = nullptr;
}

Engine::GameObject* MinigameLobbyUI::RoomCellObject(std::int32_t slot) const {
  if (slot < 0 || slot >= MAX_ROOM_COUNT) return nullptr;
  return _roomSlots[static_cast<std::size_t>(slot)].get();
}

void MinigameLobbyUI::OnSessionListUpdated(const std::vector<Engine::SessionInfo>* sessions) {
  if (_roomsRoot) {
    // A copy, since destroying a child changes the root's own list during the loop.
    const std::vector<Engine::Transform*> old = _roomsRoot->children();
    for (Engine::Transform* child : old) Engine::DestroyImmediate(child->gameObject());
  }
  ClearRoomCells();
  // Kept by value, so a cell can still store the pose if the spawn setting is gone by then.
  const Engine::Transform* pose = _spawnSetting ? _spawnSetting->PlayerSettingTransform() : nullptr;
  _returnPosition = pose ? pose->position() : Engine::Vector3{};
  _returnRotation = pose ? pose->rotation() : Engine::Quaternion::identity();
  if (sessions) {
    // For "Bumpyrace_MiboTown" the prefix is "Bumpyrace_MiboTown_": "Bumpyrace_MiboTown_1" passes,
    // "TugOfWar_MiboTown_0" does not.
    const std::string prefix = LobbyName() + "_";
    for (const Engine::SessionInfo& session : *sessions) {
      if (!session.Name().starts_with(prefix)) continue;
      // A session without the property gets -1 and is turned away by the range check.
      const std::int32_t index = session.Property("roomIndex").value_or(-1);
      // A room another client made outside the three slots has nowhere to show.
      if (index < 0 || index >= MAX_ROOM_COUNT) {
        Engine::Debug::LogWarning("The room \"" + session.Name() + "\" has no slot in the lobby; not shown");
        continue;
      }
      Engine::Ref<Engine::GameObject>& slot = _roomSlots[static_cast<std::size_t>(index)];
      if (slot) Engine::DestroyImmediate(slot.get());  // of two with one index the later one shows
      slot = CreateListedCell(session);
    }
    for (std::int32_t index = 0; index < MAX_ROOM_COUNT; ++index) {
      Engine::Ref<Engine::GameObject>& slot = _roomSlots[static_cast<std::size_t>(index)];
      if (!slot) slot = CreateEmptyCell(index);
      // Cells are created in list order, then for the gaps. With rooms 2 and 1 listed in that
      // order the children start as 2, 1, 0 and end as 0, 1, 2.
      if (slot) slot->transform()->SetSiblingIndex(index);
    }
  } else {
    Engine::Debug::Trace("Failed to join lobby");
  }
  // Outside the branch above, so a failed join still leaves the user a way out.
  if (_exitButton) {
    _exitButton->gameObject()->SetActive(true);
    _exitButton->SetInteractable(true);
  }
}

Engine::GameObject* MinigameLobbyUI::CreateCell(const char* blueprintPath) {
  const Engine::GameObject* original = ResourceManager::Load<Engine::GameObject>(blueprintPath, ".blueprint");
  if (!original) {
    Engine::Debug::LogError(std::string("No room cell template ") + blueprintPath);
    return nullptr;
  }
  Engine::GameObject* cell = Engine::Instantiate(original, _roomsRoot.get());
  cell->transform()->SetLocalScale(Engine::Vector3::one());
  cell->SetActive(true);
  return cell;
}

void MinigameLobbyUI::StoreReturnPose() const {
  SceneChangeManager::Instance()->SetNamedSpawnSetting(kReturnToTown, _returnPosition, _returnRotation);
}

void MinigameLobbyUI::OnDestroyThisObject() {
  if (_owner) _owner->ActivateButtons();
  const std::string entry = _enterSceneName;
  // The object has to outlive this call, as OnLobbyClosed still runs on it.
  Engine::Destroy(gameObject());
  OnLobbyClosed();
  Client::ActivateJoystick();
  if (entry == kParkEntry) {
    // The runner still listens to the custom lobby: it leaves it before it starts the park's session.
    SessionManager::Instance()->ShutDown(
        [] {
          // Runs after the shutdown, when the lobby may be gone, so it captures nothing and uses
          // only static names.
          SessionManager::Instance()->ConnectToSession(Utility::GetSceneBuildIdByName(kParkEntry),
                                                       SessionManager::SessionMode::MultiSession, kParkSession, false,
                                                       HomeKind::Cnt, false, "");
        },
        false);
  } else {
    SessionHelper::ConnectToPrevSession(false, nullptr);
  }
}

}  // namespace Plimora
