#include "plimora/backend/NetworkManager.h"

#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/core/AppSettings.h"

namespace Plimora::Network {

std::string NetworkManager::API_ENDPOINT() {
  const AppSettings& settings = AppSettings::Current();
  return MiboNetworkManager::Instance().ServerEnvironment() == MiboNetworkManager::ServerEnvironmentType::Develop
             ? settings.developBaseUrl
             : settings.productBaseUrl;
}

}  // namespace Plimora::Network
