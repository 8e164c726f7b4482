/*
 * Builds the space model's paths under the persistent data folder and, where asked, creates the
 * folders. Most lookups go through one helper that returns a folder when it exists or could be
 * made, and nothing otherwise. The template and scene folders come from the app's own utility,
 * whose empty path is turned into the same "nothing".
 */
#include "plimora/space/UtilFile.h"

#include <chrono>
#include <ctime>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "plimora/core/Utility.h"

namespace ZARARezaz {
namespace {

// An absolute folder would replace the persistent path instead of extending it, as the path
// operator does, so callers pass relative names.
std::filesystem::path UnderPersistent(std::string_view folder) {
  return Engine::Application::persistentDataPath() / std::filesystem::path(folder);
}

// Uses the error-code overloads, so a refused folder gives none instead of an exception. A plain
// file of that name is not a directory, and creating over it fails too.
std::optional<std::filesystem::path> ExistingOrMade(const std::filesystem::path& folder, bool create) {
  std::error_code error;
  if (std::filesystem::is_directory(folder, error)) return folder;
  if (!create) return std::nullopt;
  std::filesystem::create_directories(folder, error);
  if (error) return std::nullopt;
  return folder;
}

std::optional<std::filesystem::path> NonEmpty(std::filesystem::path path) {
  if (path.empty()) return std::nullopt;
  return path;
}

// The local date and time as "yyyy-MM-dd_HH-mm-ss".
std::string NowText() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  // The text is 19 characters and a terminator, so 32 bytes are enough.
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d_%H-%M-%S", &local);
  return text;
}

// Only dir itself is checked; the meta folder and the file may still be absent, so callers must be
// ready for a path that does not open.
std::optional<std::filesystem::path> MetaFile(const std::filesystem::path& dir, std::string_view file) {
  std::error_code error;
  if (!std::filesystem::is_directory(dir, error)) return std::nullopt;
  return dir / UtilFile::PATH_META / file;
}

}  // namespace

std::filesystem::path UtilFile::GetAssetBundlePath() { return UnderPersistent(PATH_ASSET_BUNDLE); }

std::filesystem::path UtilFile::GetMetaPath() { return UnderPersistent(PATH_META); }

std::filesystem::path UtilFile::GetResPath() { return UnderPersistent(PATH_RESOURCE); }

std::filesystem::path UtilFile::GetSavePathRoot(std::string_view sub) { return UnderPersistent(sub); }

// The name changes every second: without create this finds a folder only if it was made within the
// current second, and two creating calls in one second share a folder.
std::optional<std::filesystem::path> UtilFile::GetSaveDirNow(bool create) {
  return ExistingOrMade(UnderPersistent(PATH_SAVE_ROOT) / NowText(), create);
}

std::optional<std::filesystem::path> UtilFile::GetSubDir(const std::filesystem::path& root, std::string_view sub,
                                                         bool create) {
  return ExistingOrMade(root / sub, create);
}

std::optional<std::filesystem::path> UtilFile::GetTemplateHomeDir(int number, bool create) {
  // Tested before the utility is called, so a number out of range cannot create a folder.
  if (number < 0 || number > 2) return std::nullopt;
  return NonEmpty(Plimora::Utility::GetTemplateHomeDir(number, create));
}

std::optional<std::filesystem::path> UtilFile::GetDwellprintSceneDir(bool create) {
  return NonEmpty(Plimora::Utility::GetDwellprintJsonDir(create));
}

std::filesystem::path UtilFile::GetDwellprintVectorDir(bool create) {
  const std::filesystem::path folder = UnderPersistent(PATH_SAVE_ROOT) / PATH_VECTOR;
  (void)ExistingOrMade(folder, create);
  // Returned even if creation failed, so a path from here is no proof that the folder exists.
  return folder;
}

// None means that the root is missing; an empty list means that it holds no folders. The order is
// whatever the file system gives, so callers that need one must sort.
std::optional<std::vector<std::filesystem::path>> UtilFile::GetSavedDirectories(std::string_view sub) {
  const std::filesystem::path root = UnderPersistent(sub);
  std::error_code error;
  if (!std::filesystem::is_directory(root, error)) {
    Engine::Debug::Log("No Saved Directories :" + root.string());
    return std::nullopt;
  }
  std::vector<std::filesystem::path> folders;
  for (const auto& entry : std::filesystem::directory_iterator(root, error)) {
    if (entry.is_directory(error)) folders.push_back(entry.path());
  }
  return folders;
}

std::optional<std::filesystem::path> UtilFile::GetAnchorPath(const std::filesystem::path& dir) {
  return MetaFile(dir, FILE_ANCHOR_IMAGE);
}

std::optional<std::filesystem::path> UtilFile::GetAnchorMetaPath(const std::filesystem::path& dir) {
  return MetaFile(dir, FILE_ANCHOR_IMAGE_META);
}

std::optional<std::filesystem::path> UtilFile::GetMapMetaPath(const std::filesystem::path& dir) {
  return MetaFile(dir, FILE_MAP_META);
}

}  // namespace ZARARezaz
