// EditPropsController: the small floating controls beside the object an editor has selected:
// confirm, rotate, delete and the press-and-hold move handle, which the editor reads back as a
// screen position while it is held. Shown and moved onto the target by the decorate panel every
// frame. HomeEditPropsController and TownEditPropsController give the editors' own actions. Owned
// by its GameObject under the root decorate panel; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "plimora/editing/PlimoraEditorBase.h"
#include "plimora/ui/PressBtn.h"

namespace Plimora {

class EditPropsController : public Engine::Behaviour {
 public:
  // Set on the template; each may be absent.
  Engine::Ref<Engine::Button> _confirmButton;
  Engine::Ref<Engine::Button> _rotateButton;
  Engine::Ref<Engine::Button> _deleteButton;
  Engine::Ref<UI::PressBtn> _moveButton;

  EditPropsController() = default;
  EditPropsController(const EditPropsController& other)
      : Engine::Behaviour(other),
        _confirmButton(other._confirmButton),
        _rotateButton(other._rotateButton),
        _deleteButton(other._deleteButton),
        _moveButton(other._moveButton) {}

  Engine::Button* ConfirmButton() const { return _confirmButton.get(); }
  Engine::Button* RotateButton() const { return _rotateButton.get(); }
  Engine::Button* DeleteButton() const { return _deleteButton.get(); }
  UI::PressBtn* MoveButton() const { return _moveButton.get(); }
  PlimoraEditorBase* Editor() const { return _targetEditor.get(); }

  // Binds the controller to the editor and the player camera, and finds its canvas.
  void Init(PlimoraEditorBase* targetEditor);
  virtual void OnConfirm() { Deactivate(); }
  virtual void OnRotate() {}
  virtual void OnDelete() {}
  virtual void Activate();
  virtual void Deactivate();
  // Onto the target's centre as the player camera sees it; stays put without a target.
  virtual void UpdatePosition();

  // The move handle in canvas units, the canvas's lower left corner as the origin.
  Engine::Vector3 MoveButtonScreenPosition() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  virtual void OnMoveButtonDown();
  virtual void OnMoveButtonPress();
  virtual void OnMoveButtonUp();

  Engine::Ref<Engine::Camera> _targetCamera;
  Engine::Ref<Engine::RectTransform> _rectTransform;
  Engine::Ref<Engine::RectTransform> _canvasRectTransform;
  Engine::Ref<Engine::RectTransform> _moveButtonRectTransform;
  Engine::Ref<PlimoraEditorBase> _targetEditor;

 private:
  Engine::EventHandle confirmListener_ = 0, rotateListener_ = 0, deleteListener_ = 0;
  Engine::EventHandle downListener_ = 0, pressListener_ = 0, upListener_ = 0;
};

}  // namespace Plimora
