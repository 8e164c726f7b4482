/*
 * Runs one seed purchase through a popup. Init ties the confirm button to one kind and dresses the
 * popup, ShowUI opens it, and BuySeed sends the request, whose answer either refreshes the farm
 * and the balance and closes the popup or frees it for another try. The farm is looked up once, in
 * Awake, and may be null.
 */
#include "plimora/games/FruitShopUI.h"

#include <string>

#include "engine/core/Objects.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/core/Utility.h"
#include "plimora/games/MiboFarm.h"
#include "plimora/games/MiboFarmTreeType.h"
#include "plimora/games/UserPoint.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {

MiboFarm* FruitShopUI::Farm() const { return _miboFarm.get(); }

void FruitShopUI::Awake() { _miboFarm = Engine::FindObjectOfType<MiboFarm>(); }

void FruitShopUI::Init(SeedType seedType) {
  _seedType = seedType;
  const Engine::Ref<FruitShopUI> self(this);
  if (_confirmButton) {
    // Clearing first keeps a second Init from leaving the earlier kind's listener, which would ask
    // for that seed too.
    _confirmButton->onClick.RemoveAllListeners();
    _confirmButton->onClick.AddListener([self, seedType] {
      if (self) self->BuySeed(seedType);
    });
  }
  if (_cancelButton)
    _cancelButton->onClick.AddListener([self] {
      if (self) self->DelayedDestroy();
    });
  UI::UIBuild::Stretch(*gameObject());
  // Apple is the fallback for any kind other than peach or grape.
  const std::shared_ptr<Engine::Sprite>& sprite = seedType == SeedType::Peach   ? _peachImage
                                                  : seedType == SeedType::Grape ? _grapeImage
                                                                                : _appleImage;
  if (_seedImage && sprite) _seedImage->SetSprite(sprite);
  if (_seedName) _seedName->SetText(Utility::GetTreeNameBySeedType(static_cast<int>(seedType)) + " 씨앗");
}

void FruitShopUI::ShowUI() {
  gameObject()->SetActive(true);
  if (_popupUI) {
    _popupUI->gameObject()->SetActive(true);
    _popupUI->OpenWindow();
  }
}

void FruitShopUI::BuySeed(SeedType seedType) {
  Network::NetworkManager* network = Network::NetworkManager::GetInstance();
  if (!network || _buying) return;
  _buying = true;
  // The reply can come after the popup is destroyed, so both callbacks hold a Ref and test it
  // before touching a member.
  const Engine::Ref<FruitShopUI> self(this);
  network->BuyItemUsingMCoin(
      kSeedStoreSeqNo, ItemCode::MIBOFARM_GROUPCODE, ItemCode::SEED_TYPECODE,
      std::to_string(static_cast<int>(seedType)),
      [self](const Engine::JsonValue&) {
        if (self) self->OnBought();
      },
      [self] {
        if (!self) return;
        // Cleared only on refusal: after a purchase it stays set, so confirm does nothing during
        // the closing delay.
        self->_buying = false;
        if (UserPoint* coins = UserPoint::Instance()) coins->ShowPointWarningPopup();
      });
}

void FruitShopUI::OnBought() {
  if (_miboFarm) _miboFarm->GetServerSeedCount();
  if (UserPoint* coins = UserPoint::Instance()) coins->LoadUserPointData();
  DelayedDestroy();
}

void FruitShopUI::DelayedDestroy() { StartCoroutine(CloseAndDestroy()); }

Engine::Routine FruitShopUI::CloseAndDestroy() {
  if (_popupUI) _popupUI->CloseWindow();
  co_await Engine::WaitForSeconds(kDestroyDelaySeconds);
  Engine::Destroy(gameObject());
}

}  // namespace Plimora
