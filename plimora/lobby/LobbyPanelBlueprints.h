// LobbyPanelBlueprints: the templates of the lobby after sign-in: the lobby panel (LobbyUI::BuildInto,
// which the lobby scene builds onto its panel canvas), the background canvas with the avatar stage,
// the pet anchors and the decorate modes, and the built-in attendance card
// "_Local/Blueprints/UI/AttendanceCheck". Main thread only.
//
//   LobbyBackground* background = LobbyPanelBlueprints::MakeLobbyBackground(sceneRoot);
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Plimora {

class LobbyBackground;

class LobbyPanelBlueprints {
 public:
  static constexpr const char* kLobbyBackground = "_Local/Blueprints/UI/LobbyBackground";

  static void Register();
  // A canvas of its own behind the panels: the two halves, the stage, the anchors, the drag rotator
  // and the decorate modes on the root.
  static void BuildLobbyBackground(Engine::GameObject& root);
  static void BuildAttendanceCheck(Engine::GameObject& root);
  // A copy of the background template under parent (none: the scene root).
  static LobbyBackground* MakeLobbyBackground(Engine::Transform* parent = nullptr);
};

}  // namespace Plimora
