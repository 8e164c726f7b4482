/*
 * Turns presses, drags and releases of the road arrows into new road pieces of the town editor.
 * Awake wires the arrow events to the three click handlers, which map an arrow's index to a
 * direction through categoryOrders and do nothing while CanConfirm is false. Pressing records the
 * pointer, dragging far enough adds pieces at a timed pace through Repeat, and a release goes
 * through AddOnRelease. The routine field links the two paths: while it is set, neither adds a
 * piece.
 */
#include "plimora/editing/RoadEditController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "engine/input/Input.h"
#include "plimora/editing/MiboTownEditor.h"

namespace Plimora {
namespace {

const char* NameOf(Direction d) {
  switch (d) {
    case Direction::Up: return "Up";
    case Direction::Left: return "Left";
    case Direction::Down: return "Down";
    case Direction::Right: return "Right";
    case Direction::Create: return "Create";
    default: return "None";
  }
}

Engine::Vector2 Pointer() {
  const Engine::Vector3 at = Engine::Input::mousePosition();
  return {at.x, at.y};
}

}  // namespace

void RoadEditController::Awake() {
  buttonList.clear();
  for (const Engine::Ref<UI::PressBtn>& arrow : pressBtnList) {
    UI::PressBtn* button = arrow.get();
    if (!button) continue;
    // The index is looked up when the event comes, so the list may change in between.
    Engine::Ref<RoadEditController> self(this);
    Engine::Ref<UI::PressBtn> pressed(button);
    button->OnDown().AddListener([self, pressed] {
      if (self) self->ClickDownButton(self->IndexOf(pressed.get()));
    });
    button->OnPress().AddListener([self, pressed] {
      if (self) self->ClickPressButton(self->IndexOf(pressed.get()));
    });
    button->OnUp().AddListener([self, pressed] {
      if (self) self->ClickUpButton(self->IndexOf(pressed.get())).Forget();
    });
    if (auto* part = button->GetComponent<Engine::Button>()) buttonList.emplace_back(part);
  }
}

// Gives -1 for a button no longer in the list; the click handlers reject a negative index.
int RoadEditController::IndexOf(const UI::PressBtn* button) const {
  for (std::size_t i = 0; i < pressBtnList.size(); ++i)
    if (pressBtnList[i].get() == button) return static_cast<int>(i);
  return -1;
}

void RoadEditController::Update() {
  SetArrowsUsable(CanConfirm());
  TownEditPropsController::Update();
}

void RoadEditController::SetRoadEditUI(TownItemCategoryCodes code) {
  currentCategory = code;
  ShowArrows(code == TownItemCategoryCodes::Road);
}

// For a road, the arrows appear only if there is a target and its SetTargetConnectCollider
// succeeds; otherwise they are hidden. Other categories keep what SetRoadEditUI chose.
void RoadEditController::Activate() {
  TownEditPropsController::Activate();
  if (currentCategory != TownItemCategoryCodes::Road) return;
  const MiboTownEditor* editor = TargetEditor();
  EditableObject* target = editor ? editor->TargetObject() : nullptr;
  ShowArrows(target && target->SetTargetConnectCollider());
}

void RoadEditController::ShowArrows(bool shown) {
  for (const Engine::Ref<UI::PressBtn>& arrow : pressBtnList)
    if (arrow && arrow->gameObject()->activeSelf() != shown) arrow->gameObject()->SetActive(shown);
}

void RoadEditController::SetArrowsUsable(bool usable, int except) {
  for (std::size_t i = 0; i < buttonList.size(); ++i)
    if (Engine::Button* button = buttonList[i].get(); button && static_cast<int>(i) != except)
      button->SetInteractable(usable);
}

void RoadEditController::ClickDownButton(int index) {
  if (index < 0 || index >= static_cast<int>(categoryOrders.size()) || !CanConfirm()) return;
  Engine::Debug::Log(std::string("ClickDownButton") + NameOf(categoryOrders[static_cast<std::size_t>(index)]));
  // The drag is measured from this point until the next press; adding a piece does not move it.
  prevTouchPossition = Pointer();
}

void RoadEditController::ClickPressButton(int index) {
  if (index < 0 || index >= static_cast<int>(categoryOrders.size()) || !CanConfirm()) return;
  const Direction direction = categoryOrders[static_cast<std::size_t>(index)];
  Engine::Debug::Log(std::string("ClickPressButton") + NameOf(direction));
  SetArrowsUsable(false, index);
  // A set routine means a piece was just added and its wait still runs, so holding the arrow far
  // out adds one piece per wait, not one per frame.
  if (!routine && DraggedFar(direction)) routine = StartCoroutine(Repeat(this, direction));
}

// The differences are start minus now, so their signs are reversed. With an editOffset of 50,
// going from y = 100 to 160 gives dy = -60, which is below -50 and counts as Up. Exactly 50 is not
// enough.
bool RoadEditController::DraggedFar(Direction direction) const {
  const Engine::Vector2 now = Pointer();
  const float dx = prevTouchPossition.x - now.x;
  const float dy = prevTouchPossition.y - now.y;
  const auto limit = static_cast<float>(editOffset);
  switch (direction) {
    case Direction::Up: return dy < -limit;
    case Direction::Left: return dx > limit;
    case Direction::Down: return dy > limit;
    case Direction::Right: return dx < -limit;
    default: return false;
  }
}

// Holds a reference and tests it after each wait, since the controller may be destroyed meanwhile.
// The piece itself is not awaited: the frame and editWaitSec alone set the pace.
Engine::Routine RoadEditController::Repeat(Engine::Ref<RoadEditController> self, Direction direction) {
  if (MiboTownEditor* editor = self->TargetEditor()) editor->OnClickRoadEditArrowButton(direction).Forget();
  co_await Engine::NextFrame();
  if (!self) co_return;
  co_await Engine::WaitForSeconds(self->editWaitSec);
  // Clearing the field lets the next press event start another piece.
  if (self) self->routine.reset();
}

Engine::Task<> RoadEditController::ClickUpButton(int index) {
  if (index < 0 || index >= static_cast<int>(categoryOrders.size()) || !CanConfirm()) return Engine::CompletedTask();
  const Direction direction = categoryOrders[static_cast<std::size_t>(index)];
  Engine::Debug::Log(std::string("ClickUpButton") + NameOf(direction));
  return AddOnRelease(this, direction);
}

Engine::Task<> RoadEditController::AddOnRelease(Engine::Ref<RoadEditController> self, Direction direction) {
  // A release after a drag has had its pieces; only a tap adds one now.
  if (!self->routine)
    if (MiboTownEditor* editor = self->TargetEditor()) co_await editor->OnClickRoadEditArrowButton(direction);
  // The arrows that the press disabled come back once the piece is done, if the controller still
  // exists.
  if (self) self->SetArrowsUsable(true);
}

}  // namespace Plimora
