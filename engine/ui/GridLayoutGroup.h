// GridLayoutGroup: children in a grid of equal cells (cellSize, spacing), filled along startAxis from
// startCorner; the number of columns or rows may be fixed by the constraint, otherwise as many fit
// as the group's size allows. The grid as a whole is aligned by childAlignment. Owned by its
// GameObject; main thread only.
//
//   auto* grid = content->AddComponent<Engine::GridLayoutGroup>();
//   grid->SetCellSize({200, 240}); grid->SetSpacing({10, 10});
//   grid->SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount); grid->SetConstraintCount(4);
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine {

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  GridLayoutGroup() = default;
  GridLayoutGroup(const GridLayoutGroup& other) = default;

  Corner startCorner() const { return startCorner_; }
  void SetStartCorner(Corner c) { Set(startCorner_, c); }
  Axis startAxis() const { return startAxis_; }
  void SetStartAxis(Axis a) { Set(startAxis_, a); }
  Vector2 cellSize() const { return cellSize_; }
  void SetCellSize(Vector2 size) { Set(cellSize_, size); }
  Vector2 spacing() const { return spacing_; }
  void SetSpacing(Vector2 spacing) { Set(spacing_, spacing); }
  Constraint constraint() const { return constraint_; }
  void SetConstraint(Constraint c) { Set(constraint_, c); }
  int constraintCount() const { return constraintCount_; }
  void SetConstraintCount(int count) { Set(constraintCount_, count < 1 ? 1 : count); }

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;

 protected:
  void SetLayoutAxis(int axis) override { SetCellsAlongAxis(axis); }

 private:
  void SetCellsAlongAxis(int axis);
  // Cells that fit along an axis of this size (at least 1).
  int FitCount(float size, int axis) const;

  Corner startCorner_ = Corner::UpperLeft;
  Axis startAxis_ = Axis::Horizontal;
  Vector2 cellSize_{100, 100};
  Vector2 spacing_;
  Constraint constraint_ = Constraint::Flexible;
  int constraintCount_ = 2;
};

}  // namespace Engine
