// MiboPhotoDataManager: the photo studio's data service: the current creation, made from a template
// the backend sends. So far the least the video-to-motion page needs: the creation itself (the
// download of its resources comes with the studio). Made on first use, kept for the run; main
// thread only.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/async/Task.h"
#include "plimora/backend/GlimmetRecords.h"

namespace Plimora {

class MiboPhotoDataManager {
 public:
  static MiboPhotoDataManager& Instance();

  // Fetches the template; true once it is the current creation, false when none arrives.
  Engine::Task<bool> CreateMiboPhoto(std::int32_t index);
  std::optional<Network::MiboPhotoData>& CurrentCreation() { return current_; }

 private:
  MiboPhotoDataManager() = default;
  std::optional<Network::MiboPhotoData> current_;
};

}  // namespace Plimora
