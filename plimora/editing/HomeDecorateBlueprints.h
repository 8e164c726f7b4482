// HomeDecorateBlueprints: the templates of the decorate panels built in code: the built-in item cell
// "_Local/Blueprints/UI/DecorateItemCellUI", the home's root decorate panel with its panel, tabs,
// pages, guides, joystick and props controller, and the home shop category
// "DataAssets/ShopCategory/Trend" that the shipped bundle names. Register once at start. Main thread only.
#pragma once

namespace Engine {
class GameObject;
}

namespace Plimora {

class HomeDecorateBlueprints {
 public:
  static constexpr const char* kHomeDecorateEditUI = "Blueprints/UI/HomeDecorateEditUI";
  static constexpr const char* kTrendCategoryCode = "2502";
  static constexpr int kItemsPerPage = 12;

  static void Register();
  static void BuildDecorateItemCell(Engine::GameObject& root);
  // The root panel holding the home decorate panel and the home props controller, all hidden.
  static void BuildHomeDecorateEditUI(Engine::GameObject& root);
};

}  // namespace Plimora
