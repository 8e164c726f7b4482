/*
 * Resolves a record's source to a URL or a file path. Sources that are not local pass through
 * unchanged, while local ones are joined to a folder through SafePath, whose refusal is returned
 * as the status. The two record types share these helpers and differ in the folder they supply.
 */
#include "plimora/space/ResourceData.h"

#include "engine/store/SafePath.h"
#include "plimora/space/NumberText.h"
#include "plimora/space/UtilFile.h"

namespace ZARARezaz {
namespace {

Engine::Result<std::string> LocalUrl(bool isLocal, const std::string& source, const std::filesystem::path& folder) {
  if (!isLocal) return source;
  Engine::Result<std::filesystem::path> file = Engine::SafePath::Join(folder, source);
  if (!file) return file.status();
  return std::string(ResourceData::LOCAL_URL_HEADER) + file->string();
}

Engine::Result<std::string> LocalPath(bool isLocal, const std::string& source, const std::filesystem::path& folder) {
  if (!isLocal) return source;
  Engine::Result<std::filesystem::path> file = Engine::SafePath::Join(folder, source);
  if (!file) return file.status();
  return file->string();
}

// Dropping the status here lets ToString describe a refused record without failing.
std::string UrlText(const Engine::Result<std::string>& url) { return url ? *url : std::string(); }

}  // namespace

// Uses the application-wide resource folder, whereas GetPath takes the space folder from its
// caller.
Engine::Result<std::string> ResourceData::GetURL() const { return LocalUrl(isLocal, source, UtilFile::GetResPath()); }

Engine::Result<std::string> ResourceData::GetPath(const std::filesystem::path& folder) const {
  return LocalPath(isLocal, source, folder / UtilFile::PATH_RESOURCE);
}

std::string ResourceData::ToString() const {
  return std::string("local:") + FlagText(isLocal) + " source:" + source + " url:" + UrlText(GetURL());
}

Engine::Result<std::string> AnchorImageData::GetURL() const {
  return LocalUrl(isLocal, source, UtilFile::GetMetaPath());
}

// The caller passes the space folder itself; the meta folder is appended here.
Engine::Result<std::string> AnchorImageData::GetPath(const std::filesystem::path& folder) const {
  return LocalPath(isLocal, source, folder / UtilFile::PATH_META);
}

std::string AnchorImageData::ToString() const {
  return std::string("local:") + FlagText(isLocal) + " source:" + source + " width:" + NumberText(width) +
         " height:" + NumberText(height) + " depth:" + NumberText(depth) + " url:" + UrlText(GetURL());
}

}  // namespace ZARARezaz
