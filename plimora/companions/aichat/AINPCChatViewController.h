// AINPCChatViewController: the pet chat's screen layout: landscape for every step but the chat, which
// follows the device between portrait and landscape (reference resolution, the pet's stage and the
// list's offsets each way), keeps the list above the on-screen keyboard and, in landscape, lifts the
// pet's stage while the keyboard is up. Owned by its GameObject; main thread only.
#pragma once

#include <cstdint>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "plimora/companions/aichat/AINPCPetPanelState.h"

namespace Plimora {

class AINPCChatPanelBase;

enum class RotateState : std::int32_t { Portrait = 0, Landscape = 1, TransparPortrait = 2, TransparLandscape = 3 };

class AINPCChatViewController : public Engine::Behaviour {
 public:
  std::int32_t portraitScrollRectY = -710;
  std::int32_t portraitIslandTransY = -336;
  std::int32_t landScapeIslandMaxTransY = -228;
  float pendulumMovementdistance = 2;
  float pendulumMovementSpeed = 3;
  Engine::Vector2 landscapeVector{2340, 1080};
  Engine::Vector2 portraitVector{1080, 2340};
  float prevKeyboardHigh = 0;
  float currentKeyKeyboardHigh = 0;
  Engine::Vector2 scrollViewMaxRect, scrollViewMinRect;
  Engine::Vector2 islandDefaultRect;
  double ratio = 1;
  float lerpSpeed = 7;
  RotateState rotateState = RotateState::Landscape;

  Engine::Ref<Engine::RectTransform> scrollViewRect;
  Engine::Ref<AINPCChatPanelBase> chatPanel;
  Engine::Ref<Engine::RectTransform> islandRect;
  Engine::Ref<Engine::GameObject> islandCover;
  Engine::Ref<Engine::GameObject> helloSceneobject;
  Engine::Ref<Engine::GameObject> nPCViewPort;
  Engine::Ref<Engine::CanvasScaler> canvasScaler;
  AINPCPetPanelState panelState = AINPCPetPanelState::None;

  AINPCChatViewController() = default;
  AINPCChatViewController(const AINPCChatViewController& other) = default;

  void Awake() override;
  void Start() override;
  void Update() override;

  Engine::Task<> SetRotate(AINPCPetPanelState state);
  void SetPortrait();
  void SetLandscape();
  void RefreshScroller();
  void CheckKeyboadHigh();
  void CheckRotate();
  void PendulumMovement();
  Engine::Routine LerfPosition(float x, float y);

 private:
  Engine::Routine TurnThen(bool toPortrait);
  void StopGlide();
  Engine::Coroutine lerpRoutine;
  bool lerping_ = false;
};

}  // namespace Plimora
