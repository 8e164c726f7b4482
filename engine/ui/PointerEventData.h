// PointerEventData: what a UI handler learns of one pointer (a finger or a mouse button): where it is
// and was pressed, how it moved, what it is over, what it pressed and drags, and the scroll delta.
// Mouse buttons have the ids -1 (left), -2 (right), -3 (middle); touches their finger id. Owned by
// the EventSystem, lent to handlers for the call; main thread only.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Graphic.h"

namespace Engine {

struct RaycastResult {
  Ref<GameObject> gameObject;
  Ref<Graphic> graphic;
  Vector2 screenPosition;
  int sortingOrder = 0;
  int depth = 0;  // draw order within its canvas tree; higher is on top
  // A hit in the world (a collider, a world-space canvas): where, and how far from the camera.
  bool inWorld = false;
  Vector3 worldPosition;
  Vector3 worldNormal;
  float distance = 0;
  bool isValid() const { return gameObject != nullptr; }
  bool isUI() const { return graphic != nullptr; }
};

class BaseEventData {
 public:
  virtual ~BaseEventData() = default;
  // A handler that consumed the event; later steps of the frame may skip it.
  void Use() { used_ = true; }
  bool used() const { return used_; }
  void Reset() { used_ = false; }
  GameObject* selectedObject() const;

 private:
  bool used_ = false;
};

class PointerEventData : public BaseEventData {
 public:
  enum class InputButton { Left, Right, Middle };

  int pointerId = -1;
  InputButton button = InputButton::Left;
  Vector2 position;
  Vector2 delta;
  Vector2 pressPosition;
  Vector2 scrollDelta;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  Ref<GameObject> pointerEnter;
  Ref<GameObject> pointerPress;     // the object that handles the press (down, up, click)
  Ref<GameObject> rawPointerPress;  // what was under the pointer at the press
  Ref<GameObject> lastPress;
  Ref<GameObject> pointerClick;
  Ref<GameObject> pointerDrag;
  std::vector<Ref<GameObject>> hovered;
  bool eligibleForClick = false;
  bool useDragThreshold = true;
  bool dragging = false;
  int clickCount = 0;
  float clickTime = 0;

  bool IsPointerMoving() const { return delta.sqrMagnitude() > 0; }
  bool IsScrolling() const { return scrollDelta.sqrMagnitude() > 0; }
};

}  // namespace Engine
