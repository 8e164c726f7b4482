// LinkPlayerDriver: where the video-site link player finds the media of a link. The phone's kit
// asks the site; headless, the driver maps each address to local files (a picture file, and a sound
// file or the picture file's own sound) and keeps the requests it was asked, with their quality.
// Process-wide, cleared when the engine resets; main thread only.
//
//   Engine::LinkPlayerDriver::Map("https://video.example/watch?v=abc", picturePath, soundPath);
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Engine {

enum class LinkQuality { Auto, Low, Medium, HD, FullHD };

class LinkPlayerDriver {
 public:
  struct Media {
    std::string picture;
    // Empty: the sound comes with the picture file.
    std::string sound;
  };
  struct Request {
    std::string url;
    LinkQuality quality;
  };

  static void Map(const std::string& url, std::string picture, std::string sound = {});
  static void Clear();
  // The files of a link; none for an address the site does not know.
  static std::optional<Media> Resolve(const std::string& url, LinkQuality quality);
  static const std::vector<Request>& requests();
};

}  // namespace Engine
