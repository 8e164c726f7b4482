// GalleryPhoto: what the photo features share from the shot to the gallery: the camera's view at
// the screen's size, the file name with the local time, the confirm popup's two buttons, and the
// save that asks for the gallery's image permission first where the platform wants it. Static;
// main thread only.
//
//   std::shared_ptr<Engine::Texture2D> picture = GalleryPhoto::Render(*camera);
//   GalleryPhoto::BindConfirm(popup, ok, cancel, save, saveWithPermission, finish);
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Button;
class Camera;
class GameObject;
class Texture2D;
}  // namespace Engine

namespace Plimora {

class GalleryPhoto {
 public:
  using Action = std::function<void()>;

  // The camera's view at the screen's size as an RGB picture.
  static std::shared_ptr<Engine::Texture2D> Render(Engine::Camera& camera);
  // prefix + the local time as "yyyy-MM-dd-HH-mm-ss".
  static std::string FileName(const std::string& prefix);
  // Each button hides the popup first; confirm then saves (with the permission asked on iPhones),
  // cancel runs onCancel. Listeners of an earlier shot are replaced.
  static void BindConfirm(Engine::GameObject* popup, Engine::Button* confirm, Engine::Button* cancel, Action save,
                          Action saveWithPermission, Action onCancel);
  // save once the gallery's image permission is granted, asked for when it is not; refused otherwise.
  static void WithGalleryPermission(Action save, Action refused);
  // The gallery's answer, as both features log it.
  static void LogSaved(bool ok, const std::string& path);
};

}  // namespace Plimora
