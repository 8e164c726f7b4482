// ObjectButton: a clickable 3D object: a pointer or touch pressed down on its collider raises
// OnClickEvent and, when told to, hides the object. Owned by its GameObject, beside its collider; main
// thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/UIEvent.h"

namespace Plimora {

class ObjectButton : public Engine::Behaviour {
 public:
  bool _isbtnOffWhenMouseDown = true;
  Engine::UIEvent<> OnClickEvent;

  ObjectButton() = default;
  ObjectButton(const ObjectButton& other) = default;

  // The press itself: raises the event, then hides the object when told to.
  void OnMouseDown();
  void Update() override;
};

}  // namespace Plimora
