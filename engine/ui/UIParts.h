// UIParts: the components of a UI object seen through the roles the UI gives them (graphic, canvas,
// group, mask, layout element, controller, ignorer), each cast once. The list is kept on the object's
// RectTransform and made again whenever the object's components change, so walks over big UI trees
// (hit tests, layout) pay no casts. Facility-internal; main thread only.
#pragma once

#include <vector>

#include "engine/core/ObjectTable.h"

namespace Engine {

class Behaviour;
class Canvas;
class CanvasGroup;
class Component;
class GameObject;
class Graphic;
class ILayoutController;
class ILayoutElement;
class ILayoutIgnorer;
class RectMask2D;
class UIBehaviour;

struct UIPart {
  ObjectId id;
  Component* component = nullptr;
  Behaviour* behaviour = nullptr;  // null: not a behaviour, always on
  UIBehaviour* ui = nullptr;
  Canvas* canvas = nullptr;
  CanvasGroup* group = nullptr;
  RectMask2D* mask = nullptr;
  Graphic* graphic = nullptr;
  ILayoutElement* element = nullptr;
  ILayoutController* controller = nullptr;
  ILayoutIgnorer* ignorer = nullptr;
  bool layoutGroup = false;
  bool selfController = false;

  bool enabled() const;  // an active and enabled behaviour, or no behaviour
};

// The parts of an object's components, in component order; none for an object without a
// RectTransform. Valid until its components change.
const std::vector<UIPart>& UIPartsOf(const GameObject* go);

}  // namespace Engine
