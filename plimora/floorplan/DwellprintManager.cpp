#include "plimora/floorplan/DwellprintManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "plimora/avatar/PlayerControlUI.h"
#include "plimora/core/Client.h"

namespace Plimora {

void DwellprintManager::DestroyDwellprintManager() {
  if (Client* client = Client::GetInstance(); client && client->PlayerControlUI()) {
    client->PlayerControlUI()->OnActivateHandle();
  }
  if (DwellprintManager* live = instance_.get()) Engine::Destroy(live->gameObject());
  instance_ = nullptr;
}

}  // namespace Plimora
