#include "plimora/world/SpecialNPCBlueprints.h"

#include "engine/assets/Blueprints.h"
#include "plimora/games/FruitShopUI.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {

namespace {

// A box in the middle of the town's canvas, hidden until it is set up for a seed.
void BuildFruitShopUI(Engine::GameObject& root) {
  UI::UIBuild::Place(root, {800, 500});
  UI::UIBuild::Fill(root, Engine::Color::white());
  UI::UIBuild::MakeLabel("Title", root.transform(), "씨앗 구매", {760, 100}, 40);
  root.AddComponent<FruitShopUI>();
  root.SetActive(false);
}

}  // namespace

void SpecialNPCBlueprints::Register() { Engine::Blueprints::Register(FruitShopUI::kBlueprintPath, &BuildFruitShopUI); }

}  // namespace Plimora
