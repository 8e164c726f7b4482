/*
 * Locates the packaged resource folder and registers it with the engine's assets, refusing a path
 * that is not a directory.
 */
#include "plimora/core/BuiltinResources.h"

#include <cstdlib>
#include <system_error>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace Plimora {

std::filesystem::path BuiltinResources::Folder() {
  // A variable set to an empty text counts as unset.
  if (const char* folder = std::getenv("PLIMORA_RESOURCES"); folder && *folder) return folder;
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  // Falls back to the working directory when the link cannot be read.
  return (ec ? std::filesystem::current_path(ec) : exe.parent_path()) / "Resources";
}

bool BuiltinResources::Add(const std::filesystem::path& folder) {
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) {
    Engine::Debug::LogError("[BuiltinResources] no resource folder " + folder.string());
    return false;
  }
  Engine::Resources::AddFolder(folder);
  return true;
}

}  // namespace Plimora
