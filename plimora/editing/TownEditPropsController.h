// TownEditPropsController: the town editor's floating controls. Confirm ends the selection and is
// usable only while the prop may stay where it is; rotate turns it, delete removes it, and a family
// host is asked first before the family's enterable ground goes. The road-edit controller derives
// from it and runs its own step before the per-frame step here. Owned by its GameObject under the
// root decorate panel; main thread only.
#pragma once

#include "plimora/editing/EditPropsController.h"

namespace Plimora {

class MiboTownEditor;

class TownEditPropsController : public EditPropsController {
 public:
  static constexpr const char* kFamilyGroundDeleteContent = "가족 그라운드를 삭제하시겠습니까?";
  static constexpr const char* kFamilyGroundDeleteSemicontent =
      "가족 그라운드가 삭제되면 가족 구성원이\n가족 그라운드를 이용하지 못합니다.";

  TownEditPropsController() = default;
  TownEditPropsController(const TownEditPropsController& other) = default;

  MiboTownEditor* TargetEditor() const;
  bool CanConfirm() const;

  void OnConfirm() override;
  void OnRotate() override;
  void OnDelete() override;
  // The buttons' states for this frame; the road-edit controller runs its own step first.
  void Update() override;

 private:
  // The target is the family's ground, its home is on the device and the user is the family host.
  static bool AsksBeforeDelete(const EditableObject& target);
};

}  // namespace Plimora
