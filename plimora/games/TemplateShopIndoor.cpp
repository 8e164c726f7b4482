/*
 * Polls the player's current interaction each frame and keeps the Watch button in step with it.
 * Awake fetches the action strip and builds the one action that is passed for both showing and
 * hiding; Update and OnDisable go through SetWatchShown, which touches the strip only on a change.
 */
#include "plimora/games/TemplateShopIndoor.h"

#include "plimora/core/Client.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/ScreenUIManager.h"
#include "plimora/world/InteractionModule.h"

namespace Plimora {

void TemplateShopIndoor::Awake() {
  if (auto* overlay = UI::PlimoraUIManager::Instance().RequestGetUI<UI::ScreenUIManager>(true))
    _actionUI = overlay->GetOrAddDynamicUIPanel<UI::ActionUI>(UI::ActionUI::kBlueprintPath);
  _watchAction = [self = Engine::Ref<TemplateShopIndoor>(this)] {
    if (self) self->ShowProductList();
  };
}

void TemplateShopIndoor::Update() {
  const Client* client = Client::GetInstance();
  const Player* player = client ? client->Player() : nullptr;
  const InteractionModule* module = player ? player->interactionModule.get() : nullptr;
  // A missing client, player or module counts as no interaction, so the button is shown.
  SetWatchShown(!(module && module->CurrentInteraction()));
}

void TemplateShopIndoor::OnDisable() {
  SetWatchShown(false);
  MiboTownIndoor::OnDisable();
}

void TemplateShopIndoor::SetWatchShown(bool shown) {
  if (shown == _watchShown || !_actionUI) return;
  _watchShown = shown;
  if (shown) _actionUI->ActiveButton(kWatchButtonName, _watchAction);
  else _actionUI->DeactiveButton(kWatchButtonName, _watchAction);
}

}  // namespace Plimora
