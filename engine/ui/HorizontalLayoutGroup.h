// HorizontalLayoutGroup: children in one row, left to right (see HorizontalOrVerticalLayoutGroup).
// Owned by its GameObject; main thread only.
//
//   auto* row = strip->AddComponent<Engine::HorizontalLayoutGroup>();
//   row->SetSpacing(10); row->SetChildForceExpandWidth(false);
#pragma once

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace Engine {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() = default;
  HorizontalLayoutGroup(const HorizontalLayoutGroup& other) = default;

  void CalculateLayoutInputHorizontal() override {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
  }
  void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }

 protected:
  void SetLayoutAxis(int axis) override { SetChildrenAlongAxis(axis, false); }
};

}  // namespace Engine
