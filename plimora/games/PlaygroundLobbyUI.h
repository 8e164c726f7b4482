// PlaygroundLobbyUI: the playground screen of the campus park: a button per realtime minigame that
// ends the park session and opens that game's room lobby inside the screen, for the park. When the
// room lobby closes, the buttons come back once the park session and voice chat are up again, with
// a waiting indicator meanwhile. Owned by its GameObject, made from its template; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace Plimora {

class PlaygroundLobbyUI : public Engine::Behaviour {
 public:
  static constexpr const char* kBlueprintPath = "Blueprints/Minigame/UI/PlaygroundLobbyUI";
  // The buttons come back after this long even when the park is not back, so the screen stays usable.
  static constexpr float kReturnWaitSeconds = 30.0f;

  // Set on the template.
  Engine::Ref<Engine::GameObject> _root;
  Engine::Ref<Engine::Transform> _lobbyRoot;
  Engine::Ref<Engine::GameObject> _loadingObject;

  PlaygroundLobbyUI() = default;
  PlaygroundLobbyUI(const PlaygroundLobbyUI& other) = default;

  void OnShowBumpyraceLobbyUI();
  void OnShowTugOfWarLobbyUI();
  void ActivateButtons();
  void DeactivateButtons();
  // The close button.
  void OnDestroyThisObject();

 private:
  Engine::Routine OpenRoomLobby(const char* blueprintPath);
  Engine::Routine ShowButtonsWhenParkIsBack();

  Engine::Coroutine _buttonsRoutine;
};

}  // namespace Plimora
