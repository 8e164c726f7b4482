// ResourceManager: the bundle download — the resource list read and checked, each bundle's address
// built and checked, the five bundles fetched one after another with progress.
#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/assets/BundleDownload.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/json/Json.h"
#include "engine/net/Url.h"
#include "engine/store/SafePath.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/core/ResourceManagerMeter.h"

namespace Plimora {
namespace {

// A whole number, as a number or as its decimal text; none for anything else or beyond max.
std::optional<std::uint64_t> WholeNumber(const Engine::JsonValue* value, std::uint64_t max) {
  if (!value) return std::nullopt;
  std::uint64_t out = 0;
  if (value->is_number_unsigned()) {
    out = value->get<std::uint64_t>();
  } else if (value->is_number_integer()) {
    if (value->get<std::int64_t>() < 0) return std::nullopt;
    out = static_cast<std::uint64_t>(value->get<std::int64_t>());
  } else if (value->is_string()) {
    const std::string& text = value->get_ref<const std::string&>();
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  } else {
    return std::nullopt;
  }
  if (out > max) return std::nullopt;
  return out;
}

constexpr std::uint64_t kMax32 = std::numeric_limits<std::uint32_t>::max();
constexpr std::uint64_t kMax64 = std::numeric_limits<std::uint64_t>::max();

Engine::Status Refused(std::size_t index, const std::string& why) {
  return Engine::Status(Engine::StatusCode::Malformed, "assetList[" + std::to_string(index) + "]: " + why);
}

}  // namespace

std::optional<std::uint64_t> ResourceManager::TotalSize() const {
  return WholeNumber(Engine::Json::Find(*_assets, "totalResourceAssetFileSize"), kMax64);
}

Engine::Result<std::vector<ResourceManager::Entry>> ResourceManager::ReadEntries() const {
  const Engine::JsonValue* list = Engine::Json::Find(*_assets, "assetList");
  if (!list || !list->is_array() || list->size() != std::size_t(MaxDownLoadCnt()))
    return Engine::Status(Engine::StatusCode::Malformed, "\"assetList\" must hold one entry per bundle, five in all");
  std::vector<Entry> entries;
  for (std::size_t i = 0; i < list->size(); ++i) {
    const Engine::JsonValue& item = (*list)[i];
    const Engine::JsonValue* path = Engine::Json::Find(item, "resourceAssetFilePath");
    if (!path || !path->is_string() || path->get_ref<const std::string&>().empty())
      return Refused(i, "no \"resourceAssetFilePath\"");
    const auto version = WholeNumber(Engine::Json::Find(item, "resourceAssetVersionNo"), kMax32);
    const auto crc = WholeNumber(Engine::Json::Find(item, "resourceAssetHashContent"), kMax32);
    const auto size = WholeNumber(Engine::Json::Find(item, "resourceAssetFileSize"), kMax64);
    if (!version || !size) return Refused(i, "the version and the size must be unsigned whole numbers");
    // The download would take a CRC of 0 as "check nothing"; an unchecked bundle is never loaded.
    if (!crc || *crc == 0) return Refused(i, "no CRC to check the bundle against");
    entries.push_back({path->get<std::string>(), std::uint32_t(*version), std::uint32_t(*crc), *size});
  }
  return entries;
}

Engine::Result<std::string> ResourceManager::AddressOf(const std::string& filePath) {
  std::string address;
  if (filePath.starts_with("http")) {
    address = filePath;
  } else {
    std::string_view relative(filePath);
    if (relative.starts_with('/')) relative.remove_prefix(1);
    // The path is the server's file name under the download base: it must not climb out of it,
    // whether written plainly or escaped, nor carry a query of its own.
    if (relative.find_first_of("%?#") != std::string_view::npos)
      return Engine::Status(Engine::StatusCode::InvalidArgument, "odd characters in the bundle path " + filePath);
    if (auto checked = Engine::SafePath::Join("bundles", relative); !checked) return checked.status();
    address = Network::NetworkManager::API_ENDPOINT() + std::string(relative);
  }
  if (Engine::Status allowed = Engine::CheckTransportAllowed(address); !allowed.ok()) return allowed;
  return address;
}

Engine::Routine ResourceManager::LoadAssetBundles() {
  // Any bundle missing, not only the scenes: a download that failed half-way is taken up again.
  if (HasAllBundles()) co_return;
  co_await FetchAssetBundles();
}

Engine::Routine ResourceManager::FetchAssetBundles() {
  _finishedDownLoadCnt = 0;
  co_await RequestResourceList();
  if (_assets->is_null()) co_return;
  OnStartFetchAssetBundles.Invoke();
  Engine::Result<std::vector<Entry>> entries = ReadEntries();
  const std::optional<std::uint64_t> total = TotalSize();
  if (!entries || !total) {
    Engine::Debug::LogError("[ResourceManager] the resource list cannot be used: " +
                            (entries ? std::string("no readable \"totalResourceAssetFileSize\"")
                                     : entries.status().ToString()));
    OnFailDownloadBundles.Invoke();
    co_return;
  }
  ResourceManagerMeter meter(*total, MaxDownLoadCnt());
  for (std::size_t i = 0; i < entries->size(); ++i) {
    meter.StartBundle(static_cast<int>(i), i > 0 ? (*entries)[i - 1].size : 0);
    bool ok = false;
    co_await DownloadBundle(i, (*entries)[i], meter, ok);
    if (!ok) co_return;
  }
}

Engine::Routine ResourceManager::DownloadBundle(std::size_t index, const Entry& entry, ResourceManagerMeter& meter,
                                                bool& ok) {
  const std::string name(BundleUtility::AllAssetBundleFileNames[index]);
  Engine::Result<std::string> address = AddressOf(entry.address);
  if (!address) {
    Engine::Debug::LogError("[ResourceManager] the " + name + " bundle's address is refused: " +
                            address.status().ToString());
    OnFailDownloadBundles.Invoke();
    co_return;
  }
  Engine::Debug::Trace("[ResourceManager] " + name + " from " + *address);
  Engine::BundleDownload request(*address, entry.version, entry.crc);
  request.Send();
  while (!request.isDone()) {
    meter.Frame(Engine::Time::deltaTime(), request.downloadedBytes(), request.downloadProgress());
    _downloadProgress = meter.progress();
    if (std::optional<std::uint64_t> left = meter.remainSec()) _downloadRemainSec = *left;
    co_await Engine::NextFrame();
  }
  if (request.result() != Engine::WebRequestResult::Success) {
    // A damaged or mismatching file is refused like a failed transfer: the bundle never loads.
    OnFailDownloadBundles.Invoke();
    co_return;
  }
  _assetBundles[static_cast<BundleTypes>(index)] = request.bundle();
  _finishedDownLoadCnt = std::min(_finishedDownLoadCnt + 1, MaxDownLoadCnt());
  ok = true;
}

}  // namespace Plimora
