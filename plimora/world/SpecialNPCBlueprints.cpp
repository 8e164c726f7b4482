#include "plimora/world/SpecialNPCBlueprints.h"

#include "engine/assets/Blueprints.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "plimora/games/FruitShopUI.h"
#include "plimora/ui/NotificationPanel.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {

namespace {

constexpr int kFruitShopSortingOrder = 20;

// The popup over the town's canvas: a box with the seed's picture and name, buy and cancel. Hidden
// until it is set up for a seed.
void BuildFruitShopUI(Engine::GameObject& root) {
  UI::UIBuild::Stretch(root);
  // Over the screens of the place the seller stands in.
  auto* canvas = root.AddComponent<Engine::Canvas>();
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(kFruitShopSortingOrder);
  root.AddComponent<Engine::GraphicRaycaster>();
  auto* shop = root.AddComponent<FruitShopUI>();
  Engine::RectTransform* box = UI::UIBuild::Child("Popup", root.transform(), {800, 560});
  UI::UIBuild::Fill(*box->gameObject(), Engine::Color::white());
  shop->_popupUI = box->gameObject()->AddComponent<UI::NotificationPanel>();
  Engine::RectTransform::Of(UI::UIBuild::MakeLabel("Title", box, "씨앗 구매", {760, 100}, 40)->transform())
      ->SetAnchoredPosition({0, 210});
  Engine::RectTransform* picture = UI::UIBuild::Child("SeedImage", box, {180, 180}, {0, 60});
  shop->_seedImage = UI::UIBuild::Fill(*picture->gameObject(), Engine::Color(0.95f, 0.8f, 0.55f));
  shop->_seedName = UI::UIBuild::MakeLabel("SeedName", box, "", {600, 80}, 36);
  Engine::RectTransform::Of(shop->_seedName->transform())->SetAnchoredPosition({0, -80});
  shop->_confirmButton = UI::UIBuild::MakeButton("ConfirmButton", box, "구매", {300, 100}, {170, -200});
  shop->_cancelButton = UI::UIBuild::MakeButton("CancelButton", box, "취소", {300, 100}, {-170, -200});
  root.SetActive(false);
}

}  // namespace

void SpecialNPCBlueprints::Register() { Engine::Blueprints::Register(FruitShopUI::kBlueprintPath, &BuildFruitShopUI); }

}  // namespace Plimora
