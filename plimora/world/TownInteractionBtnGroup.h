// TownInteractionBtnGroup: the town overlay's row of interaction buttons. So far the live instance,
// whose object the town intro hides while it plays, and the row's padding for the controller layout;
// the buttons come with the towns' own work. Owned by its GameObject in the town scene; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "plimora/ui/ButtonRowPadding.h"

namespace Plimora {

class TownInteractionBtnGroup : public Engine::Behaviour {
 public:
  // Set on the template.
  Engine::Ref<Engine::HorizontalLayoutGroup> _interactionBtnRoot;

  TownInteractionBtnGroup() = default;
  TownInteractionBtnGroup(const TownInteractionBtnGroup& other) = default;

  // The row of the loaded town, or null.
  static TownInteractionBtnGroup* Instance() { return _instance.get(); }

  // Makes room for the jump button where the stored controller layout puts it.
  void RefreshButtonPosition() {
    if (_interactionBtnRoot) UI::ButtonRowPadding::Apply(*_interactionBtnRoot);
  }

  void Awake() override { _instance = this; }
  void OnDestroy() override {
    if (_instance.get() == this) _instance = nullptr;
  }

 private:
  static inline Engine::Ref<TownInteractionBtnGroup> _instance;
};

}  // namespace Plimora
