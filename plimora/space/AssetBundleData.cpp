/*
 * Builds a bundle's address in one of four ways: local folder, bare bundle, folder path or address
 * base. The three that join pass the bundle name through SafePath, and a refusal comes back as its
 * error status.
 */
#include "plimora/space/AssetBundleData.h"

#include "engine/store/SafePath.h"
#include "plimora/space/NumberText.h"
#include "plimora/space/UtilFile.h"

namespace ZARARezaz {

Engine::Result<std::string> AssetBundleData::GetURL() const {
  if (isLocal) {
    Engine::Result<std::filesystem::path> file = Engine::SafePath::Join(UtilFile::GetAssetBundlePath(), bundle);
    if (!file) return file.status();
    return std::string(LOCAL_URL_HEADER) + file->string();
  }
  if (path.empty()) return bundle;
  if (path.find("://") == std::string::npos) {
    Engine::Result<std::filesystem::path> file = Engine::SafePath::Join(path, bundle);
    if (!file) return file.status();
    return file->string();
  }
  // An address base: the bundle name gets the same checks, as a path under the address's root.
  Engine::Result<std::filesystem::path> below = Engine::SafePath::Join("/", bundle);
  if (!below) return below.status();
  // The joined part starts with a slash, so the base drops its own: bundles/ and v2/home give
  // bundles/v2/home.
  std::string base = path;
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base + below->string();
}

std::string AssetBundleData::ToString() const {
  Engine::Result<std::string> url = GetURL();
  std::string text = std::string("local:") + FlagText(isLocal) + " bundle:" + bundle + " version:";
  AppendNumber(text, version);
  // A refused name leaves the path part empty.
  return text + " asset:" + asset + " path:" + (url ? *url : std::string());
}

}  // namespace ZARARezaz
