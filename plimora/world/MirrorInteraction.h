// MirrorInteraction: a mirror before which the user decorates the avatar and the pet: while the
// player stands at it, its world button and the home row's avatar button (else the overlay's
// "DecorateAvatar" action) open the decorating screen. A home that holds one on an active object
// has a mirror. Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Ref.h"
#include "plimora/ui/ActionUI.h"
#include "plimora/ui/UIAction.h"
#include "plimora/world/InteractionBase.h"
#include "plimora/world/ObjectButton.h"

namespace Plimora {

class MirrorInteraction : public InteractionBase {
 public:
  static constexpr const char* kDecorateButtonName = "DecorateAvatar";

  // Set on the mirror; may be missing.
  Engine::Ref<ObjectButton> _button;

  MirrorInteraction() = default;
  MirrorInteraction(const MirrorInteraction& other) : InteractionBase(other), _button(other._button) {}

  ObjectButton* Btn() const { return _button.get(); }
  static bool existBtnGroup();

  void Awake() override;
  void Start() override;
  void ActiveBtn(bool value);
  void OnStartInteraction() override;
  void OnFinshInteraction() override;
  void DecorateAvatar();

 private:
  const UI::UIAction& DecorateAction();

  Engine::Ref<UI::ActionUI> _actionUI;
  UI::UIAction _decorateAction;
};

}  // namespace Plimora
