/*
 * Takes a thumbnail of the scene in one coroutine: it switches cameras, tells the listeners, waits
 * for the end of the frame, captures, crops and writes, then undoes the switch in reverse order.
 * CaptureThumbnail only starts it, so the caller learns of the end through the callback.
 */
#include "plimora/editing/ThumbnailCapture.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "engine/render/ScreenCapture.h"
#include "engine/store/DataFolder.h"
#include "plimora/avatar/CameraController.h"
#include "plimora/core/Client.h"

namespace Plimora {

void ThumbnailCapture::CaptureThumbnail(std::string path, OnCaptured callback) {
  StartCoroutine(CaptureRoutine(std::move(path), std::move(callback)));
}

void ThumbnailCapture::SetPlayerCamera(bool on) {
  Client* client = Client::GetInstance();
  if (CameraController* rig = client ? client->CameraController() : nullptr) rig->gameObject()->SetActive(on);
}

// Path and callback are taken by value because the routine outlives the call that started it.
Engine::Routine ThumbnailCapture::CaptureRoutine(std::string path, OnCaptured callback) {
  SetPlayerCamera(false);
  if (_thumbnailCam) _thumbnailCam->gameObject()->SetActive(true);
  OnPreCaptureListener.Invoke();
  // Cameras and listeners must change before this wait so that the captured frame shows the
  // change; without it the screen could still hold the player's view.
  co_await Engine::WaitForEndOfFrame();
  std::shared_ptr<Engine::Texture2D> shot = Engine::ScreenCapture::CaptureScreenshotAsTexture();
  std::shared_ptr<Engine::Texture2D> thumbnail =
      CropCentre(*shot, static_cast<int>(_imageSize.x), static_cast<int>(_imageSize.y));
  const std::filesystem::path file(path);
  const std::vector<std::uint8_t> png = thumbnail->EncodeToPNG();
  const Engine::DataFolder folder(file.parent_path());
  Engine::Status written = folder.MakeDirs();
  if (written.ok())
    written = folder.WriteFile(file.filename().string(),
                               std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
  // A failure is only logged; the steps below still run, so the scene comes back and the callback
  // is called with the path.
  if (!written.ok()) Engine::Debug::LogError("[ThumbnailCapture] " + path + ": " + written.ToString());
  OnPostCaptureListener.Invoke();
  if (_thumbnailCam) _thumbnailCam->gameObject()->SetActive(false);
  SetPlayerCamera(true);
  thumbnail.reset();
  if (callback) callback(path);
}

std::shared_ptr<Engine::Texture2D> ThumbnailCapture::CropCentre(const Engine::Texture2D& image, int w, int h) {
  auto cropped = std::make_shared<Engine::Texture2D>(w, h, Engine::TextureFormat::RGB24, false);
  // On a 1920 x 1080 screen a 580 x 580 crop starts at (670, 250). An image 500 wide gives x0 =
  // -40, and the columns outside it keep the clear fill.
  const int x0 = (image.width() - w) / 2;
  const int y0 = (image.height() - h) / 2;
  std::vector<Engine::Color> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h),
                                    Engine::Color(0, 0, 0, 0));
  for (int i = 0; i < h; ++i)
    for (int j = 0; j < w; ++j) {
      const int x = x0 + j, y = y0 + i;
      if (x >= 0 && y >= 0 && x < image.width() && y < image.height())
        pixels[static_cast<std::size_t>(i) * w + j] = image.GetPixel(x, y);
    }
  cropped->SetPixels(pixels);
  cropped->Apply();
  return cropped;
}

}  // namespace Plimora
