// ShopCategoryToggle: one category tab of a shop, made from "Blueprints/UI/ShopCategoryToggle" for
// each category of the shop's data; its toggle sits on the same object. Owned by its GameObject;
// main thread only.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "plimora/games/ShopCategoryItem.h"

namespace Plimora {

class ShopCategoryToggle : public Engine::Behaviour {
 public:
  static constexpr const char* kBlueprintPath = "Blueprints/UI/ShopCategoryToggle";

  // Set on the template: every image that shows the category's icon.
  std::vector<Engine::Ref<Engine::Image>> iconContainers;

  ShopCategoryToggle() = default;
  ShopCategoryToggle(const ShopCategoryToggle& other) = default;

  const ShopCategoryItem& Model() const { return model; }
  // Names the tab name + "_" + code and shows the icon.
  void Init(const ShopCategoryItem& item);

  static void BuildTemplate(Engine::GameObject& root);

 private:
  ShopCategoryItem model;
};

}  // namespace Plimora
