// The popups of the callback client (wired to the UI manager's common popup).
#include "engine/core/Log.h"
#include "plimora/backend/NetworkManager.h"

namespace Plimora::Network {

void NetworkManager::ShowCommonPopup(std::string content, std::function<void()> onConfirm) {
  Engine::Debug::LogWarning("[popup] " + content);
  (void)onConfirm;
}

void NetworkManager::ShowWarningPopup(std::string content, std::string semicontent) {
  Engine::Debug::LogWarning("[popup] " + content + " / " + semicontent);
}

void NetworkManager::ShowNetworkErrorPopup(std::function<void()> postRetry) {
  Engine::Debug::LogWarning("[popup] network error");
  (void)postRetry;
}

}  // namespace Plimora::Network
