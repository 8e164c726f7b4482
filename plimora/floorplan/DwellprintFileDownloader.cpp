#include "plimora/floorplan/DwellprintFileDownloader.h"

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/store/DataFolder.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/editing/HomeJsonManager.h"
#include "plimora/floorplan/ServerAddr.h"
#include "plimora/space/UtilFile.h"

namespace Plimora {

void DwellprintFileDownloader::ReqDwellprintFile(const std::string& _aptCode, const std::string& _sizeType,
                                                 const std::string& _styleType, std::int32_t _flipCode,
                                                 const std::string& _floor, SuccessMetaFuncPtr success,
                                                 FailureFuncPtr failure, std::int32_t groundIdx,
                                                 HomeKind targetHomeKind) {
  if (success) successMetaFuncPtr = std::move(success);
  if (failure) failureFuncPtr = std::move(failure);
  _targetGroundIdx = groundIdx;
  _targetHomeKind = targetHomeKind;
  std::string url = ServerAddr::GET_DWELLPRINT() + FloorplanRequest::Param("apt_code", _aptCode) + "&" +
                    FloorplanRequest::Param("size_type", _sizeType) + "&" +
                    FloorplanRequest::Param("style_type", _styleType) + "&" +
                    FloorplanRequest::Param("flip_code", std::to_string(_flipCode));
  if (!_floor.empty()) url += "&" + FloorplanRequest::Param("floor", _floor);
  StartCoroutine(RequestDwellprintFile(std::move(url)));
}

std::optional<std::filesystem::path> DwellprintFileDownloader::HomeFileOf(HomeKind kind, std::int32_t groundIdx) {
  switch (kind) {
    case HomeKind::SingleHome:
      return HomeJsonManager::TwinHomeJsonFilePath();
    case HomeKind::FamilyHome:
      return HomeJsonManager::FamilyHomeJsonFilePath();
    case HomeKind::DreamHome: {
      const Network::NetworkManager* client = Network::NetworkManager::Instance();
      if (!client->IsSignIn()) return std::nullopt;
      return HomeJsonManager::GetGroundJsonFilePath(client->UserSeqNoToInt(), groundIdx);
    }
    default:
      return std::nullopt;
  }
}

Engine::Routine DwellprintFileDownloader::RequestDwellprintFile(std::string url) {
  return FloorplanRequest::Get(
      std::move(url), [this](const Engine::WebResponse& reply) { OnReply(reply.text()); },
      [this] { FloorplanRequest::Fail(failureFuncPtr); });
}

void DwellprintFileDownloader::OnReply(std::string_view body) {
  Engine::Result<Floorplan3dMeta> meta = Engine::Json::FromJson<Floorplan3dMeta>(body);
  if (!meta) {
    Engine::Debug::LogError("[DwellprintFileDownloader] " + meta.status().ToString());
    return;
  }
  const std::optional<std::filesystem::path> homeFile = HomeFileOf(_targetHomeKind, _targetGroundIdx);
  if (!homeFile) {
    Engine::Debug::LogError("[DwellprintFileDownloader] no home file for kind " +
                            std::to_string(static_cast<int>(_targetHomeKind)));
    return;
  }
  // A pair the server could not make would replace the user's home with a file that builds nothing.
  if (!meta->IsFreshPlan() || meta->plf_content.value_or("").empty()) {
    Engine::Debug::LogError("[DwellprintFileDownloader] no twin home made: result \"" + meta->result.value_or("") +
                            "\"");
    FloorplanRequest::Fail(failureFuncPtr);
    return;
  }
  if (!Store(*homeFile, body, *meta)) return;
  if (successMetaFuncPtr) {
    successMetaFuncPtr(*meta);
  } else {
    Engine::Debug::Log("");
  }
}

bool DwellprintFileDownloader::Store(const std::filesystem::path& homeFile, std::string_view body,
                                     const Floorplan3dMeta& meta) {
  const Engine::DataFolder homeFolder(homeFile.parent_path());
  Engine::Status status = homeFolder.MakeDirs();
  if (status.ok()) status = homeFolder.WriteFile(homeFile.filename().string(), body);
  if (status.ok()) {
    const Engine::DataFolder vectorFolder(ZARARezaz::UtilFile::GetDwellprintVectorDir(true));
    status = vectorFolder.WriteFile(kDrawingFile, meta.plv_content.value_or(""));
  }
  if (!status.ok()) Engine::Debug::LogError("[DwellprintFileDownloader] " + status.ToString());
  return status.ok();
}

}  // namespace Plimora
