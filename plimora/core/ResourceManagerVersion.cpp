// ResourceManager: the version service — the newest app version, the resource list and what the
// lobby's download screen reads of it (the hash text and the total size), and the app-newer test.

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/json/Json.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/core/Utility.h"
#include "plimora/core/VersionText.h"

namespace Plimora {
namespace {

constexpr std::string_view kNewestPath = "Version/GetNewestVersionResource";
constexpr std::string_view kVersionPath = "Version/GetVersionResource";

// A number's or a text's own text; the JSON text of anything else.
std::string TextOf(const Engine::JsonValue* value) {
  if (!value || value->is_null()) return {};
  if (value->is_string()) return value->get<std::string>();
  if (value->is_number_unsigned()) return std::to_string(value->get<std::uint64_t>());
  if (value->is_number_integer()) return std::to_string(value->get<std::int64_t>());
  return Engine::Json::Dump(*value);
}

}  // namespace

void ResourceManager::PostVersionRequest(std::string path, std::vector<std::string> fields, bool newest) {
  _isLoading = true;
  Engine::Ref<ResourceManager> self(this);
  Network::NetworkManager::Instance()->Post(
      std::move(path), Network::NetworkManager::GetQuery(fields),
      [self, newest](const Engine::JsonValue& result) {
        if (!self) return;
        if (newest)
          self->OnGetNewestVersion(result);
        else
          self->OnGetResourceList(result);
      },
      [self](const std::string& err) {
        if (self) self->OnFailedToGetResources(err);
      },
      /*isOnlyResultValue=*/true, /*useNetworkLoading=*/true);
}

Engine::Routine ResourceManager::AssignNewestResourceVersionRoutine() {
  PostVersionRequest(std::string(kNewestPath), {"appTypeCode", Utility::GetAppTypeCode()}, /*newest=*/true);
  co_await Engine::WaitWhile([this] { return _isLoading; });
}

Engine::Routine ResourceManager::RequestResourceList() {
  const std::string& version = Engine::Application::version();
  const std::vector<std::string_view> parts = SplitVersion(version);
  if (parts.size() == 3) {
    PostVersionRequest(std::string(kVersionPath),
                       {"releaseVersionNo", std::string(parts[0]), "majorVersionNo", std::string(parts[1]),
                        "minorVersionNo", std::string(parts[2]), "appTypeCode", Utility::GetAppTypeCode()},
                       /*newest=*/false);
  } else {
    PostVersionRequest(std::string(kNewestPath), {"appTypeCode", Utility::GetAppTypeCode()}, /*newest=*/false);
  }
  co_await Engine::WaitWhile([this] { return _isLoading; });
}

void ResourceManager::OnGetNewestVersion(const Engine::JsonValue& result) {
  *_assets = result;
  _isLoading = false;
  _newestVersion = TextOf(Engine::Json::Find(result, "releaseVersionNo")) + "." +
                   TextOf(Engine::Json::Find(result, "majorVersionNo")) + "." +
                   TextOf(Engine::Json::Find(result, "minorVersionNo"));
}

void ResourceManager::OnGetResourceList(const Engine::JsonValue& result) {
  *_assets = result;
  _isLoading = false;
}

void ResourceManager::OnFailedToGetResources(const std::string& err) {
  Engine::Debug::LogError("[ResourceManager] the version service failed: " + err);
  _isLoading = false;
  OnFailLoadAssetBundles.Invoke();
}

void ResourceManager::StartGetResouceVersionRoutine(std::function<void(const std::string&)> hashStringAction) {
  StartCoroutine(GetResourceVersionRoutine(std::move(hashStringAction)));
}

void ResourceManager::StartGetResouceSizeRoutine(std::function<void(std::uint64_t)> useDataSizeAction) {
  StartCoroutine(GetResourceSizeRoutine(std::move(useDataSizeAction)));
}

Engine::Routine ResourceManager::GetResourceVersionRoutine(std::function<void(const std::string&)> hashStringAction) {
  co_await RequestResourceList();
  if (_assets->is_null()) co_return;
  const Engine::JsonValue* list = Engine::Json::Find(*_assets, "assetList");
  std::string hash;
  for (std::size_t i = 0; list && list->is_array() && i < list->size() && i < std::size_t(MaxDownLoadCnt()); ++i)
    hash += TextOf(Engine::Json::Find((*list)[i], "resourceAssetHashContent"));
  if (hashStringAction) hashStringAction(hash);
}

Engine::Routine ResourceManager::GetResourceSizeRoutine(std::function<void(std::uint64_t)> useDataSizeAction) {
  co_await RequestResourceList();
  if (_assets->is_null()) co_return;
  std::optional<std::uint64_t> total = TotalSize();
  if (!total) {
    Engine::Debug::LogError("[ResourceManager] the resource list has no readable \"totalResourceAssetFileSize\"");
    co_return;
  }
  if (useDataSizeAction) useDataSizeAction(*total);
}

bool ResourceManager::IsNewerAppVersionFromServerNewest(int checkCount) const {
  if (_newestVersion.empty()) return true;
  // A version without an order is not known to be ahead of the release.
  return CompareVersions(Engine::Application::version(), _newestVersion, checkCount).value_or(0) > 0;
}

}  // namespace Plimora
