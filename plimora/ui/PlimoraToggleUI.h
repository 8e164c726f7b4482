// PlimoraToggleUI: a form toggle (agree to the terms...) whose requirement is met while it is on,
// and which Clear puts back to the state it woke with. Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "plimora/ui/RequirableUI.h"

namespace Plimora::UI {

class PlimoraToggleUI : public RequirableUI {
 public:
  // Set on the template.
  Engine::Ref<Engine::Text> _descriptionText;

  PlimoraToggleUI() = default;
  PlimoraToggleUI(const PlimoraToggleUI& other) = default;

  // The toggle on its own object, found on first access when it has not woken yet.
  Engine::Toggle* Toggle();
  Engine::Text* DescriptionText() const { return _descriptionText.get(); }
  // The toggle is active, enabled and on.
  bool IsRequirePass() const override;
  void Clear();

  void Awake() override;

 private:
  Engine::Ref<Engine::Toggle> _toggle;
  bool _originalValue = false;
};

}  // namespace Plimora::UI
