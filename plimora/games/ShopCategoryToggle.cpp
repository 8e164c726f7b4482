/*
 * Fills a shop's category tab from its category data and builds the template the tabs are made
 * from. BuildTemplate collects both icon images in iconContainers, and Init later gives them the
 * same picture.
 */
#include "plimora/games/ShopCategoryToggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {

void ShopCategoryToggle::Init(const ShopCategoryItem& item) {
  model = item;
  gameObject()->SetName(item.name + "_" + item.code);
  for (const Engine::Ref<Engine::Image>& image : iconContainers)
    if (image) image->SetSprite(item.icon);
}

void ShopCategoryToggle::BuildTemplate(Engine::GameObject& root) {
  namespace UIBuild = UI::UIBuild;
  UIBuild::Place(root, {120, 120});
  Engine::Image* plate = UIBuild::Fill(root, Engine::Color::white());
  auto* toggle = root.AddComponent<Engine::Toggle>();
  toggle->SetTargetGraphic(plate);
  auto* tab = root.AddComponent<ShopCategoryToggle>();
  auto* icon = UIBuild::Child("Icon", root.transform(), {90, 90})->gameObject()->AddComponent<Engine::Image>();
  // Taps go through both images to the plate, the toggle's target graphic.
  icon->SetRaycastTarget(false);
  tab->iconContainers.emplace_back(icon);
  auto* selected = UIBuild::Child("SelectedIcon", root.transform(), {100, 100})->gameObject()->AddComponent<Engine::Image>();
  selected->SetRaycastTarget(false);
  tab->iconContainers.emplace_back(selected);
  // The toggle shows this image only while it is on; the plain icon stays in both states.
  toggle->SetGraphic(selected);
}

}  // namespace Plimora
