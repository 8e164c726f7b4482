// MiboTownScene: the builder of the town scene "MiboTown": the town root with its gate manager, the
// town's overlay canvas with its button row and the town editor's panel, the editor itself, and
// everything the layout "Layouts/MiboTown" of the default bundle places (ground, roads and buildings
// as the editor's default objects, stores, NPCs, seats, signs, zone gates, spawn points, scene-change
// areas, the user's house, the like object with its controls, weather). Register once at start. Main
// thread only.
#pragma once

#include <optional>

#include "engine/assets/PlaceLayout.h"
#include "engine/core/Scene.h"

namespace Plimora {

class MiboTownEditor;

class MiboTownScene {
 public:
  static constexpr const char* kSceneName = "MiboTown";
  static constexpr const char* kLayout = "Layouts/MiboTown";
  static constexpr const char* kCanvasName = "MiboTownCanvas";
  static constexpr const char* kMyHouseName = "MyHouse";

  static void Register();
  static void BuildScene(Engine::Scene scene);
  // The layout as the bundle ships it, or none (logged) when it is missing or does not parse.
  static std::optional<Engine::PlaceLayout> LoadLayout(const char* path);
  // A town's editor with its decorate panel on its own canvas; the editor's object is left inactive,
  // to wake once the town's layout has given it its default objects.
  static MiboTownEditor* BuildEditor();
};

}  // namespace Plimora
