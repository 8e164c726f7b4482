/*
 * Shows the house model while a stored twin home exists, asking again at each update and switching
 * only on a change.
 */
#include "plimora/world/MyHome.h"

#include "plimora/editing/HomeJsonManager.h"

namespace Plimora {

bool MyHome::CanEnter() { return HomeJsonManager::IsExistTwinHomeJson(); }

void MyHome::Update() {
  if (!_homeModel) return;
  const bool canEnter = CanEnter();
  if (_homeModel->activeSelf() != canEnter) _homeModel->SetActive(canEnter);
}

}  // namespace Plimora
