/*
 * Carries a photo from the camera to the gallery step. Render draws the camera into an off-screen
 * texture and copies the pixels out, FileName stamps the name, and BindConfirm connects the
 * popup's buttons to the caller's actions. WithGalleryPermission wraps a save in the platform's
 * permission request. No state is kept between calls; the callbacks own whatever they need later.
 */
#include "plimora/media/GalleryPhoto.h"

#include <cstdio>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Screen.h"
#include "engine/core/WallClock.h"
#include "engine/platform/Permission.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"

namespace Plimora {

std::shared_ptr<Engine::Texture2D> GalleryPhoto::Render(Engine::Camera& camera) {
  const int width = Engine::Screen::width();
  const int height = Engine::Screen::height();
  auto target = std::make_shared<Engine::RenderTexture>(width, height, 24);
  camera.SetTargetTexture(target);
  camera.Render();
  auto picture = std::make_shared<Engine::Texture2D>(width, height, Engine::TextureFormat::RGB24, false);
  // ReadPixels takes its pixels from the active render texture, so the target is made active for
  // the copy and the former one is put back for whoever was using it.
  Engine::RenderTexture* previous = Engine::RenderTexture::active();
  Engine::RenderTexture::SetActive(target.get());
  picture->ReadPixels(Engine::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)), 0, 0);
  Engine::RenderTexture::SetActive(previous);
  picture->Apply();
  // The camera lets go of the off-screen target before returning, or its later frames would go
  // there too.
  camera.SetTargetTexture(nullptr);
  return picture;
}

std::string GalleryPhoto::FileName(const std::string& prefix) {
  const Engine::LocalDateTime now = Engine::WallClock::LocalNow();
  // A four-digit year gives 19 characters, as in 2031-04-09-08-05-07, plus the terminator;
  // snprintf never writes past the array. Zero padding makes names with one prefix sort by time.
  char time[32];
  std::snprintf(time, sizeof time, "%04d-%02d-%02d-%02d-%02d-%02d", now.year, now.month, now.day, now.hour,
                now.minute, now.second);
  return prefix + time;
}

void GalleryPhoto::BindConfirm(Engine::GameObject* popup, Engine::Button* confirm, Engine::Button* cancel,
                               Action save, Action saveWithPermission, Action onCancel) {
  // The popup may be destroyed before a click. The listeners then skip hiding it but still run
  // their action.
  const Engine::Ref<Engine::GameObject> shown(popup);
  if (confirm) {
    confirm->onClick.RemoveAllListeners();
    // The actions are moved into the listener, which outlives this call. The platform is looked up
    // at the click, not when the button is bound.
    confirm->onClick.AddListener([shown, save = std::move(save), saveWithPermission = std::move(saveWithPermission)] {
      if (shown) shown->SetActive(false);
      if (Engine::Application::platform() == Engine::RuntimePlatform::IPhonePlayer)
        saveWithPermission();
      else
        save();
    });
  }
  if (cancel) {
    cancel->onClick.RemoveAllListeners();
    cancel->onClick.AddListener([shown, onCancel = std::move(onCancel)] {
      if (shown) shown->SetActive(false);
      onCancel();
    });
  }
}

// With the permission already held, save runs before this returns. Otherwise one of the two
// actions runs from the request's callback, so callers must not count on the picture being saved
// on return.
void GalleryPhoto::WithGalleryPermission(Action save, Action refused) {
  if (Engine::Permission::HasUserAuthorizedPermission(Engine::Permission::kGalleryWriteImages)) {
    save();
    return;
  }
  Engine::Permission::RequestUserPermission(
      std::string(Engine::Permission::kGalleryWriteImages),
      [save = std::move(save), refused = std::move(refused)](const std::string&, Engine::PermissionResult result) {
        // Every answer other than Granted leads to refused.
        if (result == Engine::PermissionResult::Granted)
          save();
        else
          refused();
      });
}

void GalleryPhoto::LogSaved(bool ok, const std::string& path) {
  Engine::Debug::Log("Saved Image to : " + std::string(ok ? "True" : "False") + " " + path);
}

}  // namespace Plimora
