// MiboPhotoUtility: the photo studio's stateless helpers: screen pixels under an interface
// rectangle, sprites as textures, editor resources downloaded into the local resource folder, images
// by address, gallery saves into the app's album and the share sheet. Main thread only; the awaitable
// ones resume on the main loop.
//
//   co_await Engine::WaitForEndOfFrame();
//   std::shared_ptr<Engine::Texture2D> shot = MiboPhotoUtility::GetTexture(*frame->rectTransform());
//   std::string saved = MiboPhotoUtility::SaveCapturedImage("MiboPhoto_20261230120000.png", *shot);
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/core/Routine.h"
#include "plimora/backend/GlimmetRecords.h"
#include "plimora/photo/GlimmetGroupCode.h"

namespace Engine {
class RectTransform;
class Sprite;
class Texture2D;
}  // namespace Engine

namespace Plimora {

class MiboPhotoUtility {
 public:
  static constexpr std::string_view kAlbum = "Plimora";

  // Call after the frame has been drawn (at the end of the frame).
  static std::shared_ptr<Engine::Texture2D> GetTexture(const Engine::RectTransform& rect);
  // The sprite's own texture when the sprite spans its width, else a copy of the sprite's pixels.
  static std::shared_ptr<Engine::Texture2D> SpriteToTexture(const Engine::Sprite& sprite);

  // <persistent data>/<folderName>/<"IOS" or "AOS">/<group member name, or its number>; not created.
  static std::filesystem::path ResourceFolder(std::string_view folderName, GlimmetGroupCode group);
  // The file a download address lands in inside folder; none (logged) for an address whose last
  // segment is no plain file name.
  static std::optional<std::filesystem::path> LocalFileFor(const std::filesystem::path& folder,
                                                           std::string_view address);
  // Fetches the resource's file into its folder, replacing an earlier copy; the path, or none.
  static Engine::Task<std::optional<std::string>> Download(std::string folderName, GlimmetGroupCode group,
                                                           Network::MiboPhotoResource resource);

  static Engine::Task<std::shared_ptr<Engine::Sprite>> GetImage(std::string address);
  // Only server addresses: a resource whose address is no http(s) address gives none (logged), so a
  // record cannot choose a file of the device to read.
  static Engine::Task<std::shared_ptr<Engine::Sprite>> GetImage(Network::MiboPhotoResource resource);
  static bool CheckURLValid(std::string_view text);
  // A sprite over the whole texture, pivot in the centre.
  static std::shared_ptr<Engine::Sprite> WholeSprite(std::shared_ptr<Engine::Texture2D> texture);

  // Saves the texture into the album; the saved file's path, empty when the gallery reported none.
  static std::string SaveCapturedImage(const std::string& fileName, const Engine::Texture2D& texture);
  static std::string SaveCapturedImage(const std::string& folderName, const std::string& fileName,
                                       const Engine::Texture2D& texture);
  // As SaveCapturedImage once the image write permission is granted; empty when refused.
  static Engine::Task<std::string> SaveImageIOS(std::string fileName, std::shared_ptr<Engine::Texture2D> texture);
  // Copies the video into the album under its own name; the copy's path, empty on failure.
  static std::string MoveVideoFileToAndroidGallery(const std::filesystem::path& path);
  // As above once the video write permission is granted; none when refused.
  static Engine::Task<std::optional<std::string>> MoveVideoFileToiOSGallery(std::filesystem::path path);

  // True once the gallery permission is granted, asking the user when it is not yet.
  static Engine::Task<bool> AskGalleryPermission(std::string permission);

  // Run on the calling screen object: opens the share sheet with the file once the path is set.
  static Engine::Routine ShareFile(std::string path);
  // A gallery name: the prefix, the local time as "yyyyMMddHHmmss", then ".png".
  static std::string TimedPngName(std::string_view prefix);
};

}  // namespace Plimora
