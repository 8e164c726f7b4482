// LayoutElement: sizes set by hand for the layout of its object, winning over what the object's other
// parts report (priority 1 by default); -1 leaves a size to them. ignoreLayout takes the object out
// of its parent group's layout. Owned by its GameObject; main thread only.
//
//   auto* e = spacer->AddComponent<Engine::LayoutElement>();
//   e->SetPreferredHeight(40); e->SetFlexibleWidth(1);
#pragma once

#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {

class LayoutElement : public UIBehaviour, public ILayoutElement, public ILayoutIgnorer {
 public:
  LayoutElement() = default;
  LayoutElement(const LayoutElement& other) = default;

  bool ignoreLayout() const override { return ignoreLayout_; }
  void SetIgnoreLayout(bool on) { Set(ignoreLayout_, on); }
  float minWidth() const override { return min_[0]; }
  float minHeight() const override { return min_[1]; }
  float preferredWidth() const override { return preferred_[0]; }
  float preferredHeight() const override { return preferred_[1]; }
  float flexibleWidth() const override { return flexible_[0]; }
  float flexibleHeight() const override { return flexible_[1]; }
  int layoutPriority() const override { return priority_; }
  void SetMinWidth(float v) { Set(min_[0], v); }
  void SetMinHeight(float v) { Set(min_[1], v); }
  void SetPreferredWidth(float v) { Set(preferred_[0], v); }
  void SetPreferredHeight(float v) { Set(preferred_[1], v); }
  void SetFlexibleWidth(float v) { Set(flexible_[0], v); }
  void SetFlexibleHeight(float v) { Set(flexible_[1], v); }
  void SetLayoutPriority(int v) { Set(priority_, v); }

  void CalculateLayoutInputHorizontal() override {}
  void CalculateLayoutInputVertical() override {}

  void OnEnable() override { SetDirty(); }
  void OnDisable() override { SetDirty(); }

 private:
  template <class T>
  void Set(T& field, T value) {
    if (field == value) return;
    field = value;
    SetDirty();
  }
  void SetDirty();

  bool ignoreLayout_ = false;
  float min_[2] = {-1, -1};
  float preferred_[2] = {-1, -1};
  float flexible_[2] = {-1, -1};
  int priority_ = 1;
};

}  // namespace Engine
