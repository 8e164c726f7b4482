/*
 * Keeps the single backend client and its choice of server environment. The first call of Instance
 * makes the client and reads the stored environment name; later calls return the same object until
 * an engine reset drops it. A change of environment is stored, then the session is cleared, then
 * listeners are told.
 */
#include "plimora/backend/MiboNetworkManager.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/PlayerPrefs.h"
#include "plimora/backend/PlimoraExceptionExtensions.h"

namespace Plimora::Network {
namespace {

std::unique_ptr<MiboNetworkManager>& Slot() {
  static std::unique_ptr<MiboNetworkManager> instance;
  // Registers the hook once per process, however often the slot is emptied and refilled.
  static bool hooked = [] {
    // A test's client, with its session and environment, ends with the test.
    Engine::AddResetHook([] { Slot().reset(); });
    return true;
  }();
  (void)hooked;
  return instance;
}

}  // namespace

MiboNetworkManager& MiboNetworkManager::Instance() {
  std::unique_ptr<MiboNetworkManager>& slot = Slot();
  if (slot) return *slot;
  // The constructor is private, so std::make_unique could not call it.
  slot.reset(new MiboNetworkManager());
  const std::string stored = Engine::PlayerPrefs::GetString(kServerEnvironmentKey, EnvironmentName(ServerEnvironmentType::Product));
  if (std::optional<ServerEnvironmentType> environment = ParseEnvironment(stored)) {
    slot->_serverEnvironment = *environment;
  } else {
    Engine::Debug::LogWarning("[MiboNetworkManager] unknown server environment \"" + stored + "\" stored; using Product");
  }
  return *slot;
}

void MiboNetworkManager::SetServerEnvironment(ServerEnvironmentType environment) {
  // Setting the current value again must not sign the user out.
  if (environment == _serverEnvironment) return;
  _serverEnvironment = environment;
  Engine::PlayerPrefs::SetString(kServerEnvironmentKey, EnvironmentName(environment));
  if (Engine::Status saved = Engine::PlayerPrefs::Save(); !saved.ok())
    Engine::Debug::LogError("[MiboNetworkManager] server environment not saved: " + saved.ToString());
  userData.ClearSignInV2Info();
  // Comes last, so listeners already find the new environment and a cleared session.
  OnServerEnvironmentChanged.Invoke(environment);
}

std::string_view MiboNetworkManager::EnvironmentName(ServerEnvironmentType environment) {
  return environment == ServerEnvironmentType::Develop ? "Develop" : "Product";
}

std::optional<MiboNetworkManager::ServerEnvironmentType> MiboNetworkManager::ParseEnvironment(std::string_view name) {
  if (name == "Product") return ServerEnvironmentType::Product;
  if (name == "Develop") return ServerEnvironmentType::Develop;
  // The match is exact: "develop" gives nothing.
  return std::nullopt;
}

bool MiboNetworkManager::TryParseException(std::exception_ptr ex, std::optional<PlimoraDataBase<>>& error) {
  return PlimoraExceptionExtensions::TryReadFailedRequest(ex, error);
}

}  // namespace Plimora::Network
