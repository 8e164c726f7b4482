// MiboPhotoAvatarArea: the photo editor's small 3D stage: the picture behind the avatar, the camera
// that renders the stage into the editor's image view, and the handle whose five buttons turn,
// move, dismiss, shrink and enlarge the avatar. The data service makes it from its template and
// hears its two outputs. Owned by its GameObject; main thread only.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Engine {
class Sprite;
class Texture2D;
}  // namespace Engine

namespace Plimora {

enum class HandleButtonType { Rotate = 0, Down = 1, Up = 2, Model = 3 };

class MiboPhotoAvatarArea : public Engine::Behaviour {
 public:
  static constexpr const char* kBlueprint = "Essentials/Blueprints/Photo/MiboPhotoAvatarArea";
  static constexpr float scale = 1.1f;
  // The handle buttons by index.
  enum ButtonIndex { kRotateButton = 0, kMoveButton = 1, kCloseButton = 2, kDownButton = 3, kUpButton = 4 };

  std::function<void(HandleButtonType, float)> OnClickButton;
  std::function<void(Engine::Vector3)> OnClickMoveButton;
  Engine::Ref<Engine::Camera> renderTextureCamera;
  Engine::Ref<Engine::Image> backgroundImage;
  Engine::Ref<Engine::GameObject> handleObject;
  std::array<Engine::Ref<Engine::Button>, 5> buttons;
  Engine::Vector3 defaultHandlePosition;
  bool isMove = false;

  // The stage template: camera into a render texture, background, handle with its buttons.
  static void BuildTemplate(Engine::GameObject& root);
  static void RegisterBlueprint();

  Engine::Camera* RenderTextureCamera() const { return renderTextureCamera.get(); }
  Engine::GameObject* HandleObject() const { return handleObject.get(); }
  void SetBackgroundImage(std::shared_ptr<Engine::Sprite> sprite);
  void SetBackgroundImage(std::shared_ptr<Engine::Texture2D> texture);

  // Presses what a ray hit: a handle button, or else the avatar; true when a drag may start.
  bool ClickButton(Engine::GameObject* hit);
  void ActiveHandle();
  // One drag step: moves the handle in x and y and passes the step on; always true.
  bool ClickButtonMove(float dx, float dy, float dz);
  void ResetPosition(float x, float y, float z);

  void Start() override;

 private:
  void InitButtons();
};

}  // namespace Plimora
