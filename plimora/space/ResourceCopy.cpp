/*
 * Gathers local resource files into the folder of the space being saved and shortens each record's
 * source to a bare file name. The caller's source folder is updated too, so a later copy starts
 * from the new place.
 */
#include "plimora/space/ResourceCopy.h"

#include "engine/core/Log.h"
#include "engine/store/SafePath.h"
#include "plimora/space/ResourceData.h"
#include "plimora/space/UtilFile.h"

namespace ZARARezaz {
namespace {

Engine::Result<std::filesystem::path> OldFile(const std::string& source, const std::filesystem::path& sourceFolder) {
  if (sourceFolder.empty()) return std::filesystem::path(source);
  return Engine::SafePath::Join(sourceFolder / UtilFile::PATH_RESOURCE, source);
}

}  // namespace

// The error code overload keeps a failed file check from throwing; it counts as no file.
std::optional<std::string> ExistingResourceFile(const ResourceData* data, const std::filesystem::path& folder) {
  if (data == nullptr) return std::nullopt;
  Engine::Result<std::string> path = data->GetPath(folder);
  std::error_code error;
  if (!path || !std::filesystem::is_regular_file(*path, error)) return std::nullopt;
  return *path;
}

void CopyLocalResource(ResourceData& data, const std::filesystem::path& folder, std::filesystem::path& sourceFolder) {
  if (!data.isLocal) return;
  const std::filesystem::path res = folder / UtilFile::PATH_RESOURCE;
  std::error_code error;
  std::filesystem::create_directories(res, error);
  // The full source is kept because the next line shortens the record, while the old file must
  // still be found. With "photos/cat.png", the copy reads photos/cat.png under the old "res" and
  // writes cat.png under the new one.
  const std::string old = data.source;
  data.source = std::filesystem::path(old).filename().string();
  Engine::Result<std::filesystem::path> from = OldFile(old, sourceFolder);
  Engine::Result<std::filesystem::path> to = Engine::SafePath::JoinName(res, data.source);
  if (!from || !to) {
    Engine::Debug::LogWarning("[Space] resource not copied: " + (from ? to.status() : from.status()).ToString());
    return;
  }
  sourceFolder = folder;
  if (!std::filesystem::is_regular_file(*from, error)) return;
  // Saving into the same folder can make both paths one file, which must not be copied onto
  // itself. Existence is tested first because equivalent reports an error for a missing file.
  if (std::filesystem::exists(*to, error) && std::filesystem::equivalent(*from, *to, error)) return;
  std::filesystem::copy_file(*from, *to, std::filesystem::copy_options::overwrite_existing, error);
  if (error) Engine::Debug::LogWarning("[Space] cannot copy " + from->string() + ": " + error.message());
}

}  // namespace ZARARezaz
