// HomeJsonManager: the writers and deleters of the home files.
#include <system_error>

#include "engine/core/Log.h"
#include "engine/store/DataFolder.h"
#include "engine/store/SafePath.h"
#include "plimora/backend/GroundRecords.h"
#include "plimora/core/Utility.h"
#include "plimora/editing/HomeJsonManager.h"

namespace Plimora {

// Takes a finished path and checks no name, unlike WriteHomeFile, so the path should come from
// this class's own path methods.
Engine::Status HomeJsonManager::OverwriteJsonFile(const std::filesystem::path& path, std::string_view json) {
  return Utility::OverwriteFile(path, json);
}

// The name is built from the family number held at the time of the call. A number that makes no
// file name gives InvalidArgument and nothing is written.
Engine::Status HomeJsonManager::OverwriteFamilyHomeJson(std::string_view json) {
  const std::optional<std::filesystem::path> file = FamilyHomeJsonFilePath();
  if (!file) return Engine::Status(Engine::StatusCode::InvalidArgument, "family home: no file name");
  return OverwriteJsonFile(*file, json);
}

Engine::Status HomeJsonManager::DownLoadTwinFile(const Network::DwellprintServerData& data) {
  return DownLoadTwinFile(data, HomeFolderPath());
}

Engine::Status HomeJsonManager::DownLoadTwinFile(const Network::DwellprintServerData& data,
                                                 const std::filesystem::path& folder) {
  // Empty SaveData means there is no single home, so the working copy goes together with
  // TwinHome.json; a leftover Home.json would still hold the removed home.
  if (data.SaveData.empty()) {
    ClearTwinHomeFiles(folder);
    return {};
  }
  return WriteHomeFile(folder, kTwinHomeFile, data.SaveData);
}

// Empty SaveData removes the files instead of writing, so a later existence test answers no.
// Otherwise the text goes to the held family number's file, for example 31_FamilyHome.json for
// "31".
Engine::Status HomeJsonManager::DownLoadFamilyFile(const Network::DwellprintServerData& data) {
  if (data.SaveData.empty()) {
    ClearLocalFamilyHomeFile();
    return {};
  }
  return WriteHomeFile(HomeFolderPath(), FamilyHomeJsonFileName(), data.SaveData);
}

// No ground-name rule applies here, only the name check in WriteHomeFile. Empty SaveData empties
// an existing file but does not delete it.
Engine::Status HomeJsonManager::DownLoadFile(const Network::DwellprintServerData& data, std::string_view fileName) {
  return WriteHomeFile(HomeFolderPath(), fileName, data.SaveData);
}

Engine::Status HomeJsonManager::DownLoadFile(const Network::GroundTwinServerData& data, std::string_view fileName) {
  return DownLoadFile(data, fileName, HomeFolderPath());
}

Engine::Status HomeJsonManager::DownLoadFile(const Network::GroundTwinServerData& data, std::string_view fileName,
                                             const std::filesystem::path& folder) {
  std::error_code error;
  // Compares the folders on disk, not their spelling, so another way of writing the SpaceMap path
  // meets the same rule. In SpaceMap "TwinHome.json" is refused and "12GR3.json" passes; a visited
  // host's folder skips this test.
  if (std::filesystem::equivalent(folder, HomeFolderPath(), error) && !IsGroundFileName(fileName)) {
    Engine::Debug::LogError("[HomeJsonManager] refused ground file name: " + std::string(fileName));
    return Engine::Status(Engine::StatusCode::InvalidArgument, "not a ground file name: " + std::string(fileName));
  }
  return WriteHomeFile(folder, fileName, data.Homejson);
}

void HomeJsonManager::DeleteFamilyJsonFile() {
  if (const std::optional<std::filesystem::path> file = FamilyHomeJsonFilePath()) Remove(*file);
}

// Home.json goes too, as it may be a copy of the family home. TwinHome.json and other families'
// files stay.
void HomeJsonManager::ClearLocalFamilyHomeFile() {
  Remove(HomeJsonFilePath());
  DeleteFamilyJsonFile();
}

Engine::Status HomeJsonManager::DownLoadDecorateHomeFile(int slot, std::string_view json) {
  return WriteHomeFile(DecoratedFolderPath(), DecoratedJsonName(slot), json);
}

// An existing file is replaced; a new one is created, which writes nothing for empty text.
Engine::Status HomeJsonManager::WriteHomeFile(const std::filesystem::path& folder, std::string_view name,
                                              std::string_view text) {
  // JoinName runs before any folder is made, so a refused name leaves nothing on disk.
  Engine::Result<std::filesystem::path> file = Engine::SafePath::JoinName(folder, name);
  if (!file) {
    Engine::Debug::LogError("[HomeJsonManager] refused file name: " + file.status().ToString());
    return file.status();
  }
  Engine::Status status = Engine::DataFolder(folder).MakeDirs();
  if (status.ok()) status = IsFile(*file) ? Utility::OverwriteFile(*file, text) : Utility::CreateFile(*file, text);
  if (!status.ok()) Engine::Debug::LogError("[HomeJsonManager] " + std::string(name) + ": " + status.ToString());
  return status;
}

}  // namespace Plimora
