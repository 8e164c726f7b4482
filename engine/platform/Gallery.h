// Gallery: the phone's photo gallery as the app uses it: the picker for images and videos, the media
// kind of a file, saving a texture or copying a video into an album, and loading a picked image.
// This is the headless stand-in: the picker is answered by GalleryDriver (the user's choice reaches
// the callback on the main thread in the next frame); albums are folders under
// "<persistent data>/Gallery", and saves and loads are real and done when the call returns.
// Main thread, except the pick calls and IsMediaPickerBusy (any thread).
//
//   if (Engine::Gallery::CanSelectMultipleMediaTypes())
//     Engine::Gallery::GetMixedMediaFromGallery([](std::string path) { Use(path); },
//                                               Engine::MediaType::Image | Engine::MediaType::Video, "");
//   Engine::Gallery::SaveImageToGallery(*photo, "Plimora", "PhotoZone_1", [](bool ok, std::string path) {});
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"

namespace Engine {

// Flags: a picker may offer several kinds at once.
enum class MediaType { None = 0, Image = 1, Video = 2, Audio = 4 };
constexpr MediaType operator|(MediaType a, MediaType b) {
  return static_cast<MediaType>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasMediaType(MediaType set, MediaType kind) {
  return (static_cast<int>(set) & static_cast<int>(kind)) != 0;
}

// What an open picker offers; GalleryDriver reads it.
struct GalleryPickRequest {
  MediaType kinds = MediaType::Image;
  bool multiple = false;
  std::string title;
  std::string mime;
};

class Gallery {
 public:
  // The chosen file, empty when the user cancelled.
  using PickCallback = std::function<void(std::string path)>;
  // The chosen files, none when the user cancelled.
  using MultiPickCallback = std::function<void(std::vector<std::string> paths)>;
  // Whether it was saved, and the saved file's path (empty on failure).
  using SaveCallback = std::function<void(bool success, std::string path)>;

  // Whether one picker can offer images and videos together (GetMixedMediaFromGallery).
  static bool CanSelectMultipleMediaTypes();
  static bool IsMediaPickerBusy();

  // Each opens the picker; false (and the callback is never called) while another pick is open.
  static bool GetImageFromGallery(PickCallback callback, std::string title = "", std::string mime = "image/*");
  static bool GetImagesFromGallery(MultiPickCallback callback, std::string title = "", std::string mime = "image/*");
  static bool GetVideoFromGallery(PickCallback callback, std::string title = "", std::string mime = "video/*");
  static bool GetMixedMediaFromGallery(PickCallback callback, MediaType kinds, std::string title = "");

  // The kind of the file from its first bytes; None for a missing file or an unknown format.
  static MediaType GetMediaTypeOfFile(const std::filesystem::path& path);

  // Encodes the texture (JPEG for a ".jpg" or ".jpeg" name, else PNG, adding ".png" to a name
  // without extension) into the album; an existing file of the name is replaced. The callback has
  // run when this returns.
  static void SaveImageToGallery(const Texture2D& image, const std::string& album, const std::string& fileName,
                                 const SaveCallback& callback);
  // Copies the file into the album under fileName; the callback has run when this returns.
  static void SaveVideoToGallery(const std::filesystem::path& existingFile, const std::string& album,
                                 const std::string& fileName, const SaveCallback& callback);
  // The folder of an album; empty for a name that is not a single folder name.
  static std::filesystem::path AlbumPath(const std::string& album);

  // A PNG or JPEG file as a new texture, scaled down to at most maxSize on its longer side
  // (maxSize <= 0: any size). Null, with a warning, when the file is missing or no such image.
  static std::shared_ptr<Texture2D> LoadImageAtPath(const std::filesystem::path& path, int maxSize = -1,
                                                    bool markTextureNonReadable = true, bool generateMipmaps = true);
};

}  // namespace Engine
