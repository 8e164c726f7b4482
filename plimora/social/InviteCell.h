// InviteCell: a member of the chat overlay's invite list with its select toggle, an optional state mark
// and an optional image for a toggle that takes no taps. Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"
#include "plimora/social/MemberCell.h"

namespace Plimora {

class InviteCell : public MemberCell {
 public:
  // Set on the template; the last two may be absent.
  Engine::Ref<Engine::Toggle> _toggle;
  Engine::Ref<Engine::GameObject> _stateobj;
  Engine::Ref<Engine::GameObject> _toggleDisableImage;

  InviteCell() = default;
  InviteCell(const InviteCell& other) = default;

  bool IsSelected() const { return _toggle && _toggle->isOn(); }
  // Interactable and off, the state mark and the disabled image hidden.
  void ResetToggle();
  void SelectToggle();

  void Start() override { ResetToggle(); }
};

}  // namespace Plimora
