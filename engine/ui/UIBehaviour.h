// UIBehaviour: the base of every UI component. It lives on an object with a RectTransform (one is
// added in place of a plain Transform on first need) and hears the rect's changes of size and of
// children. Owned by its GameObject; main thread only. Subclasses that override OnEnable/OnDisable
// call the base version.
#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {

class RectTransform;

class UIBehaviour : public Behaviour {
 public:
  RectTransform* rectTransform() const;
  bool IsActive() const { return isActiveAndEnabled(); }

  void Awake() override { rectTransform(); }

  // Called by the RectTransform on this object.
  virtual void OnRectTransformDimensionsChange() {}
  virtual void OnTransformChildrenChanged() {}
  virtual void OnTransformParentChanged() {}

 protected:
  UIBehaviour() = default;
  UIBehaviour(const UIBehaviour& other) = default;
};

}  // namespace Engine
