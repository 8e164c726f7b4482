// PlimoraUIDontDestoryPanelManager: the one cross-scene panel canvas. The first to wake becomes the
// instance, survives scene loads and registers with the UI manager; one that wakes while an
// instance exists destroys its own object. It stays registered while disabled: only
// DestroyInstance removes it. Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Ref.h"
#include "plimora/ui/PlimoraUIPanelManagerBase.h"

namespace Plimora::UI {

class PlimoraUIDontDestoryPanelManager : public PlimoraUIPanelManagerBase {
 public:
  PlimoraUIDontDestoryPanelManager() = default;
  PlimoraUIDontDestoryPanelManager(const PlimoraUIDontDestoryPanelManager& other) = default;

  static PlimoraUIDontDestoryPanelManager* Instance() { return instance_.get(); }
  // Unregisters the instance, destroys its object and forgets it; nothing when there is none.
  static void DestroyInstance();

  void Awake() override;
  void OnEnable() override {}
  void OnDisable() override {}

 private:
  static inline Engine::Ref<PlimoraUIDontDestoryPanelManager> instance_;
};

}  // namespace Plimora::UI
