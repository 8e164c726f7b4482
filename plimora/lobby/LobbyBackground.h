// LobbyBackground: the wide picture behind the lobby panel with the user's avatar on its left half
// and the pet on its right half. It slides between the normal layout and the avatar and pet
// decorate layouts, keeps the pet's two anchors, and turns a tap on the avatar or the pet into the
// lobby's decorate mode. Lives on the lobby scene's background canvas, owned by its GameObject;
// main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"
#include "plimora/avatar/AvatarOrPetDragRotator.h"
#include "plimora/ui/DecorateAvatarPreviewPlace.h"

namespace Plimora {

class LobbyBackground : public Engine::Behaviour, public Engine::IPointerClickHandler {
 public:
  static constexpr float maxMoveWidthValue = -400;
  static constexpr float moveWidthValue = -375;
  static constexpr float baseWidth = 2340;
  static constexpr float baseHeight = 1080;
  static constexpr float backgroundWidth = 2735;
  static constexpr float animTime = 0.5f;
  static constexpr float normalAvatarAnchorX = -320;
  static constexpr float decorateAvatarAnchorX = -200;

  // Set on the template.
  Engine::Ref<Engine::Transform> _avatarBackground;
  Engine::Ref<Engine::Transform> _petBackground;
  Engine::Ref<UI::DecorateAvatarPreviewPlace> _avatarPreviewPlace;
  Engine::Ref<Engine::Transform> _lobbyPetPreviewAnchor;
  Engine::Ref<Engine::Transform> _decoratePetPreviewAnchor;
  Engine::Ref<AvatarOrPetDragRotator> avatarOrPetDragRotator;

  LobbyBackground() = default;
  LobbyBackground(const LobbyBackground& other) = default;

  // The avatar half's x in the avatar decorate view: wider screens slide further, up to -400.
  static float MoveValueFor(float screenWidth, float screenHeight);
  float moveValue() const { return _moveValue; }

  UI::DecorateAvatarPreviewPlace* AvatarPreviewPlace() const { return _avatarPreviewPlace.get(); }
  // The stage's product root, under which the preview avatar hangs.
  Engine::Transform* AvatarPreviewAnchor() const;
  Engine::Transform* LobbyPetPreviewAnchor() const { return _lobbyPetPreviewAnchor.get(); }
  Engine::Transform* DecoratePetPreviewAnchor() const { return _decoratePetPreviewAnchor.get(); }
  AvatarOrPetDragRotator* GetAvatarOrPetDragRotator() const { return avatarOrPetDragRotator.get(); }

  // Each slides the two halves and the avatar stage over animTime.
  void ApplyAvatarDecorateBackground();
  void ApplyPetDecorateBackground();
  void ApplyNormalBackground();

  void Awake() override;
  // A one-finger tap on the avatar or the pet, not ending a drag, starts that decorate mode.
  void OnPointerClick(Engine::PointerEventData& eventData) override;

 private:
  void Slide(float avatarHalfX, float petHalfX, float stageX);

  float _moveValue = maxMoveWidthValue;
};

}  // namespace Plimora
