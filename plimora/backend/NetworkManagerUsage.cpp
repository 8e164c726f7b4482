// The usage logs: where the signed-in user is (one space and one menu at a time), reported to the
// backend as entered ("2301") and left ("2302"), and the lookup of one server code.
#include "plimora/backend/NetworkManager.h"
#include "plimora/backend/NetworkManagerAdapters.h"

namespace Plimora::Network {

// A report ends (the action runs) only while this client lives: the routine posting it dies with it.
void NetworkManager::ReportUsage(const char* path, const char* codeField, const std::string& code,
                                 std::string_view usageCode, std::function<void()> onFinish) {
  Post(path, GetQuery({"userSeqNo", _userSeqNo, codeField, code, "usageCode", std::string(usageCode)}),
       NetworkManagerAdapters::SuccessNotifier(onFinish), NetworkManagerAdapters::FailureNotifier(onFinish), true,
       false);
}

UsageReport NetworkManager::SpaceUsage() {
  return UsageReport([this](const std::string& code, std::string_view usageCode, std::function<void()> onFinish) {
    ReportUsage("Usage/CreateUserSpaceUsage", "spaceCode", code, usageCode, std::move(onFinish));
  });
}

UsageReport NetworkManager::MenuUsage() {
  return UsageReport([this](const std::string& code, std::string_view usageCode, std::function<void()> onFinish) {
    ReportUsage("Usage/CreateUserMenuUsage", "menuCode", code, usageCode, std::move(onFinish));
  });
}

void NetworkManager::CreateUserSpaceUsage(const std::string& spaceCode) {
  if (IsSignIn()) _spaceUsage.Use(spaceCode);
}

void NetworkManager::CreateUserSpaceIn(const std::string& spaceCode) { _spaceUsage.In(spaceCode); }

void NetworkManager::CreateUserSpaceOut(std::function<void()> onFinishAction) {
  _spaceUsage.Out(std::move(onFinishAction));
}

void NetworkManager::CreateUserMenuUsage(const std::string& menuCode) {
  if (IsSignIn()) _menuUsage.Use(menuCode);
}

void NetworkManager::CreateUserMenuIn(const std::string& menuCode) { _menuUsage.In(menuCode); }

void NetworkManager::CreateUserMenuOut(std::function<void()> onFinishAction) {
  _menuUsage.Out(std::move(onFinishAction));
}

void NetworkManager::CreateUserMenuOut(const std::string& targetMenuCode) { _menuUsage.OutOf(targetMenuCode); }

void NetworkManager::GetCode(const std::string& groupCode, const std::string& code, OnSuccess onSuccess,
                             std::function<void()> onFailure) {
  Post("Common/GetCode", GetQuery({"groupCode", groupCode, "code", code}), std::move(onSuccess),
       NetworkManagerAdapters::FailureNotifier(std::move(onFailure)), false, true);
}

}  // namespace Plimora::Network
