// PlimoraToggleGroupUI: a form's group of toggles whose requirement is met while any of them is on.
// Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/ToggleGroup.h"
#include "plimora/ui/RequirableUI.h"

namespace Plimora::UI {

class PlimoraToggleGroupUI : public RequirableUI {
 public:
  PlimoraToggleGroupUI() = default;
  PlimoraToggleGroupUI(const PlimoraToggleGroupUI& other) = default;

  // The group is active, enabled and has a toggle on.
  bool IsRequirePass() const override;

  void Awake() override { _toggleGroup = GetComponent<Engine::ToggleGroup>(); }

 private:
  Engine::Ref<Engine::ToggleGroup> _toggleGroup;
};

}  // namespace Plimora::UI
