#include "plimora/space/UtilFile.h"

#include "engine/core/Application.h"

namespace ZARARezaz {
namespace {

std::filesystem::path UnderPersistent(std::string_view folder) {
  return Engine::Application::persistentDataPath() / std::filesystem::path(folder);
}

}  // namespace

std::filesystem::path UtilFile::GetAssetBundlePath() { return UnderPersistent(PATH_ASSET_BUNDLE); }

std::filesystem::path UtilFile::GetMetaPath() { return UnderPersistent(PATH_META); }

std::filesystem::path UtilFile::GetResPath() { return UnderPersistent(PATH_RESOURCE); }

}  // namespace ZARARezaz
