// StudioBlueprints: what the studio's places are made from, registered under the paths the bundles and
// the places name them by: the go-out pair of the networked places, the Tandem controller (a networked
// template every client registers alike), the Tandem cast with its intro scrolls. The shipped client
// calls Register once at start (again after an engine reset in tests). Main thread only.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "plimora/avatar/TandemCostumeSetCollection.h"

namespace Plimora {

class StudioBlueprints {
 public:
  static constexpr const char* kScrollFolder = "Blueprints/Tandem/Scroll_";

  static void Register();
  // The studio lobby's panel with the two room lists (a managed panel the UI manager lists).
  static void BuildOLULobbyUI(Engine::GameObject& root);
  // The drama house's media panel: its shorts screen and photo zone, both hidden.
  static void BuildStudioMiboMIRTTivraUI(Engine::GameObject& root);
  // The frame over a Tandem character's intro scroll.
  static void BuildScrollUI(Engine::GameObject& root);
  static void BuildTivraRoomCell(Engine::GameObject& root);
  static void BuildTandemRoomCell(Engine::GameObject& root);
  // The cast as it ships: three characters on each team.
  static std::shared_ptr<TandemCostumeSetCollection> MakeTandemCast();
};

}  // namespace Plimora
