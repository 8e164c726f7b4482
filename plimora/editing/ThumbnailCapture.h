// ThumbnailCapture: the home scene's thumbnail camera: for one frame it replaces the player camera,
// captures the screen, keeps the centre square of the thumbnail's size and writes it as PNG. Scene
// parts listen to the pre- and post-capture events to hide and show themselves. Owned by its
// GameObject in the home scene; main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"

namespace Plimora {

class ThumbnailCapture : public Engine::Behaviour {
 public:
  using OnCaptured = std::function<void(const std::string& path)>;

  // Set in the scene; normally switched off.
  Engine::Ref<Engine::Camera> _thumbnailCam;
  Engine::Vector2 _imageSize{580, 580};

  Engine::Event<> OnPreCaptureListener;
  Engine::Event<> OnPostCaptureListener;

  ThumbnailCapture() = default;
  ThumbnailCapture(const ThumbnailCapture& other)
      : Engine::Behaviour(other), _thumbnailCam(other._thumbnailCam), _imageSize(other._imageSize) {}

  // Started, not awaited; the callback gets the path once the PNG is written.
  void CaptureThumbnail(std::string path, OnCaptured callback);
  // The w x h centre of the image; pixels beyond a smaller image are clear black.
  static std::shared_ptr<Engine::Texture2D> CropCentre(const Engine::Texture2D& image, int w, int h);

 private:
  Engine::Routine CaptureRoutine(std::string path, OnCaptured callback);
  void SetPlayerCamera(bool on);
};

}  // namespace Plimora
