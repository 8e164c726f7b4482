// HomeJsonManager: the one owner of the names and places of the home files on the device: in
// "SpaceMap" the working copy "Home.json", the single home "TwinHome.json", the family home
// "{family}_FamilyHome.json", one "{user}GR{ground}.json" per ground plot, the floor-plan working
// file "vector/temp.json", a visited host's files in "SpaceMap/Visited/<user number>", and the five
// decorated-home slots in "Decorated". It makes no content: callers hand it text to write, replace,
// test and delete. File operations go to the file system every time (static); only the slot
// records live in the service (ISingleton), made again after the start scene's clean-up. Main
// thread only.
//
//   HomeJsonManager::OverwriteGroundJson(12, 3, json);           // SpaceMap/12GR3.json
//   if (HomeJsonManager::IsExistTwinHomeJson()) { ... }
//   HomeJsonManager::Instance()->LoadDecoratedInfo();
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Result.h"
#include "plimora/core/ISingleton.h"
#include "engine/core/LocalDateTime.h"
#include "plimora/editing/DecoratedHomeInfo.h"

namespace Plimora::Network {
struct DwellprintServerData;
struct GroundTwinServerData;
}  // namespace Plimora::Network

namespace Plimora {

class HomeJsonManager : public ISingleton<HomeJsonManager> {
 public:
  static constexpr std::string_view kHomeFolder = "SpaceMap";
  static constexpr std::string_view kVisitedFolder = "Visited";
  static constexpr std::string_view kVectorFolder = "vector";
  static constexpr std::string_view kVectorFile = "temp.json";
  static constexpr std::string_view kDecoratedFolder = "Decorated";
  static constexpr std::string_view kTwinHomeFile = "TwinHome.json";
  static constexpr std::string_view kHomeFile = "Home.json";
  static constexpr std::string_view kJsonExtension = ".json";
  static constexpr int DECORATED_SLOT_MAX_CNT = 5;
  static constexpr int kDecoratedSlots = DECORATED_SLOT_MAX_CNT;
  static constexpr const char* kSlotUploadFailedText = "저장공간에 홈을 올리지 못하였습니다.\n다시 저장해 주세요.";

  HomeJsonManager() = default;
  HomeJsonManager(const HomeJsonManager& other) = default;

  // ---- folders and names; every home path makes "SpaceMap" when it is missing ----
  static std::filesystem::path HomeFolderPath();
  static std::filesystem::path JsonFileParentPath() { return HomeFolderPath(); }
  // A visited host's files, never mixed with the user's own; null for a number that is no name.
  static std::optional<std::filesystem::path> VisitedFolderPath(std::string_view hostSeqNo);
  static std::filesystem::path HomeJsonFilePath() { return HomeFolderPath() / kHomeFile; }
  static bool IsExistHomeJson() { return IsFile(HomeJsonFilePath()); }
  static std::filesystem::path TwinHomeJsonFilePath() { return HomeFolderPath() / kTwinHomeFile; }
  static bool IsExistTwinHomeJson() { return IsFile(TwinHomeJsonFilePath()); }
  // Of the signed-in user's family number as the member service holds it ("-1" without a family).
  static std::string FamilyHomeJsonFileName();
  static std::string FamilyHomeJsonFileName(std::int32_t familySeqNo);
  static std::string FamilyHomeJsonFileNameNoneExt();
  // Null when the held family number is no file name (logged).
  static std::optional<std::filesystem::path> FamilyHomeJsonFilePath();
  // Another family's file, loaded for a visited host, lies in that host's folder.
  static std::filesystem::path FamilyHomeJsonFilePath(std::int32_t familySeqNo);
  static bool IsExistFamilyHomeJson();
  static bool IsExistUserFamilyHomeJson(std::int32_t familySeqNo) {
    return IsFile(FamilyHomeJsonFilePath(familySeqNo));
  }
  static std::string GetGroundJsonFileName(std::int32_t userSeqNo, std::int32_t groundIdx);
  // The name before its first ".".
  static std::string GetGroundJsonFileNameNotExt(std::int32_t userSeqNo, std::int32_t groundIdx);
  // In the visited host's folder for the host's grounds.
  static std::filesystem::path GetGroundJsonFilePath(std::int32_t userSeqNo, std::int32_t groundIdx);
  static bool IsExistGroundJsonFile(std::int32_t userSeqNo, std::int32_t groundIdx) {
    return IsFile(GetGroundJsonFilePath(userSeqNo, groundIdx));
  }
  // Both folders made when missing.
  static std::filesystem::path VectorFolderPath();
  static std::filesystem::path VectorPath() { return VectorFolderPath() / kVectorFile; }
  static bool IsExistTwinVector() { return IsFile(VectorPath()); }
  // The names a ground of the user's own folder may have: "{n}_FamilyHome.json", "{n}GR{m}.json".
  static bool IsGroundFileName(std::string_view name);

  // ---- writers (HomeJsonManagerFiles.cpp): replace empties and rewrites, create writes nothing for
  // empty text; names from server records that would leave their folder are refused ----
  static Engine::Status OverwriteJsonFile(const std::filesystem::path& path, std::string_view json);
  static Engine::Status OverwriteHomeJson(std::string_view json) { return OverwriteJsonFile(HomeJsonFilePath(), json); }
  static Engine::Status OverwriteTwinHomeJson(std::string_view json) {
    return OverwriteJsonFile(TwinHomeJsonFilePath(), json);
  }
  static Engine::Status OverwriteFamilyHomeJson(std::string_view json);
  static Engine::Status OverwriteGroundJson(std::int32_t userSeqNo, std::int32_t groundIdx, std::string_view json) {
    return OverwriteJsonFile(GetGroundJsonFilePath(userSeqNo, groundIdx), json);
  }
  // Empty SaveData clears the single home instead.
  static Engine::Status DownLoadTwinFile(const Network::DwellprintServerData& data);
  // The same for a visited host's folder.
  static Engine::Status DownLoadTwinFile(const Network::DwellprintServerData& data,
                                         const std::filesystem::path& folder);
  static Engine::Status DownLoadFamilyFile(const Network::DwellprintServerData& data);
  static Engine::Status DownLoadFile(const Network::DwellprintServerData& data, std::string_view fileName);
  // A ground of the user's own folder must carry a ground file name, so no ground replaces the
  // user's single home or working copy.
  static Engine::Status DownLoadFile(const Network::GroundTwinServerData& data, std::string_view fileName);
  static Engine::Status DownLoadFile(const Network::GroundTwinServerData& data, std::string_view fileName,
                                     const std::filesystem::path& folder);

  // ---- deleters: a missing file is no error ----
  static void DeleteGroundJsonFile(std::int32_t userSeqNo, std::int32_t groundIdx) {
    Remove(GetGroundJsonFilePath(userSeqNo, groundIdx));
  }
  static void DeleteFamilyJsonFile();
  static void ClearLocalTwinHomeFile() { ClearTwinHomeFiles(HomeFolderPath()); }
  static void ClearTwinHomeFiles(const std::filesystem::path& folder) {
    Remove(folder / kHomeFile);
    Remove(folder / kTwinHomeFile);
  }
  // Called while the old family number is still held.
  static void ClearLocalFamilyHomeFile();
  static void ClearVectorFile() { Remove(VectorPath()); }
  // Every visited host's files: they belong to the signed-in user's visits.
  static void ClearVisitedFiles();

  // ---- decorated-home slots ----
  static std::filesystem::path DecoratedFolderPath();
  static std::string DecoratedJsonName(int slot) { return "Decorated_" + std::to_string(slot) + ".json"; }
  static std::string DecoratedPictureName(int slot) { return "Decorated_" + std::to_string(slot) + ".png"; }
  static bool IsExistDecoratedHomeFile(int slot) { return IsFile(DecoratedFolderPath() / DecoratedJsonName(slot)); }
  static void DeleteDecoratedHomeFile(int slot) {
    Remove(DecoratedFolderPath() / DecoratedJsonName(slot));
    Remove(DecoratedFolderPath() / DecoratedPictureName(slot));
  }
  static Engine::Status DownLoadDecorateHomeFile(int slot, std::string_view json);
  // The home as it stands, named and dated, into the slot's file, then uploaded as backend storage
  // slot + 1; a refused upload is told to the user, as the next sign-in's sync follows the backend.
  void SaveDecoratedHome(int slot, const std::string& name, const std::string& thumbnailPath);
  static std::string SavedDateText(const Engine::LocalDateTime& date);
  // The records of the slots whose JSON file exists and reads; the others are empty.
  void LoadDecoratedInfo();
  std::array<std::optional<DecoratedHomeInfo>, kDecoratedSlots>& DecoratedInfos() { return _decoratedHomeInfos; }

 private:
  // The folder the backend client downloads this user's files into: the visited host's own, else ours.
  static std::filesystem::path FolderOfUser(std::int32_t userSeqNo);
  static std::filesystem::path FolderOfFamily(std::int32_t familySeqNo);
  static bool IsFile(const std::filesystem::path& path);
  static void Remove(const std::filesystem::path& file);
  static Engine::Status WriteHomeFile(const std::filesystem::path& folder, std::string_view name,
                                      std::string_view text);

  std::array<std::optional<DecoratedHomeInfo>, kDecoratedSlots> _decoratedHomeInfos;
};

}  // namespace Plimora
