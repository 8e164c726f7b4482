/*
 * Measures and places a grid of equal cells. The two CalculateLayoutInput methods turn the child
 * count and the constraint into a column or row count and report the size that takes;
 * SetCellsAlongAxis then sizes the children on the horizontal pass and positions them on the
 * vertical one. In a flexible grid the height depends on how many columns fit the current width,
 * so the width must be settled before the vertical calculation runs.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <climits>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

// Rounds up, with a little taken off first so that float error in an exact quotient can't add a
// row or column: 6 by 3 gives 2, 7 by 3 gives 3.
int CeilDiv(int count, int per) { return Mathf::CeilToInt(count / static_cast<float>(per) - 0.001f); }

}  // namespace

int GridLayoutGroup::FitCount(float size, int axis) const {
  const float step = cellSize_[axis] + spacing_[axis];
  // A step of zero or less would make the division meaningless, so the count is unlimited and
  // callers bound it by the number of children.
  if (step <= 0) return INT_MAX;
  const float pad = axis == 0 ? padding().horizontal() : padding().vertical();
  // n cells need only n - 1 gaps, so one spacing is added to the room before dividing. 350 wide
  // with cells of 100 and spacing 10 gives 360 / 110, so 3 columns.
  return Mathf::Max(1, Mathf::FloorToInt((size - pad + spacing_[axis] + 0.001f) / step));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  const int n = static_cast<int>(rectChildren().size());
  int minColumns = 0, preferredColumns = 0;
  if (constraint_ == Constraint::FixedColumnCount) {
    minColumns = preferredColumns = constraintCount_;
  } else if (constraint_ == Constraint::FixedRowCount) {
    minColumns = preferredColumns = CeilDiv(n, constraintCount_);
  } else {
    minColumns = 1;
    // A flexible grid prefers to be about square: 7 children ask for 3 columns.
    preferredColumns = Mathf::CeilToInt(std::sqrt(static_cast<float>(n)));
  }
  const float pad = padding().horizontal();
  SetLayoutInputForAxis(pad + (cellSize_.x + spacing_.x) * minColumns - spacing_.x,
                        pad + (cellSize_.x + spacing_.x) * preferredColumns - spacing_.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  const int n = static_cast<int>(rectChildren().size());
  int minRows = 0;
  if (constraint_ == Constraint::FixedColumnCount) {
    minRows = CeilDiv(n, constraintCount_);
  } else if (constraint_ == Constraint::FixedRowCount) {
    // The fixed row count is reported even when the children fill fewer rows.
    minRows = constraintCount_;
  } else {
    minRows = Mathf::CeilToInt(n / static_cast<float>(FitCount(rectTransform()->rect().width, 0)));
  }
  const float minSpace = padding().vertical() + (cellSize_.y + spacing_.y) * minRows - spacing_.y;
  SetLayoutInputForAxis(minSpace, minSpace, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
  const auto& children = rectChildren();
  const int n = static_cast<int>(children.size());
  if (axis == 0) {
    // Sizes only; positions wait for the vertical pass, when the grid's height is known.
    for (RectTransform* c : children) c->SetPlacement(Vector2::up(), Vector2::up(), cellSize_, c->anchoredPosition());
    return;
  }
  // The clamps below need an upper bound of at least 1.
  if (n == 0) return;
  const Vector2 size = rectTransform()->rect().size();
  int countX = 1, countY = 1;
  if (constraint_ == Constraint::FixedColumnCount) {
    countX = constraintCount_;
    if (n > countX) countY = n / countX + (n % countX > 0 ? 1 : 0);
  } else if (constraint_ == Constraint::FixedRowCount) {
    countY = constraintCount_;
    if (n > countY) countX = n / countY + (n % countY > 0 ? 1 : 0);
  } else {
    countX = FitCount(size.x, 0);
    countY = FitCount(size.y, 1);
  }
  // Relies on the order of the Corner values: odd ones are on the right, the last two at the
  // bottom.
  const int cornerX = static_cast<int>(startCorner_) % 2;
  const int cornerY = static_cast<int>(startCorner_) / 2;
  int perMainAxis, actualX, actualY;
  if (startAxis_ == Axis::Horizontal) {
    perMainAxis = countX;
    // The actual counts cover only what the children occupy, so that alignment moves the visible
    // block: 3 children with room for 5 columns are aligned as 3 columns.
    actualX = Mathf::Clamp(countX, 1, n);
    actualY = constraint_ == Constraint::FixedRowCount
                  ? Mathf::Min(countY, n)
                  : Mathf::Clamp(countY, 1, Mathf::CeilToInt(n / static_cast<float>(perMainAxis)));
  } else {
    perMainAxis = countY;
    actualY = Mathf::Clamp(countY, 1, n);
    actualX = constraint_ == Constraint::FixedColumnCount
                  ? Mathf::Min(countX, n)
                  : Mathf::Clamp(countX, 1, Mathf::CeilToInt(n / static_cast<float>(perMainAxis)));
  }
  const Vector2 required(actualX * cellSize_.x + (actualX - 1) * spacing_.x,
                         actualY * cellSize_.y + (actualY - 1) * spacing_.y);
  const Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
  for (int i = 0; i < n; ++i) {
    // With 3 columns filled across, child 4 lands in column 1, row 1.
    int x = startAxis_ == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
    int y = startAxis_ == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
    // Mirrors within the occupied block, so the first child starts in the chosen corner.
    if (cornerX == 1) x = actualX - 1 - x;
    if (cornerY == 1) y = actualY - 1 - y;
    SetChildAlongAxis(children[i], 0, start.x + (cellSize_.x + spacing_.x) * x, cellSize_.x, 1);
    SetChildAlongAxis(children[i], 1, start.y + (cellSize_.y + spacing_.y) * y, cellSize_.y, 1);
  }
}

}  // namespace Engine
