// The space storage requests the error-code table needs: creating the user's storage (answer to
// "10611") and fetching it again.
#include "plimora/backend/NetworkManager.h"

namespace Plimora::Network {
namespace {

NetworkManager::OnSuccess Notify(std::function<void()> action) {
  if (!action) return {};
  return [action](const Engine::JsonValue&) { action(); };
}

NetworkManager::OnFailure NotifyFailure(std::function<void()> action) {
  if (!action) return {};
  return [action](const std::string&) { action(); };
}

}  // namespace

void NetworkManager::CreateSpaceStorage(std::function<void()> onSuccess, std::function<void()> onFailure) {
  Post("Space/CreateSpaceStorage", GetQuery({"userSeqNo", _userSeqNo}), Notify(std::move(onSuccess)),
       NotifyFailure(std::move(onFailure)));
}

void NetworkManager::GetSpaceStorage(std::function<void()> onSuccess, std::function<void()> onFailure) {
  Post("Space/GetSpaceStorage", GetQuery({"userSeqNo", _userSeqNo}), Notify(std::move(onSuccess)),
       NotifyFailure(std::move(onFailure)));
}

}  // namespace Plimora::Network
