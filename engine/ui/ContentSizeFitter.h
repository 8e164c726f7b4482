// ContentSizeFitter: sizes its own rect along each axis to the min or preferred size of the layout
// elements on its object (a layout group's content, a text's lines), keeping the anchors. A self
// controller: it runs before the groups on its object. Owned by its GameObject; main thread only.
//
//   auto* fit = content->AddComponent<Engine::ContentSizeFitter>();
//   fit->SetVerticalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
#pragma once

#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {

class ContentSizeFitter : public UIBehaviour, public ILayoutSelfController {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  ContentSizeFitter() = default;
  ContentSizeFitter(const ContentSizeFitter& other) = default;

  FitMode horizontalFit() const { return fit_[0]; }
  FitMode verticalFit() const { return fit_[1]; }
  void SetHorizontalFit(FitMode mode) { Set(0, mode); }
  void SetVerticalFit(FitMode mode) { Set(1, mode); }

  void SetLayoutHorizontal() override { Fit(0); }
  void SetLayoutVertical() override { Fit(1); }

  void OnEnable() override { SetDirty(); }
  void OnDisable() override { SetDirty(); }
  void OnRectTransformDimensionsChange() override { SetDirty(); }

 private:
  void Set(int axis, FitMode mode);
  void Fit(int axis);
  void SetDirty();

  FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace Engine
