// The twin home on the backend: the lookup, the download of its file into the owner's home folder,
// and the upload that sets it or, when the server holds none, creates it.
#include <memory>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/store/DataFolder.h"
#include "plimora/backend/NetworkManagerTyped.h"
#include "plimora/backend/NetworkManagerAdapters.h"
#include "plimora/editing/HomeJsonManager.h"
#include "plimora/session/SessionManager.h"

namespace Plimora::Network {
namespace {

// The lookup's answer for a user without a twin home. Nothing else may turn an update into a
// creation: after a 5xx or a time-out the home may well exist, and a creation would fork it.
constexpr long kTwinHomeNotFound = 404;
constexpr const char* kTwinHomeMenuCode = "2201";

// The upload of the local twin-home file; null (logged) when there is none to send.
std::optional<Engine::WebForm> TwinHomeForm(const std::string& userSeqNo) {
  const std::filesystem::path file = HomeJsonManager::TwinHomeJsonFilePath();
  Engine::Result<std::string> text = Engine::DataFolder(file.parent_path()).ReadFile(file.filename().string());
  if (!text) {
    Engine::Debug::LogError("[TwinHome] nothing uploaded, no local twin home: " + text.status().ToString());
    return std::nullopt;
  }
  const std::string body = Engine::Json::ToJson(DwellprintServerData{std::move(*text)});
  Engine::WebForm form;
  form.AddField("userSeqNo", userSeqNo);
  form.AddBinaryData("userHomeFile", Engine::Bytes(body.begin(), body.end()), "userhome.home");
  return form;
}

}  // namespace

std::optional<std::filesystem::path> NetworkManager::HomeFolderOf(const std::string& userSeqNo) const {
  if (userSeqNo == _userSeqNo) return HomeJsonManager::HomeFolderPath();
  return HomeJsonManager::VisitedFolderPath(userSeqNo);
}

void NetworkManager::SearchTwinHome(const std::string& userSeqNo, OnSuccess onSuccess,
                                    std::function<void()> onFailure) {
  Post("Space/GetTwinHome", GetQuery({"userSeqNo", userSeqNo}), std::move(onSuccess),
       NetworkManagerAdapters::FailureNotifier(std::move(onFailure)), true, true);
}

void NetworkManager::DownloadTwinHome(const std::string& userSeqNo, std::function<void()> onSuccess,
                                      std::function<void()> onFailure) {
  std::optional<std::filesystem::path> folder = HomeFolderOf(userSeqNo);
  if (!folder) {
    if (onFailure) onFailure();
    return;
  }
  Engine::Ref<NetworkManager> self(this);
  OnSuccess found = [self, folder = *folder, onSuccess, onFailure](const Engine::JsonValue& lookup) {
    if (self) self->DownloadTwinHomeInto(lookup, folder, onSuccess, onFailure);
  };
  SearchTwinHome(userSeqNo, std::move(found), onFailure);
}

void NetworkManager::DownloadTwinHome(const Engine::JsonValue& lookup, std::function<void()> onSuccess,
                                      std::function<void()> onFailure) {
  DownloadTwinHomeInto(lookup, HomeJsonManager::HomeFolderPath(), std::move(onSuccess), std::move(onFailure));
}

void NetworkManager::DownloadSelfTwinHome(std::function<void()> onSuccess, std::function<void()> onFailure) {
  DownloadTwinHome(_userSeqNo, std::move(onSuccess), std::move(onFailure));
}

void NetworkManager::DownloadTwinHomeInto(const Engine::JsonValue& lookup, std::filesystem::path folder,
                                          std::function<void()> onSuccess, std::function<void()> onFailure) {
  const Engine::JsonValue* path = Engine::Json::Find(lookup, "homeFilePath");
  if (!path || !path->is_string() || path->get<std::string>().empty()) {
    Engine::Debug::LogError("[DownloadTwinHome] the lookup names no home file");
    if (onFailure) onFailure();
    return;
  }
  auto written = std::make_shared<bool>(false);
  auto write = [written, folder](const DwellprintServerData& data) {
    *written = HomeJsonManager::DownLoadTwinFile(data, folder).ok();
  };
  auto finished = [written, onSuccess, onFailure] {
    if (*written) {
      if (onSuccess) onSuccess();
    } else if (onFailure) {
      onFailure();
    }
  };
  DownloadBuffer<DwellprintServerData>(path->get<std::string>(), std::move(write), std::move(finished), onFailure);
}

void NetworkManager::CreateTwinHome(std::function<void()> onSuccess, std::function<void()> onFailure) {
  std::optional<Engine::WebForm> form = TwinHomeForm(_userSeqNo);
  if (!form) {
    if (onFailure) onFailure();
    return;
  }
  Engine::Ref<NetworkManager> self(this);
  OnSuccess created = [self, onSuccess](const Engine::JsonValue&) {
    if (!self) return;
    self->SearchTwinHome(
        self->_userSeqNo,
        [self](const Engine::JsonValue& lookup) {
          if (!self) return;
          self->DownloadTwinHome(lookup, [] {
            std::error_code error;
            std::filesystem::create_directories(HomeJsonManager::VectorFolderPath(), error);
          }, {});
        },
        {});
    self->CreateUserMenuUsage(kTwinHomeMenuCode);
    if (onSuccess) onSuccess();
  };
  Post("Space/CreateTwinHome", std::move(*form), std::move(created),
       NetworkManagerAdapters::FailureNotifier(std::move(onFailure)), true, true);
}

void NetworkManager::UpdateTwinHome(std::function<void()> onSuccess, std::function<void()> onFailure) {
  if (const SessionManager* session = SessionManager::GetInstance();
      session && session->Mode() != SessionManager::SessionMode::Single)
    return;
  if (!IsSignIn()) return;
  Engine::Ref<NetworkManager> self(this);
  OnSuccess found = [self, onSuccess, onFailure](const Engine::JsonValue&) {
    if (!self) return;
    std::optional<Engine::WebForm> form = TwinHomeForm(self->_userSeqNo);
    if (!form) {
      if (onFailure) onFailure();
      return;
    }
    self->Post("Space/SetTwinHome", std::move(*form), NetworkManagerAdapters::SuccessNotifier(onSuccess),
               NetworkManagerAdapters::FailureNotifier(onFailure), true, true);
  };
  FailureSink missing = [self, onFailure](long status, const std::string&) {
    if (!self) return;
    if (status == kTwinHomeNotFound) return self->CreateTwinHome({}, {});
    if (onFailure) onFailure();
  };
  StartCoroutine(PostRoutineWithStatus("Space/GetTwinHome", GetQuery({"userSeqNo", _userSeqNo}), std::move(found),
                                       std::move(missing), true, true));
}

}  // namespace Plimora::Network
