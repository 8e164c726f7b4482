#include "plimora/editing/DecoratedHomeSelectUI.h"

#include "plimora/editing/HomeJsonManager.h"

namespace Plimora {

void DecoratedHomeSelectUI::ConfirmSlot(int slot) {
  if (_type != UIType::Load || slot < 0 || slot >= HomeJsonManager::kDecoratedSlots) return;
  HomeJsonManager* homes = HomeJsonManager::Instance();
  homes->LoadDecoratedInfo();
  const std::optional<DecoratedHomeInfo>& info = homes->DecoratedInfos()[slot];
  if (!info) return;
  // The callback may close or destroy this screen; keep it past that.
  ConfirmAction confirm = _confirmAction;
  if (confirm) confirm(info->HomeJson);
  OnClickClose();
}

}  // namespace Plimora
