/*
 * Photographs the avatar on a preview stage: it turns the capture camera on, sets the avatar to a
 * fixed rotation, waits for the frame to end, reads the camera's target into a texture and puts
 * the stage back. The callback runs last, and only when there is a picture.
 */
#include "plimora/avatar/AvatarOutfitCapture.h"

#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "engine/math/Quaternion.h"
#include "engine/render/RenderTexture.h"
#include "plimora/ui/DecorateAvatarPreviewPlace.h"

namespace Plimora {
namespace {

std::shared_ptr<Engine::Texture2D> ReadTarget(Engine::RenderTexture& target) {
  Engine::RenderTexture* previous = Engine::RenderTexture::active();
  // ReadPixels reads from the active render target, so the previous one is restored afterwards.
  Engine::RenderTexture::SetActive(&target);
  auto picture = std::make_shared<Engine::Texture2D>(target.width(), target.height(), Engine::TextureFormat::RGBA32,
                                                     false, true);
  picture->ReadPixels(Engine::Rect(0, 0, static_cast<float>(target.width()), static_cast<float>(target.height())), 0,
                      0);
  picture->Apply();
  Engine::RenderTexture::SetActive(previous);
  return picture;
}

}  // namespace

Engine::Routine AvatarOutfitCapture::Capture(Engine::Ref<UI::DecorateAvatarPreviewPlace> stage, OnPicture done) {
  Engine::Camera* camera = stage ? stage->AvatarCaptureCamera() : nullptr;
  if (!camera || !camera->targetTexture()) {
    Engine::Debug::LogError("[AvatarOutfitCapture] the stage has no capture camera with a target texture");
    co_return;
  }
  stage->ActivateCaptureCamera();
  // Held as a Ref because the avatar may be destroyed during the wait.
  Engine::Ref<Engine::Transform> avatar = stage->ProductRoot();
  const Engine::Quaternion turned = avatar ? avatar->rotation() : Engine::Quaternion::identity();
  if (avatar) avatar->SetRotation(Engine::Quaternion::Euler(0, 180, 0));
  co_await Engine::WaitForEndOfFrame();
  // The stage went away during the wait, so nothing is left to restore and the callback is not
  // called.
  if (!stage) co_return;
  std::shared_ptr<Engine::Texture2D> picture;
  if (Engine::Camera* still = stage->AvatarCaptureCamera(); still && still->targetTexture())
    picture = ReadTarget(*still->targetTexture());
  if (avatar) avatar->SetRotation(turned);
  stage->DeactivateCaptureCamera();
  if (picture && done) done(std::move(picture));
}

}  // namespace Plimora
