// SearchConstants: where the floor-plan server's thumbnails and map images are kept, under the
// persistent data folder. Main thread only.
#pragma once

#include <filesystem>

#include "engine/core/Application.h"

namespace Plimora {

struct SearchConstants {
  static std::filesystem::path thumbnailPath() { return Engine::Application::persistentDataPath() / "thumbnail"; }
  static std::filesystem::path mapImagePath() { return Engine::Application::persistentDataPath() / "mapImage"; }
};

}  // namespace Plimora
