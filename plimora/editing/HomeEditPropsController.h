// HomeEditPropsController: the home editor's floating controls. Confirm ends the selection and is
// usable only while the piece may stay where it is; rotate and delete turn and remove the selected
// furniture. The home's calendar icon gets a look of its own, with only its rotate control. Owned
// by its GameObject under the root decorate panel; main thread only.
#pragma once

#include "engine/ui/Image.h"
#include "plimora/editing/EditPropsController.h"

namespace Plimora {

class FurnitureEditor;

class HomeEditPropsController : public EditPropsController {
 public:
  // Set on the template; each may be absent.
  Engine::Ref<Engine::Image> _normalBG;
  Engine::Ref<Engine::Image> _calendarBG;
  Engine::Ref<Engine::Button> _calendarRotationBtn;

  HomeEditPropsController() = default;
  HomeEditPropsController(const HomeEditPropsController& other)
      : EditPropsController(other),
        _normalBG(other._normalBG),
        _calendarBG(other._calendarBG),
        _calendarRotationBtn(other._calendarRotationBtn) {}

  FurnitureEditor* TargetEditor() const;
  bool CanConfirm() const;

  void OnConfirm() override;
  void OnRotate() override;
  void OnDelete() override;
  void Activate() override;
  // The calendar look, placed once; a controller already shown keeps the look it has.
  void ActivateCalendarEdit();
  void Update() override;

 private:
  void ShowLook(bool calendar);
};

}  // namespace Plimora
