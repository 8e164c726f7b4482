// DwellprintZone: the town's twin-home spot. A trigger volume in which the mole mascot pops up when
// the player walks in, plays its guide talk and then offers the action button "Dwellprint", which
// starts the twin-home flow. Owned by its GameObject in the town, the mole among its children; main
// thread only.
#pragma once

#include <optional>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "plimora/ui/ActionUI.h"
#include "plimora/ui/ActionUIButtonGuideHandler.h"
#include "plimora/ui/UIAction.h"
#include "plimora/world/Mole.h"
#include "plimora/world/TriggerArea.h"

namespace Plimora {

class DwellprintZone : public TriggerArea {
 public:
  static constexpr const char* DwellprintButtonName = "Dwellprint";
  static constexpr const char* kTalkNpc = "buildNPC";
  static constexpr const char* kTalkId = "00001";
  static constexpr const char* kGuideText = "우리집과 똑같은 웬들 홈을\n만들 수 있어요";

  Engine::Ref<Mole> _mole;
  // Set in the scene.
  Engine::Ref<Engine::Collider> _triggerCol;
  Engine::Ref<UI::ActionUI> _actionUI;
  std::optional<UI::ActionUIButtonGuideHandler::GuideInfo> _guideInfo;
  Engine::Ref<UI::ActionUIButtonGuideHandler> _guideHandler;

  DwellprintZone() = default;
  // A copy binds its own volume and strip when it wakes.
  DwellprintZone(const DwellprintZone& other)
      : TriggerArea(other), _mole(other._mole), _triggerCol(other._triggerCol) {}

  void Awake() override { Init(); }
  void Init();
  void AppearMole();
  // The player left, or the zone's tutorial ended.
  void DisappearMole();
  void ShowDwellprintBtn();
  void OnDwellprintButtonClicked();
  void ActivateCol() { SetColEnabled(true); }
  void DeActivateCol() { SetColEnabled(false); }

  // Between AppearMole and DisappearMole.
  bool IsPlayerInZone() const { return _isPlayerInZone; }

 private:
  void SetColEnabled(bool enabled) {
    if (_triggerCol) _triggerCol->SetEnabled(enabled);
  }
  const UI::UIAction& ClickAction();

  UI::UIAction _clickAction;
  bool _isPlayerInZone = false;
};

}  // namespace Plimora
