/*
 * Adds seed buttons to the seller's dialog: Awake hides and binds them, the start of an
 * interaction shows them and its finish hides them again. A click builds the purchase popup under
 * the town's canvas. Both binding and showing depend on the session's access to the data.
 */
#include "plimora/world/FruitShopNPCTalkInteraction.h"

#include "engine/core/Objects.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/games/FruitShopUI.h"
#include "plimora/session/SessionManager.h"
#include "plimora/world/MiboTown.h"

namespace Plimora {

namespace {

// Without a session manager access counts as granted, so a scene run on its own still gets the
// buttons.
bool MayAccessData() {
  SessionManager* sessions = SessionManager::GetInstance();
  return !sessions || sessions->CanAccessData();
}

}  // namespace

void FruitShopNPCTalkInteraction::Awake() {
  DialogNPCTalkInteraction::Awake();
  // Hidden before the access check, so a visitor's buttons are hidden as well.
  ShowButtons(false);
  if (!MayAccessData()) return;
  // The listener holds a Ref and checks it, so a click after the seller is gone does nothing.
  const Engine::Ref<FruitShopNPCTalkInteraction> self(this);
  auto bind = [&](Engine::Ref<Engine::Button>& button, SeedType seed) {
    if (!button) return;
    button->onClick.AddListener([self, seed] {
      if (self) self->OpenSeedShop(seed);
    });
  };
  bind(_appleButton, SeedType::Apple);
  bind(_grapeButton, SeedType::Grape);
  bind(_peachButton, SeedType::Peach);
}

void FruitShopNPCTalkInteraction::OnStartInteraction() {
  DialogNPCTalkInteraction::OnStartInteraction();
  if (MayAccessData()) ShowButtons(true);
}

void FruitShopNPCTalkInteraction::OnFinshInteraction() {
  DialogNPCTalkInteraction::OnFinshInteraction();
  ShowButtons(false);
}

FruitShopUI* FruitShopNPCTalkInteraction::OpenSeedShop(SeedType seedType) {
  auto* model = ResourceManager::Load<Engine::GameObject>(FruitShopUI::kBlueprintPath, ".blueprint");
  MiboTown* town = MiboTown::Instance();
  if (!model || !town || !town->miboTownCanvas) return nullptr;
  Engine::GameObject* made =
      Engine::Instantiate(model, Engine::Vector3{}, Engine::Quaternion::identity(), town->miboTownCanvas->transform());
  auto* shop = made->GetComponent<FruitShopUI>();
  if (!shop) return nullptr;
  // The seed is set before the popup shows.
  shop->Init(seedType);
  shop->ShowUI();
  return shop;
}

void FruitShopNPCTalkInteraction::ShowButtons(bool shown) {
  for (Engine::Ref<Engine::Button>* button : {&_appleButton, &_grapeButton, &_peachButton})
    if (*button) (*button)->gameObject()->SetActive(shown);
}

}  // namespace Plimora
