// HomeEditPropsController: the home editor's on-screen edit controls as the editor uses them: the
// move button whose screen position starts a drag, the confirm event, and following the selection.
// Confirm clears the selection only when the piece may stay. The buttons' look and the rotate and
// delete wiring come with the prop controllers' own work. Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Plimora {

class FurnitureEditor;

class HomeEditPropsController : public Engine::Behaviour {
 public:
  Engine::Event<> OnConfirm;

  HomeEditPropsController() = default;
  HomeEditPropsController(const HomeEditPropsController& other) = default;

  void Init(FurnitureEditor* editor) { _editor = editor; }
  // Where the move button is on screen, in pixels.
  Engine::Vector3 MoveButtonScreenPosition() const { return _moveButtonScreenPosition; }
  void SetMoveButtonScreenPosition(Engine::Vector3 position) { _moveButtonScreenPosition = position; }
  // Follows the editor's selection: shown beside it, hidden without one.
  void UpdatePosition();
  bool CanConfirm() const;
  void OnConfirmButtonClicked();

 private:
  Engine::Ref<FurnitureEditor> _editor;
  Engine::Vector3 _moveButtonScreenPosition;
};

}  // namespace Plimora
