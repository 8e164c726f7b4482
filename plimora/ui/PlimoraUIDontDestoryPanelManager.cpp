/*
 * Keeps a single live panel manager across scene loads. Awake settles which object becomes the
 * instance before anything is initialized or registered, so a duplicate never reaches the UI
 * manager.
 */
#include "plimora/ui/PlimoraUIDontDestoryPanelManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "plimora/ui/PlimoraUIManager.h"

namespace Plimora::UI {

void PlimoraUIDontDestoryPanelManager::Awake() {
  if (instance_) {
    Engine::Destroy(gameObject());
    return;
  }
  Initialize();
  instance_ = this;
  Engine::DontDestroyOnLoad(gameObject());
  PlimoraUIManager::Instance().RegistPanel(this);
}

void PlimoraUIDontDestoryPanelManager::DestroyInstance() {
  PlimoraUIDontDestoryPanelManager* live = instance_.get();
  if (!live) return;
  // Unregistered before the destroy, without creating a UI manager.
  PlimoraUIManager::UnregistIfAlive(live);
  Engine::Destroy(live->gameObject());
  instance_ = nullptr;
}

}  // namespace Plimora::UI
