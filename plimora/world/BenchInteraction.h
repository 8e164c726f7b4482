// BenchInteraction: a seat the avatar can sit on: while the player stands at it, its world button
// and the sit button of the scene's row (campus, town or home; else the overlay's action strip) put
// the avatar on it. A piece with several places (a sofa) has one owner seat that the picker sees and
// sub-seats whose world buttons the owner shows with its own. Owned by its GameObject; main thread.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIEvent.h"
#include "plimora/ui/ActionUI.h"
#include "plimora/ui/UIAction.h"
#include "plimora/world/InteractionBase.h"
#include "plimora/world/ObjectButton.h"

namespace Plimora {

class BenchInteraction : public InteractionBase {
 public:
  static constexpr const char* kSitButtonName = "Sit";

  // Set on the seat; the buttons may be missing.
  Engine::Ref<ObjectButton> _sitButton;
  Engine::Ref<Engine::Transform> _playerPosition;
  std::vector<Engine::Ref<BenchInteraction>> _subInteractions;
  bool _isSub = false;
  Engine::Ref<Engine::Button> _button;
  Engine::UIEvent<> StartInteractionEvent;
  Engine::UIEvent<> FnishInteractionEvent;

  BenchInteraction() = default;
  // A copy binds its own buttons when it wakes.
  BenchInteraction(const BenchInteraction& other)
      : InteractionBase(other),
        _sitButton(other._sitButton),
        _playerPosition(other._playerPosition),
        _subInteractions(other._subInteractions),
        _isSub(other._isSub),
        _button(other._button),
        StartInteractionEvent(other.StartInteractionEvent),
        FnishInteractionEvent(other.FnishInteractionEvent) {}

  Engine::GameObject* SitBtnObj() const { return _sitButton ? _sitButton->gameObject() : nullptr; }
  bool IsPlayerSeated() const { return _isPlayerSeated; }
  static bool ExistBtnGroup();

  void Awake() override;
  void Start() override;
  void OnStartInteraction() override;
  void OnFinshInteraction() override;
  void InteractToBench();
  void HideButton();

 private:
  const UI::UIAction& SitAction();
  void ShowOwnButtons(bool show);

  Engine::Ref<UI::ActionUI> _actionUI;
  UI::UIAction _sitAction;
  bool _isPlayerSeated = false;
};

}  // namespace Plimora
