// TownInteractionBtnGroup: the town's row of interaction buttons: the shared main button of the base
// row beside the town's own buttons: the town edit (only alone in the own town and outside a store,
// pressable only in the quarter view on foot), the interest button, and the ground-twin button at a
// plot, which starts the twin-home flow for it (a family plot only for the family's host). Its
// object is hidden while the town intro plays and while the town is edited. Owned by its GameObject
// in the town scene; main thread only.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "plimora/editing/MiboGround.h"
#include "plimora/lobby/NewGuideUI.h"
#include "plimora/world/InteractionBtn.h"
#include "plimora/world/TownInteractionBtnGroupBase.h"

namespace Plimora {

class TownInteractionBtnGroup : public TownInteractionBtnGroupBase {
 public:
  // Set on the template; any may be missing.
  Engine::Ref<InteractionBtn> _townEditBtn;
  Engine::Ref<InteractionBtn> _interestBtn;
  Engine::Ref<NewGuideUI> _familyHomeBtnGuide;
  Engine::Ref<Engine::GameObject> _groundTwinBtn;
  Engine::Ref<NewGuideUI> _groundTwinGuide;

  TownInteractionBtnGroup() = default;
  TownInteractionBtnGroup(const TownInteractionBtnGroup& other)
      : TownInteractionBtnGroupBase(other),
        _townEditBtn(other._townEditBtn),
        _interestBtn(other._interestBtn),
        _familyHomeBtnGuide(other._familyHomeBtnGuide),
        _groundTwinBtn(other._groundTwinBtn),
        _groundTwinGuide(other._groundTwinGuide) {}

  // The live row when it is the town's, or null.
  static TownInteractionBtnGroup* Instance() { return dynamic_cast<TownInteractionBtnGroup*>(Base::Instance()); }
  InteractionBtn* TownEditBtn() const { return _townEditBtn.get(); }

  void HideTownEditBtn();
  void ShowTownEditBtn();
  void ShowInterestBtn();
  void HideInterestBtn();
  void HideAllButtons();
  // Opens the town's decorate panel and starts the town editor.
  void OnClickTownEditBtn();
  void ShowGroundTwinBtn(MiboGround* tagetGround, SpawnSetting* returnSetting);
  void HideGroundTwinBtn();
  void OnClickGroundTwinInteractionBtn();
  void ShowGroundTwinUI();
  void OnFinishGroundSetting();
  void ShowFamilyGroundGuide() {
    if (_familyHomeBtnGuide) _familyHomeBtnGuide->ShowNormalGuide();
  }
  MiboGround* TargetGround() const { return _targetGround.get(); }

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  using Base = TownInteractionBtnGroupBase;
  static constexpr const char* kFamilyMemberCannotBuild = "가족 구성원은\n가족 홈을 만들 수 없습니다.";

  static bool IsAlone();

  Engine::EventHandle _onMoveToTown = 0;
  Engine::EventHandle _onSessionInitialized = 0;
  Engine::EventHandle _onSessionShutDown = 0;
  Engine::Ref<MiboGround> _targetGround;
  Engine::Ref<SpawnSetting> _returnSpawn;
};

}  // namespace Plimora
