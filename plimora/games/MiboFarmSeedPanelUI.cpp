/*
 * Offers the seeds for one plot and plants the one picked. ActivateButtons binds the four buttons
 * to the soil, refreshes the counts from the farm and opens the window; a click then plants and
 * closes it. The panel can serve one soil after another, so each opening binds the buttons anew.
 */
#include "plimora/games/MiboFarmSeedPanelUI.h"

#include <string>

#include "plimora/games/MiboFarm.h"
#include "plimora/games/MiboFarmTreeManager.h"
#include "plimora/games/Soil.h"

namespace Plimora {

MiboFarm* MiboFarmSeedPanelUI::Farm() const { return _miboFarm.get(); }

void MiboFarmSeedPanelUI::Awake() {
  _miboFarm = GetComponentInParent<MiboFarm>(true);
  // Asks only when the farm has no counts yet; the reply may come later, and until then the fruits
  // read as 0.
  if (_miboFarm && !_miboFarm->SeedData()) _miboFarm->GetServerSeedCount();
}

void MiboFarmSeedPanelUI::BindSeedButton(Engine::Button* button, Soil& soil, MiboFarmTreeType type) {
  if (!button) return;
  // Drops the listeners bound for an earlier soil; otherwise one click would plant there as well.
  button->onClick.RemoveAllListeners();
  const Engine::Ref<Soil> plot(&soil);
  const Engine::Ref<MiboFarmSeedPanelUI> self(this);
  button->onClick.AddListener([plot, type] {
    if (plot) plot->PlantTree(type);
  });
  button->onClick.AddListener([self] {
    if (self) self->DeactivateButtons();
  });
}

void MiboFarmSeedPanelUI::Init(Soil& soil) {
  // A panel that woke on the town's canvas has no farm above it: the soil's is the one.
  if (!_miboFarm)
    if (auto* registry = soil.GetComponentInParent<MiboFarmTreeManager>(true)) _miboFarm = registry->Farm();
  BindSeedButton(_coffeeSeedButton.get(), soil, MiboFarmTreeType::Coffee);
  BindSeedButton(_appleSeedButton.get(), soil, MiboFarmTreeType::Apple);
  BindSeedButton(_grapeSeedButton.get(), soil, MiboFarmTreeType::Grape);
  BindSeedButton(_peachSeedButton.get(), soil, MiboFarmTreeType::Peach);
}

void MiboFarmSeedPanelUI::ActivateButtons(Soil& soil) {
  Init(soil);
  UpdateSeedCount();
  if (!_root) return;
  if (!_root->gameObject()->activeSelf()) _root->gameObject()->SetActive(true);
  _root->OpenWindow();
}

void MiboFarmSeedPanelUI::UpdateSeedCount() {
  const std::optional<MiboFarmSeedData> seeds = _miboFarm ? _miboFarm->SeedData() : std::nullopt;
  const struct {
    std::int32_t count;
    Engine::Button* button;
    Engine::Text* text;
    Engine::GameObject* disabled;
  } fruits[] = {
      {seeds ? seeds->Apple : 0, _appleSeedButton.get(), _appleSeedCount.get(), _appleButtonDisabledObject.get()},
      {seeds ? seeds->Grape : 0, _grapeSeedButton.get(), _grapeSeedCount.get(), _grapeButtonDisabledObject.get()},
      {seeds ? seeds->Peach : 0, _peachSeedButton.get(), _peachSeedCount.get(), _peachButtonDisabledObject.get()},
  };
  for (const auto& fruit : fruits) {
    // A count of -2 shows as 0 with the button off and the disabled object on; a count of 3 shows
    // as 3 with the button on and the disabled object off.
    const std::int32_t shown = fruit.count < 1 ? 0 : fruit.count;
    if (fruit.text) fruit.text->SetText(std::to_string(shown));
    if (fruit.button) fruit.button->SetInteractable(fruit.count >= 1);
    if (fruit.disabled) fruit.disabled->SetActive(shown == 0);
  }
  // Coffee has no seed count here, so its button stays usable whatever the inventory holds.
  if (_coffeeSeedButton) _coffeeSeedButton->SetInteractable(true);
}

void MiboFarmSeedPanelUI::DeactivateButtons() {
  if (_root && _root->gameObject()->activeInHierarchy()) _root->CloseWindow();
}

}  // namespace Plimora
