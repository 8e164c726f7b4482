// TownInteractionBtnGroup: the town's row of interaction buttons: the shared main button of the base
// row beside the town's own buttons: the town edit (only alone in the own town and outside a store,
// pressable only in the quarter view on foot) and the interest button. Its object is hidden while
// the town intro plays. Owned by its GameObject in the town scene; main thread only.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "plimora/world/InteractionBtn.h"
#include "plimora/world/TownInteractionBtnGroupBase.h"

namespace Plimora {

class TownInteractionBtnGroup : public TownInteractionBtnGroupBase {
 public:
  // Set on the template; either may be missing.
  Engine::Ref<InteractionBtn> _townEditBtn;
  Engine::Ref<InteractionBtn> _interestBtn;

  TownInteractionBtnGroup() = default;
  TownInteractionBtnGroup(const TownInteractionBtnGroup& other)
      : TownInteractionBtnGroupBase(other), _townEditBtn(other._townEditBtn), _interestBtn(other._interestBtn) {}

  // The live row when it is the town's, or null.
  static TownInteractionBtnGroup* Instance() { return dynamic_cast<TownInteractionBtnGroup*>(Base::Instance()); }
  InteractionBtn* TownEditBtn() const { return _townEditBtn.get(); }

  void HideTownEditBtn();
  void ShowTownEditBtn();
  void ShowInterestBtn();
  void HideInterestBtn();
  void HideAllButtons();

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  using Base = TownInteractionBtnGroupBase;

  Engine::EventHandle _onMoveToTown = 0;
};

}  // namespace Plimora
