#include "plimora/photo/MiboPhotoDataManager.h"

#include "engine/core/Engine.h"
#include "plimora/backend/MiboNetworkManager.h"

namespace Plimora {

MiboPhotoDataManager& MiboPhotoDataManager::Instance() {
  static MiboPhotoDataManager* instance = [] {
    static MiboPhotoDataManager made;
    Engine::AddResetHook([] { made.current_.reset(); });
    return &made;
  }();
  return *instance;
}

Engine::Task<bool> MiboPhotoDataManager::CreateMiboPhoto(std::int32_t index) {
  current_.reset();
  std::optional<Network::MiboPhotoData> data =
      co_await Network::MiboNetworkManager::Instance().GetGlimmetTemplate(index);
  if (!data) co_return false;
  current_ = std::move(*data);
  co_return true;
}

}  // namespace Plimora
