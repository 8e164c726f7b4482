// HomeJsonManager: the local home files under the persistent data folder: the twin home and the
// grounds in "SpaceMap" (those of a visited host in "SpaceMap/Visited/<user number>", apart from the
// user's own), the vector file, and the five decorated-home slots in "Decorated". So far only what
// the backend client's home, ground and storage requests use; the editors come with their own work.
// Static; main thread only.
//
//   Engine::Status s = HomeJsonManager::DownLoadFile(body, ground.groundName.value_or(""),
//                                                    HomeJsonManager::HomeFolderPath());
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/store/DataFolder.h"
#include "engine/store/SafePath.h"
#include "plimora/backend/GroundRecords.h"
#include "plimora/editing/DecoratedHomeInfo.h"

namespace Plimora {

class HomeJsonManager {
 public:
  static constexpr std::string_view kHomeFolder = "SpaceMap";
  static constexpr std::string_view kVisitedFolder = "Visited";
  static constexpr std::string_view kVectorFolder = "vector";
  static constexpr std::string_view kVectorFile = "temp.json";
  static constexpr std::string_view kDecoratedFolder = "Decorated";
  static constexpr std::string_view kTwinHomeFile = "TwinHome.json";
  static constexpr std::string_view kHomeFile = "Home.json";
  static constexpr int kDecoratedSlots = 5;

  // The user's own home files.
  static std::filesystem::path HomeFolderPath() {
    return Engine::Application::persistentDataPath() / kHomeFolder;
  }
  // A visited host's files, never mixed with the user's own; null for a number that is no name.
  static std::optional<std::filesystem::path> VisitedFolderPath(std::string_view hostSeqNo) {
    Engine::Result<std::filesystem::path> folder = Engine::SafePath::JoinName(HomeFolderPath() / kVisitedFolder, hostSeqNo);
    if (!folder) {
      Engine::Debug::LogError("[HomeJsonManager] visited folder: " + folder.status().ToString());
      return std::nullopt;
    }
    return *folder;
  }
  static std::filesystem::path TwinHomeJsonFilePath() { return HomeFolderPath() / kTwinHomeFile; }
  static std::filesystem::path VectorFolderPath() { return HomeFolderPath() / kVectorFolder; }
  static std::filesystem::path DecoratedFolderPath() {
    return Engine::Application::persistentDataPath() / kDecoratedFolder;
  }
  static std::string DecoratedJsonName(int slot) { return "Decorated_" + std::to_string(slot) + ".json"; }
  static std::string DecoratedPictureName(int slot) { return "Decorated_" + std::to_string(slot) + ".png"; }

  static void ClearLocalTwinHomeFile() { ClearTwinHomeFiles(HomeFolderPath()); }
  static void ClearTwinHomeFiles(const std::filesystem::path& folder) {
    Remove(folder / kHomeFile);
    Remove(folder / kTwinHomeFile);
  }
  static void ClearVectorFile() { Remove(VectorFolderPath() / kVectorFile); }
  // Every visited host's files: they belong to the signed-in user's visits.
  static void ClearVisitedFiles() {
    std::error_code error;
    std::filesystem::remove_all(HomeFolderPath() / kVisitedFolder, error);
  }

  // Writes Homejson to `fileName` in `folder` (made when missing), replacing an earlier file. A name
  // from the server that would leave the folder is refused.
  static Engine::Status DownLoadFile(const Network::GroundTwinServerData& data, std::string_view fileName,
                                     const std::filesystem::path& folder) {
    return Write(folder, fileName, data.Homejson);
  }
  // An empty SaveData deletes the twin-home files of `folder` instead.
  static Engine::Status DownLoadTwinFile(const Network::DwellprintServerData& data, const std::filesystem::path& folder) {
    if (data.SaveData.empty()) {
      ClearTwinHomeFiles(folder);
      return {};
    }
    return Write(folder, kTwinHomeFile, data.SaveData);
  }

  static bool IsExistDecoratedHomeFile(int slot) {
    std::error_code error;
    return std::filesystem::is_regular_file(DecoratedFolderPath() / DecoratedJsonName(slot), error);
  }
  static void DeleteDecoratedHomeFile(int slot) {
    Remove(DecoratedFolderPath() / DecoratedJsonName(slot));
    Remove(DecoratedFolderPath() / DecoratedPictureName(slot));
  }
  static Engine::Status DownLoadDecorateHomeFile(int slot, std::string_view json) {
    return Write(DecoratedFolderPath(), DecoratedJsonName(slot), json);
  }
  // The slot records of the slots whose JSON file exists and reads; the others are empty.
  static void LoadDecoratedInfo() {
    for (int slot = 0; slot < kDecoratedSlots; ++slot) {
      DecoratedInfos()[slot].reset();
      if (!IsExistDecoratedHomeFile(slot)) continue;
      Engine::Result<std::string> text = Engine::DataFolder(DecoratedFolderPath()).ReadFile(DecoratedJsonName(slot));
      Engine::Result<DecoratedHomeInfo> info =
          text ? Engine::Json::FromJson<DecoratedHomeInfo>(*text) : Engine::Result<DecoratedHomeInfo>(text.status());
      if (!info) {
        Engine::Debug::LogError("[HomeJsonManager] " + DecoratedJsonName(slot) + ": " + info.status().ToString());
        continue;
      }
      DecoratedInfos()[slot] = std::move(*info);
    }
  }
  static std::array<std::optional<DecoratedHomeInfo>, kDecoratedSlots>& DecoratedInfos() {
    static std::array<std::optional<DecoratedHomeInfo>, kDecoratedSlots> infos;
    return infos;
  }

 private:
  static Engine::Status Write(const std::filesystem::path& folder, std::string_view name, std::string_view text) {
    // One file name, no folders: names come from server records.
    Engine::Result<std::filesystem::path> file = Engine::SafePath::JoinName(folder, name);
    if (!file) {
      Engine::Debug::LogError("[HomeJsonManager] refused file name: " + file.status().ToString());
      return file.status();
    }
    const Engine::DataFolder target(folder);
    Engine::Status status = target.MakeDirs();
    if (status.ok()) status = target.WriteFile(name, text);
    if (!status.ok()) Engine::Debug::LogError("[HomeJsonManager] " + std::string(name) + ": " + status.ToString());
    return status;
  }
  static void Remove(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::remove(file, error);
  }
};

}  // namespace Plimora
