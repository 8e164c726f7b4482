// TownDecorateBlueprints: the templates of the town's decorate panels built in code: the town's root
// decorate panel with its panel, tabs, pages, open toggle, joystick and road-edit controller, the
// road guide "Blueprints/UI/RoadEditTooltipPanel", and the town shop category
// "DataAssets/ShopCategory/Town" that the shipped bundle names. Register once at start. Main thread only.
#pragma once

namespace Engine {
class GameObject;
}

namespace Plimora {

class TownDecorateBlueprints {
 public:
  static constexpr const char* kTownDecorateEditUI = "Blueprints/UI/TownDecorateEditUI";
  static constexpr const char* kRoadEditTooltipPanel = "Blueprints/UI/RoadEditTooltipPanel";
  static constexpr const char* kTownCategoryCode = "2503";
  static constexpr int kItemsPerPage = 12;
  static constexpr int kTooltipPages = 3;

  static void Register();
  // The root panel holding the town decorate panel and the road-edit controller, all hidden.
  static void BuildTownDecorateEditUI(Engine::GameObject& root);
  static void BuildRoadEditTooltipPanel(Engine::GameObject& root);
};

}  // namespace Plimora
