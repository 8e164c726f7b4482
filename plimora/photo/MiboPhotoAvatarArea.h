// MiboPhotoAvatarArea: the photo editor's small 3D stage: the picture behind the avatar, the camera
// that renders the stage into the editor's image view, and the handle whose five buttons turn,
// move, dismiss, shrink and enlarge the avatar. The data service makes it from its template and
// hears its two outputs. Owned by its GameObject; main thread only.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"
#include "plimora/media/AvatarHandle.h"

namespace Engine {
class Sprite;
class Texture2D;
}  // namespace Engine

namespace Plimora {

class MiboPhotoAvatarArea : public AvatarHandle {
 public:
  static constexpr const char* kBlueprint = "Essentials/Blueprints/Photo/MiboPhotoAvatarArea";

  Engine::Ref<Engine::Image> backgroundImage;
  Engine::Vector3 defaultHandlePosition;

  MiboPhotoAvatarArea() = default;
  MiboPhotoAvatarArea(const MiboPhotoAvatarArea&) = default;

  // The stage template: camera into a render texture, background, handle with its buttons.
  static void BuildTemplate(Engine::GameObject& root);
  static void RegisterBlueprint();

  void SetBackgroundImage(std::shared_ptr<Engine::Sprite> sprite);
  void SetBackgroundImage(std::shared_ptr<Engine::Texture2D> texture);

  void ActiveHandle() override;
  // One drag step: moves the handle in x and y and passes the step on; always true.
  bool ClickButtonMove(float dx, float dy, float dz) { return MoveHandle({dx, dy, dz}); }
  void ResetPosition(float x, float y, float z);

  void Start() override;
};

}  // namespace Plimora
