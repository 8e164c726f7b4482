// The usage logs: where the signed-in user is (one space and one menu at a time), reported to the
// backend as entered ("2301") and left ("2302"), and the lookup of one server code.
#include "plimora/backend/NetworkManager.h"
#include "plimora/backend/NetworkManagerAdapters.h"

namespace Plimora::Network {
namespace {

constexpr std::string_view kEntered = "2301";
constexpr std::string_view kLeft = "2302";

}  // namespace

void NetworkManager::ReportSpace(const std::string& spaceCode, std::string_view usageCode,
                                 std::function<void()> onFinish) {
  Post("Usage/CreateUserSpaceUsage",
       GetQuery({"userSeqNo", _userSeqNo, "spaceCode", spaceCode, "usageCode", std::string(usageCode)}),
       NetworkManagerAdapters::SuccessNotifier(onFinish), NetworkManagerAdapters::FailureNotifier(onFinish), true,
       false);
}

void NetworkManager::ReportMenu(const std::string& menuCode, std::string_view usageCode,
                                std::function<void()> onFinish) {
  Post("Usage/CreateUserMenuUsage",
       GetQuery({"userSeqNo", _userSeqNo, "menuCode", menuCode, "usageCode", std::string(usageCode)}),
       NetworkManagerAdapters::SuccessNotifier(onFinish), NetworkManagerAdapters::FailureNotifier(onFinish), true,
       false);
}

void NetworkManager::CreateUserSpaceUsage(const std::string& spaceCode) {
  if (!IsSignIn() || spaceCode == _currentSpaceCode) return;
  if (_currentSpaceCode.empty()) return CreateUserSpaceIn(spaceCode);
  // Entering follows the leave report's end, whatever it was.
  Engine::Ref<NetworkManager> self(this);
  CreateUserSpaceOut([self, spaceCode] {
    if (self) self->CreateUserSpaceIn(spaceCode);
  });
}

void NetworkManager::CreateUserSpaceIn(const std::string& spaceCode) {
  ReportSpace(spaceCode, kEntered, {});
  _currentSpaceCode = spaceCode;
}

void NetworkManager::CreateUserSpaceOut(std::function<void()> onFinishAction) {
  if (_currentSpaceCode.empty()) return;
  Engine::Ref<NetworkManager> self(this);
  ReportSpace(_currentSpaceCode, kLeft, [self, onFinishAction] {
    if (self) self->_currentSpaceCode.clear();
    if (onFinishAction) onFinishAction();
  });
}

void NetworkManager::CreateUserMenuUsage(const std::string& menuCode) {
  if (!IsSignIn() || menuCode == _currentMenuCode) return;
  if (_currentMenuCode.empty()) return CreateUserMenuIn(menuCode);
  Engine::Ref<NetworkManager> self(this);
  CreateUserMenuOut([self, menuCode] {
    if (self) self->CreateUserMenuIn(menuCode);
  });
}

void NetworkManager::CreateUserMenuIn(const std::string& menuCode) {
  ReportMenu(menuCode, kEntered, {});
  _currentMenuCode = menuCode;
}

void NetworkManager::CreateUserMenuOut(std::function<void()> onFinishAction) {
  if (_currentMenuCode.empty()) return;
  Engine::Ref<NetworkManager> self(this);
  ReportMenu(_currentMenuCode, kLeft, [self, onFinishAction] {
    if (self) self->_currentMenuCode.clear();
    if (onFinishAction) onFinishAction();
  });
}

void NetworkManager::CreateUserMenuOut(const std::string& targetMenuCode) {
  if (_currentMenuCode != targetMenuCode || targetMenuCode.empty()) return;
  CreateUserMenuOut(std::function<void()>());
}

void NetworkManager::GetCode(const std::string& groupCode, const std::string& code, OnSuccess onSuccess,
                             std::function<void()> onFailure) {
  Post("Common/GetCode", GetQuery({"groupCode", groupCode, "code", code}), std::move(onSuccess),
       NetworkManagerAdapters::FailureNotifier(std::move(onFailure)), false, true);
}

}  // namespace Plimora::Network
