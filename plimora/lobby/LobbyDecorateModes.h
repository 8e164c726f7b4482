// LobbyDecorateModes: the lobby's avatar and pet decorate modes. A tap on the avatar or the pet, the
// lobby panel's decorate button or the main menu's avatar entry slides the background to that half,
// hands the lobby's preview pet over to the decorate view and opens the avatar-and-pet decorate
// panel on the matching tab; closing the panel slides everything back. While a transition runs the
// drag rotator and the panel's close buttons and switch are locked; a transition that fails is
// logged and releases the lock. One per lobby scene, beside the lobby background; owned by its
// GameObject; main thread only.
#pragma once

#include <functional>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "plimora/avatar/AvatarAndPetDecorateEditUIPanel.h"
#include "plimora/companions/Pet.h"
#include "plimora/lobby/LobbyBackground.h"

namespace Plimora {

class LobbyDecorateModes : public Engine::Behaviour {
 public:
  enum class DecorateModes { Normal = 0, DecorateAvatar = 1, DecoratePet = 2 };

  // Set on the template.
  Engine::Ref<LobbyBackground> _lobbyBackgroundCanvas;
  // The lobby's preview pet; unset, the pet standing at either pet anchor.
  std::function<Pet*()> lobbyPet;

  LobbyDecorateModes() = default;
  LobbyDecorateModes(const LobbyDecorateModes& other)
      : Engine::Behaviour(other), _lobbyBackgroundCanvas(other._lobbyBackgroundCanvas), lobbyPet(other.lobbyPet) {}

  static LobbyDecorateModes* GetInstance() { return _instance.get(); }

  DecorateModes DecorateMode() const { return _decorateMode; }
  bool IsMoveToDecorateAnimating() const { return _isMoveToDecorateAnimating; }
  bool NeedShowPetOnPetDecorate() const { return needShowPetOnPetDecorate; }

  // Each starts its transition and returns at once.
  void OnClickDecorateAvatar();
  void OnClickDecoratePet();
  void _OnClickDecoratePet() { OnClickDecoratePet(); }
  void OnDecoratePanelUIClose();

  // Locks (true) or frees the rotator and the decorate panel's close buttons and switch.
  void SetMoveToDecorateAnimating(bool animating);
  void InitAvatarAndPetDecorateEditUIPanel(AvatarAndPetDecorateEditUIPanel::ToggleTypes toggleType);
  void ClearAvatarAndPetDecorateEditUIPanel();

  // The transition started last, for whoever must wait for it; empty before the first.
  const Engine::Task<>& RunningTransition() const { return _transition; }

  void Awake() override;
  void OnDestroy() override;

 private:
  using Transition = Engine::Task<> (*)(Engine::Ref<LobbyDecorateModes>, DecorateModes previous);

  void BeginTransition(DecorateModes mode, Transition transition);
  static Engine::Task<> Guarded(Engine::Ref<LobbyDecorateModes> self, Engine::Task<> transition);
  static Engine::Task<> ToAvatar(Engine::Ref<LobbyDecorateModes> self, DecorateModes previous);
  static Engine::Task<> ToPet(Engine::Ref<LobbyDecorateModes> self, DecorateModes previous);
  static Engine::Task<> ToNormal(Engine::Ref<LobbyDecorateModes> self, DecorateModes previous);
  static Engine::Task<> HandPetOver(Engine::Ref<LobbyDecorateModes> self, Engine::Ref<Pet> pet);

  Pet* FindLobbyPet() const;
  AvatarAndPetDecorateEditUIPanel* DecoratePanel() const;
  void ShowLobbyPanel(bool shown) const;

  static inline Engine::Ref<LobbyDecorateModes> _instance;
  DecorateModes _decorateMode = DecorateModes::Normal;
  bool _isMoveToDecorateAnimating = false;
  bool needShowPetOnPetDecorate = false;
  Engine::Task<> _transition;
  Engine::Ref<AvatarAndPetDecorateEditUIPanel> _boundPanel;
  Engine::EventHandle _avatarCloseListener = 0, _petCloseListener = 0;
  Engine::EventHandle _switchAvatarListener = 0, _switchPetListener = 0;
};

}  // namespace Plimora
