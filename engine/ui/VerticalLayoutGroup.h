// VerticalLayoutGroup: children in one column, top to bottom (see HorizontalOrVerticalLayoutGroup).
// Owned by its GameObject; main thread only.
//
//   auto* column = content->AddComponent<Engine::VerticalLayoutGroup>();
//   column->SetSpacing(8); column->SetChildControlHeight(false);
#pragma once

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace Engine {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() = default;
  VerticalLayoutGroup(const VerticalLayoutGroup& other) = default;

  void CalculateLayoutInputHorizontal() override {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
  }
  void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }

 protected:
  void SetLayoutAxis(int axis) override { SetChildrenAlongAxis(axis, true); }
};

}  // namespace Engine
