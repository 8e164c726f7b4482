// The text files and folders of Utility, under the persistent data folder's "SpaceMap".
#include "engine/core/Application.h"
#include "engine/store/DataFolder.h"
#include "engine/store/SafePath.h"
#include "plimora/core/Utility.h"

namespace Plimora {
namespace {

constexpr std::string_view kSpaceMap = "SpaceMap";

// The folder and the file name of a path the app built; the name still passes SafePath inside
// DataFolder.
Engine::DataFolder FolderOf(const std::filesystem::path& path) { return Engine::DataFolder(path.parent_path()); }

// Gives an empty path when the folder is absent or can't be made. With "SpaceMap" missing, a
// creating call makes that folder alone and still returns empty, so the child folder needs a
// second call.
std::filesystem::path SpaceMapChild(std::string_view child, bool isCreate) {
  const std::optional<std::filesystem::path> spaceMap = Utility::GetSpaceJsonDir(false);
  if (!spaceMap) {
    if (isCreate) (void)Utility::GetSpaceJsonDir(true);
    return {};
  }
  const std::filesystem::path folder = *spaceMap / child;
  // The error_code overloads don't throw on file-system errors, so a disk error ends in an empty
  // path here.
  std::error_code error;
  if (std::filesystem::is_directory(folder, error)) return folder;
  // create_directories returns true only when it made something, so a folder that already exists
  // has to be answered before this line.
  if (!isCreate || !std::filesystem::create_directories(folder, error)) return {};
  return folder;
}

}  // namespace

Engine::Status Utility::CreateFile(const std::filesystem::path& path, std::string_view text) {
  // Empty text counts as success and leaves the disk untouched, even if the file exists.
  if (text.empty()) return {};
  return FolderOf(path).WriteFile(path.filename().string(), text);
}

Engine::Status Utility::OverwriteFile(const std::filesystem::path& filePath, std::string_view text) {
  // The atomic replace of DataFolder empties and rewrites in one step.
  return FolderOf(filePath).WriteFile(filePath.filename().string(), text);
}

Engine::Result<std::string> Utility::ReadFile(const std::filesystem::path& filePath) {
  return FolderOf(filePath).ReadFile(filePath.filename().string());
}

Engine::Status Utility::CopyToJson(const std::filesystem::path& targetJsonPath,
                                   const std::filesystem::path& saveJsonPath, std::string_view fileName) {
  // The source is read first, so a failed read returns before any folder is made. targetJsonPath
  // is the source here; saveJsonPath is the destination folder, and fileName comes without its
  // extension: "slot1" becomes "slot1.json".
  Engine::Result<std::string> text = ReadFile(targetJsonPath);
  if (!text) return text.status();
  const Engine::DataFolder target(saveJsonPath);
  if (Engine::Status made = target.MakeDirs(); !made.ok()) return made;
  return target.WriteFile(std::string(fileName) + ".json", *text);
}

std::optional<std::filesystem::path> Utility::GetSpaceJsonDir(bool isCreate) {
  const std::filesystem::path folder = Engine::Application::persistentDataPath() / kSpaceMap;
  std::error_code error;
  if (std::filesystem::is_directory(folder, error)) return folder;
  if (!isCreate || !std::filesystem::create_directories(folder, error)) return std::nullopt;
  return folder;
}

std::filesystem::path Utility::GetTemplateHomeDir(int num, bool isCreate) {
  // Numbers 0 to 2 give "03_0" to "03_2". Others are turned away before the lookup, so a creating
  // call with 3 doesn't even make "SpaceMap".
  if (num < 0 || num > 2) return {};
  return SpaceMapChild("03_" + std::to_string(num), isCreate);
}

std::filesystem::path Utility::GetDwellprintJsonDir(bool isCreate) { return SpaceMapChild("Dwellprint", isCreate); }

}  // namespace Plimora
