/*
 * Turns touches and mouse state into enter, exit, press, click, drag, drop and scroll calls on
 * handlers. For each pointer it updates a PointerEventData, finds what lies under it, and then
 * runs the press, release, move and drag steps in that order. The records sit in the event
 * system's pointer map and carry the press target, drag target and hovered objects from frame to
 * frame. The release step relies on what the press step stored, and the right and middle buttons
 * on the left pointer's fresh data.
 */
#include "engine/ui/PointerInputModule.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "engine/ui/UIRaycaster.h"

namespace Engine {
namespace {

using namespace ExecuteEvents;

constexpr float kDoubleClickSeconds = 0.3f;

// Tries each ancestor of a, nearest first, against b and its ancestors, so the first match is the
// deepest shared object. An object counts as its own ancestor; separate trees give null.
GameObject* FindCommonRoot(GameObject* a, GameObject* b) {
  if (!a || !b) return nullptr;
  for (Transform* t = a->transform(); t; t = t->parent())
    for (Transform* u = b->transform(); u; u = u->parent())
      if (t == u) return t->gameObject();
  return nullptr;
}

}  // namespace

void PointerInputModule::Raycast(PointerEventData& data) {
  std::vector<RaycastResult> hits;
  UIRaycaster::RaycastAll(data.position, hits);
  if (!hits.empty() && !hits.front().inWorld) {
    data.pointerCurrentRaycast = hits.front();
    return;
  }
  // What the screen's UI does not take goes on into the world, where the nearest thing takes it.
  RaycastResult solid;
  const bool hitSolid = PhysicsRaycaster::RaycastAll(data.position, solid);
  // The collider must be strictly nearer, so at equal distance the world canvas keeps the pointer.
  if (hitSolid && (hits.empty() || solid.distance < hits.front().distance)) {
    data.pointerCurrentRaycast = solid;
  } else {
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
  }
}

bool PointerInputModule::ProcessTouches() {
  const auto& touches = Input::touches();
  for (const Touch& touch : touches) {
    const bool pressed = touch.phase == TouchPhase::Began;
    const bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    // Drops what an earlier touch left under the same finger id, so the new one starts without old
    // targets and with a zero delta.
    if (pressed) system_.pointers_.erase(touch.fingerId);
    auto [it, created] = system_.pointers_.try_emplace(touch.fingerId);
    PointerEventData& data = it->second;
    data.Reset();
    data.pointerId = touch.fingerId;
    data.button = PointerEventData::InputButton::Left;
    // Measured against the position stored last time, so it has to come before the position is
    // overwritten.
    data.delta = created ? Vector2::zero() : touch.position - data.position;
    data.position = touch.position;
    data.scrollDelta = Vector2::zero();
    Raycast(data);
    if (pressed) ProcessPress(data);
    if (released) {
      ProcessRelease(data, true);
      system_.pointers_.erase(touch.fingerId);
      // The record behind data is gone after the erase, so the move and drag steps must be
      // skipped.
      continue;
    }
    ProcessMove(data);
    ProcessDrag(data);
  }
  return !touches.empty();
}

void PointerInputModule::ProcessMouse() {
  auto [it, created] = system_.pointers_.try_emplace(-1);
  PointerEventData& left = it->second;
  left.Reset();
  const Vector3 pos = Input::mousePosition();
  const Vector2 position(pos.x, pos.y);
  left.pointerId = -1;
  left.button = PointerEventData::InputButton::Left;
  left.delta = created ? Vector2::zero() : position - left.position;
  left.position = position;
  left.scrollDelta = Input::mouseScrollDelta();
  Raycast(left);
  // Press runs before release, so a button that goes down and up within one frame still finds its
  // press target and can click.
  if (Input::GetMouseButtonDown(0)) ProcessPress(left);
  if (Input::GetMouseButtonUp(0)) ProcessRelease(left, false);
  ProcessMove(left);
  ProcessDrag(left);
  MouseButton(-2, 1, PointerEventData::InputButton::Right, left);
  MouseButton(-3, 2, PointerEventData::InputButton::Middle, left);
  ProcessScroll(system_.pointers_[-1]);
}

// Reuses the left pointer's position, delta and raycast instead of casting again, so the left
// record must be up to date first.
void PointerInputModule::MouseButton(int pointerId, int button, PointerEventData::InputButton which,
                                     const PointerEventData& left) {
  PointerEventData& data = system_.pointers_[pointerId];
  data.Reset();
  data.pointerId = pointerId;
  data.button = which;
  data.position = left.position;
  data.delta = left.delta;
  data.scrollDelta = Vector2::zero();
  data.pointerCurrentRaycast = left.pointerCurrentRaycast;
  if (Input::GetMouseButtonDown(button)) ProcessPress(data);
  if (Input::GetMouseButtonUp(button)) ProcessRelease(data, false);
  ProcessDrag(data);
}

void PointerInputModule::DeselectIfSelectionChanged(GameObject* currentOverGo) {
  GameObject* selectHandler = GetEventHandler<ISelectHandler>(currentOverGo);
  // Pressing inside the selected object keeps the selection, and pressing elsewhere clears it. The
  // newly pressed object is not selected here.
  if (selectHandler != system_.currentSelectedGameObject()) system_.SetSelectedGameObject(nullptr);
}

void PointerInputModule::ProcessPress(PointerEventData& data) {
  GameObject* over = data.pointerCurrentRaycast.gameObject.get();
  data.eligibleForClick = true;
  data.delta = Vector2::zero();
  data.dragging = false;
  data.useDragThreshold = true;
  data.pressPosition = data.position;
  data.pointerPressRaycast = data.pointerCurrentRaycast;
  DeselectIfSelectionChanged(over);
  if (data.pointerEnter.get() != over) HandlePointerExitAndEnter(data, over);
  // The click count is updated after this call, so OnPointerDown still sees the earlier one.
  GameObject* pressed = ExecuteHierarchy<IPointerDownHandler>(over, [&](auto& h) { h.OnPointerDown(data); });
  GameObject* click = GetEventHandler<IPointerClickHandler>(over);
  // Without a down handler the click handler becomes the press target, so that the release can
  // match it.
  if (!pressed) pressed = click;
  const float now = Time::unscaledTime();
  // The time runs from press to press. Presses on one object at 1.0 and 1.2 seconds count 1 and 2;
  // another at 1.6 is 0.4 later and starts again at 1.
  if (pressed && pressed == data.lastPress.get() && now - data.clickTime < kDoubleClickSeconds) {
    ++data.clickCount;
  } else {
    data.clickCount = 1;
  }
  data.clickTime = now;
  data.pointerPress = pressed;
  data.rawPointerPress = over;
  data.pointerClick = click;
  data.pointerDrag = GetEventHandler<IDragHandler>(over);
  // useDragThreshold was set back to true above; doing so after this call would undo a handler's
  // change to it.
  Execute<IInitializePotentialDragHandler>(data.pointerDrag.get(), [&](auto& h) { h.OnInitializePotentialDrag(data); });
}

void PointerInputModule::ProcessRelease(PointerEventData& data, bool isTouch) {
  GameObject* over = data.pointerCurrentRaycast.gameObject.get();
  GameObject* press = data.pointerPress.get();
  Execute<IPointerUpHandler>(press, [&](auto& h) { h.OnPointerUp(data); });
  GameObject* clickHandler = GetEventHandler<IPointerClickHandler>(over);
  // A click needs the press target to be the click handler found under the pointer now. Releasing
  // over another object gives none, nor does a press taken by a child's down handler when its
  // parent handles the click.
  if (press && press == clickHandler && data.eligibleForClick) {
    Execute<IPointerClickHandler>(press, [&](auto& h) { h.OnPointerClick(data); });
  } else if (data.pointerDrag && data.dragging) {
    ExecuteHierarchy<IDropHandler>(over, [&](auto& h) { h.OnDrop(data); });
  }
  data.eligibleForClick = false;
  data.lastPress = press;
  data.pointerPress = nullptr;
  data.rawPointerPress = nullptr;
  data.pointerClick = nullptr;
  // Comes after the drop, and the drag fields are cleared only afterwards, so both handlers can
  // still read what was dragged.
  if (data.pointerDrag && data.dragging)
    Execute<IEndDragHandler>(data.pointerDrag.get(), [&](auto& h) { h.OnEndDrag(data); });
  data.dragging = false;
  data.pointerDrag = nullptr;
  if (isTouch) {
    // A lifted finger is over nothing any more.
    HandlePointerExitAndEnter(data, nullptr);
  } else if (data.pointerEnter.get() != over) {
    // Going through null first makes the whole hovered chain exit, shared parents included, before
    // the new chain is entered.
    HandlePointerExitAndEnter(data, nullptr);
    HandlePointerExitAndEnter(data, over);
  }
}

void PointerInputModule::ProcessMove(PointerEventData& data) {
  HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject.get());
}

void PointerInputModule::ProcessDrag(PointerEventData& data) {
  if (!data.IsPointerMoving() || !data.pointerDrag) return;
  if (!data.dragging) {
    const float threshold = static_cast<float>(system_.pixelDragThreshold());
    // Compares squares to spare a root. With a threshold of 10, an offset of (6, 7) gives 85 and
    // waits, while (8, 6) gives 100 and starts the drag.
    if (data.useDragThreshold && (data.pressPosition - data.position).sqrMagnitude() < threshold * threshold) return;
    Execute<IBeginDragHandler>(data.pointerDrag.get(), [&](auto& h) { h.OnBeginDrag(data); });
    data.dragging = true;
  }
  // A press that turned into a drag of another object is no click any more.
  if (data.pointerPress != data.pointerDrag) {
    // The press target gets its up event here and is then cleared, so the later release has no
    // press left to finish. An object that handles both press and drag skips this block and can
    // still be clicked on release.
    Execute<IPointerUpHandler>(data.pointerPress.get(), [&](auto& h) { h.OnPointerUp(data); });
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
  }
  Execute<IDragHandler>(data.pointerDrag.get(), [&](auto& h) { h.OnDrag(data); });
}

void PointerInputModule::ProcessScroll(PointerEventData& data) {
  // Touches and the other buttons have their scroll set to zero, so wheel movement arrives through
  // the left record alone.
  if (!data.IsScrolling()) return;
  GameObject* handler = GetEventHandler<IScrollHandler>(data.pointerCurrentRaycast.gameObject.get());
  ExecuteHierarchy<IScrollHandler>(handler, [&](auto& h) { h.OnScroll(data); });
}

void PointerInputModule::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter) {
  if (!newEnter || !data.pointerEnter) {
    // Walks a copy, since an exit handler may cause changes to the list while the loop runs.
    const auto hovered = data.hovered;
    for (const auto& h : hovered) Execute<IPointerExitHandler>(h.get(), [&](auto& x) { x.OnPointerExit(data); });
    data.hovered.clear();
    if (!newEnter) {
      data.pointerEnter = nullptr;
      return;
    }
  }
  // Lets the move step call this every frame without repeating events for a resting pointer.
  if (data.pointerEnter.get() == newEnter) return;
  GameObject* common = FindCommonRoot(data.pointerEnter.get(), newEnter);
  if (GameObject* old = data.pointerEnter.get()) {
    // Stops below the shared parent: going from Panel/A to Panel/B exits A and enters B, and Panel
    // gets neither. With no shared parent the walk runs up to the root.
    for (Transform* t = old->transform(); t && t->gameObject() != common; t = t->parent()) {
      Execute<IPointerExitHandler>(t->gameObject(), [&](auto& x) { x.OnPointerExit(data); });
      std::erase_if(data.hovered, [&](const Ref<GameObject>& g) { return g.get() == t->gameObject(); });
    }
  }
  // Set between the two walks, so exit handlers still see the old target and enter handlers the
  // new one.
  data.pointerEnter = newEnter;
  for (Transform* t = newEnter->transform(); t && t->gameObject() != common; t = t->parent()) {
    Execute<IPointerEnterHandler>(t->gameObject(), [&](auto& x) { x.OnPointerEnter(data); });
    data.hovered.emplace_back(t->gameObject());
  }
}

}  // namespace Engine
