// BedInteraction: a bed the avatar can lie on: while the player stands at it, the world buttons of
// all its places and the home row's bed button (else the overlay's action strip) lay the avatar at
// the clicked place. The owner place is the one the picker sees; its sub-places name it as
// `_owner`. Owned by its GameObject; main thread only.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "plimora/ui/ActionUI.h"
#include "plimora/ui/UIAction.h"
#include "plimora/world/InteractionBase.h"
#include "plimora/world/ObjectButton.h"

namespace Plimora {

class PlayerController;

class BedInteraction : public InteractionBase {
 public:
  static constexpr const char* kBedButtonName = "Bed";

  // Set on the bed; the button may be missing.
  Engine::Ref<ObjectButton> _button;
  Engine::Ref<Engine::Transform> _playerPosition;
  std::vector<Engine::Ref<BedInteraction>> _subInteractions;
  bool _isSub = false;
  Engine::Ref<BedInteraction> _owner;

  BedInteraction() = default;
  // A copy binds its own button when it wakes.
  BedInteraction(const BedInteraction& other)
      : InteractionBase(other),
        _button(other._button),
        _playerPosition(other._playerPosition),
        _subInteractions(other._subInteractions),
        _isSub(other._isSub),
        _owner(other._owner) {}

  Engine::GameObject* BtnObj() const { return _button ? _button->gameObject() : nullptr; }
  static bool existBtnGroup();
  bool IsPlayerOnBed() const { return _isPlayerOnBed; }

  void Awake() override;
  void Start() override;
  void ActiveBtn(bool value);
  void OnStartInteraction() override;
  void OnFinshInteraction() override;
  void InteractionToBed();

 private:
  const UI::UIAction& BedAction();

  Engine::Ref<PlayerController> _playerController;
  Engine::Ref<UI::ActionUI> _actionUI;
  UI::UIAction _bedAction;
  bool _isPlayerOnBed = false;
};

}  // namespace Plimora
