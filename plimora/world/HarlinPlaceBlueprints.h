// HarlinPlaceBlueprints: the templates of the county edition's places ("Blueprints/Places/…"): the
// shuttle stop whose button opens the shuttle popup (in the town and in the county towns), the
// promotion board whose "Watch" button opens its popup (the node's "popup" field is its index), and
// the education town's large screen with its video player. Geometry is the engine's cube. Register
// once at start; main thread.
#pragma once

namespace Engine {
class GameObject;
struct PlaceNode;
}  // namespace Engine

namespace Plimora {

class HarlinPlaceBlueprints {
 public:
  static constexpr const char* kShuttle = "Blueprints/Places/Shuttle";
  static constexpr const char* kPromotionBoard = "Blueprints/Places/Harlin/PromotionBoard";
  static constexpr const char* kTownScreen = "Blueprints/Places/Harlin/TownScreen";
  // The child of the town screen that carries the video player.
  static constexpr const char* kScreenName = "Screen";

  static void Register();
  // Sets a promotion board's popup index from the node's "popup" field (0 without one).
  static void ApplyFields(Engine::GameObject& made, const Engine::PlaceNode& node);
};

}  // namespace Plimora
