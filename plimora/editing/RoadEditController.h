// RoadEditController: the town's props controller with the four press-and-hold road arrows. In the
// road tab, with a road piece selected that has joints, a tap on an arrow adds one piece on that
// screen side (confirm, rotate and delete are the town controller's); holding the arrow and dragging more than 150 pixels that way adds a piece about every
// half second while the finger stays out there. The arrows are usable only while the selection could
// be confirmed where it stands. Owned by its GameObject under the town's root decorate panel; main
// thread only.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "plimora/editing/TownEditPropsController.h"
#include "plimora/editing/RoadEditData.h"
#include "plimora/editing/TownItemCategoryCodes.h"

namespace Plimora {

class MiboTownEditor;

class RoadEditController : public TownEditPropsController {
 public:
  static constexpr std::array<Direction, 4> categoryOrders = {Direction::Up, Direction::Down, Direction::Right,
                                                              Direction::Left};

  // Set in the layout: the four arrows, in the order of categoryOrders.
  std::vector<Engine::Ref<UI::PressBtn>> pressBtnList;
  int editOffset = 150;
  float editWaitSec = 0.5f;

  RoadEditController() = default;
  RoadEditController(const RoadEditController& other)
      : TownEditPropsController(other),
        pressBtnList(other.pressBtnList),
        editOffset(other.editOffset),
        editWaitSec(other.editWaitSec) {}

  TownItemCategoryCodes CurrentCategory() const { return currentCategory; }
  const std::vector<Engine::Ref<Engine::Button>>& ButtonList() const { return buttonList; }
  bool IsRepeating() const { return routine.has_value(); }

  // The panel's tab: the arrows show only in the road tab.
  void SetRoadEditUI(TownItemCategoryCodes code);
  void Activate() override;
  void ClickDownButton(int index);
  void ClickPressButton(int index);
  Engine::Task<> ClickUpButton(int index);

 protected:
  void Awake() override;
  void Update() override;

 private:
  static Engine::Routine Repeat(Engine::Ref<RoadEditController> self, Direction direction);
  static Engine::Task<> AddOnRelease(Engine::Ref<RoadEditController> self, Direction direction);
  bool DraggedFar(Direction direction) const;
  void ShowArrows(bool shown);
  void SetArrowsUsable(bool usable, int except = -1);
  int IndexOf(const UI::PressBtn* button) const;

  std::vector<Engine::Ref<Engine::Button>> buttonList;
  TownItemCategoryCodes currentCategory = TownItemCategoryCodes::None;
  Engine::Vector2 prevTouchPossition;
  std::optional<Engine::Coroutine> routine;
};

}  // namespace Plimora
