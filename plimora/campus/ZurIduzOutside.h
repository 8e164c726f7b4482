// ZurIduzOutside: the campus's outdoor grounds, the way in from the town door and back to the town.
// The town return pose is process-wide: the campus door writes it, and the grounds' town warp puts
// the player back there. Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "plimora/campus/ZurIduz.h"
#include "plimora/world/SceneChangeArea.h"

namespace Plimora {

class ZurIduzOutside : public ZurIduz {
 public:
  // Set in the scene; may be missing.
  Engine::Ref<SceneChangeArea> _townWarpArea;

  ZurIduzOutside() = default;
  ZurIduzOutside(const ZurIduzOutside& other) = default;

  std::string_view _currentSceneName() const override { return ParkAreaNamesOf(ParkArea::Outside).scene; }
  std::string_view _defaultSessionName() const override { return PARK_OUTSIDE_SESSION_NAME; }
  bool ShouldShowParkBotButton() const override { return false; }

  void MoveTo1F() { MoveToParkArea(ParkArea::F1); }
  void MaybeMoveTo1F() { MoveToParkArea(ParkArea::F1); }
  void MoveToTown();
  // From anywhere in the campus (the HUD's exit button): the town, at the return pose.
  static void LeaveToTown();

  static Engine::Vector3 TownReturnPos() { return _townReturnPos; }
  static Engine::Quaternion TownReturnRotate() { return _townReturnRotate; }
  static void SetTownReturnPos(Engine::Vector3 position) { _townReturnPos = position; }
  static void SetTownReturnRotate(Engine::Quaternion rotation) { _townReturnRotate = rotation; }

  void Awake() override;

 private:
  static inline Engine::Vector3 _townReturnPos = Engine::Vector3::zero();
  static inline Engine::Quaternion _townReturnRotate = Engine::Quaternion::identity();
};

}  // namespace Plimora
