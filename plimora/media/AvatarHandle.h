// AvatarHandle: the placement handle of a small avatar stage that its own camera renders into a
// picture (the photo studio's and the shorts booth's): five buttons that turn, start a move, dismiss,
// shrink and enlarge, pressed by rays of that camera. The stage's owner hears the presses and the drag
// steps; the stage says where the handle shows. Owned by its GameObject; main thread only.
#pragma once

#include <array>
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"

namespace Plimora {

enum class HandleButtonType { Rotate = 0, Down = 1, Up = 2, Model = 3 };

class AvatarHandle : public Engine::Behaviour {
 public:
  static constexpr float scale = 1.1f;
  static constexpr float kTurnDegrees = 45;
  // The handle buttons by index.
  enum ButtonIndex { kRotateButton = 0, kMoveButton = 1, kCloseButton = 2, kDownButton = 3, kUpButton = 4 };

  std::function<void(HandleButtonType, float)> OnClickButton;
  std::function<void(Engine::Vector3)> OnClickMoveButton;
  Engine::Ref<Engine::Camera> renderTextureCamera;
  Engine::Ref<Engine::GameObject> handleObject;
  std::array<Engine::Ref<Engine::Button>, 5> buttons;
  bool isMove = false;

  Engine::Camera* RenderTextureCamera() const { return renderTextureCamera.get(); }
  Engine::GameObject* HandleObject() const { return handleObject.get(); }

  // Presses what a ray hit: a handle button, or else the avatar, which shows the handle; true when a
  // drag may start (the move button).
  bool ClickButton(Engine::GameObject* hit);
  virtual void ActiveHandle() = 0;
  // One drag step: the handle moves in x and y and the step goes on; always true.
  bool MoveHandle(Engine::Vector3 delta);

 protected:
  AvatarHandle() = default;
  AvatarHandle(const AvatarHandle&) = default;
  // Each button's press; an unset output is skipped.
  void InitButtons();
  void HideHandle();
};

}  // namespace Plimora
