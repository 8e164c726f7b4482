/*
 * Keeps fetched textures and audio clips in named in-memory caches, so that a repeated address is
 * answered without another request. The getters look in the named cache, fetch on a miss and store
 * only a successful result. A texture may also pass through a file on disk, which is downloaded
 * when absent and then decoded. GetSprite builds on GetTexture2D, and a reset of the engine drops
 * the caches altogether.
 */
#include "plimora/core/CachedAssetDictionary.h"

#include <system_error>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/store/DataFolder.h"
#include "plimora/backend/MiboNetworkManager.h"

namespace Plimora {
namespace {

using Caches = std::map<std::string, CachedAssetDictionary, std::less<>>;

// The first call registers the reset hook, exactly once, through the initialiser of a static. The
// hook calls this function again, which is fine because it runs later, when both statics are
// ready.
Caches& imageDictionaries() {
  static Caches caches;
  static bool hooked = [] {
    Engine::AddResetHook([] { imageDictionaries().clear(); });
    return true;
  }();
  (void)hooked;
  return caches;
}

}  // namespace

// The reference stays valid while other names are added, as map nodes do not move, but an engine
// reset destroys it. The coroutines below therefore ask again after a wait and do not hold on to
// it.
CachedAssetDictionary& CachedAssetDictionary::GetInstance(std::string_view instanceKey) {
  Caches& caches = imageDictionaries();
  auto it = caches.find(instanceKey);
  if (it == caches.end()) it = caches.emplace(std::string(instanceKey), CachedAssetDictionary()).first;
  return it->second;
}

// The parameters are taken by value because the coroutine still needs them after it has been
// suspended.
Engine::Task<std::shared_ptr<Engine::Texture2D>> CachedAssetDictionary::FromLocalFile(std::string url,
                                                                                      std::filesystem::path file) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  if (error) {
    Engine::Debug::LogError("[CachedAssetDictionary] cannot make " + file.parent_path().string() + ": " + error.message());
    co_return nullptr;
  }
  // An existing file is used whatever the address is, so a caller needs a distinct path for each
  // picture.
  if (!std::filesystem::exists(file)) {
    const bool downloaded = co_await Network::MiboNetworkManager::Instance().RequestFile(url, file);
    if (!downloaded) co_return nullptr;
  }
  Engine::Result<std::string> bytes = Engine::DataFolder(file.parent_path()).ReadFile(file.filename().string());
  if (!bytes) {
    Engine::Debug::LogError("[CachedAssetDictionary] " + bytes.status().ToString());
    co_return nullptr;
  }
  // The size is a placeholder; LoadImage gives the texture the dimensions of the picture.
  auto texture = std::make_shared<Engine::Texture2D>(2, 2);
  if (!texture->LoadImage(Engine::AsBytes(*bytes))) {
    Engine::Debug::LogError("[CachedAssetDictionary] " + file.string() + " holds no image");
    co_return nullptr;
  }
  co_return texture;
}

Engine::Task<std::shared_ptr<Engine::Texture2D>> CachedAssetDictionary::GetTexture2D(std::string imageUrl,
                                                                                     std::filesystem::path localStorePath,
                                                                                     std::string instanceKey) {
  if (imageUrl.empty()) co_return nullptr;
  // Nothing is awaited between the two lookups, so both see the same cache and the iterator is
  // still valid when read.
  if (auto it = GetInstance(instanceKey).imageDictionary.find(imageUrl);
      it != GetInstance(instanceKey).imageDictionary.end())
    co_return it->second;
  std::shared_ptr<Engine::Texture2D> texture;
  if (!localStorePath.empty()) {
    // The address is copied, not moved, because it is the cache key further down.
    texture = co_await FromLocalFile(imageUrl, std::move(localStorePath));
  } else {
    texture = co_await Network::MiboNetworkManager::Instance().RequestTexture(imageUrl);
  }
  // Looked up again: the caches may have been cleared while the fetch ran. An overlapping fetch of
  // the same address that finished first keeps its place.
  if (texture) GetInstance(instanceKey).imageDictionary.emplace(imageUrl, texture);
  co_return texture;
}

Engine::Task<std::shared_ptr<Engine::Sprite>> CachedAssetDictionary::GetSprite(std::string imageUrl,
                                                                               std::filesystem::path localStorePath,
                                                                               std::string instanceKey) {
  std::shared_ptr<Engine::Texture2D> texture =
      co_await GetTexture2D(std::move(imageUrl), std::move(localStorePath), std::move(instanceKey));
  if (!texture) co_return nullptr;
  // The rectangle is in pixels and the pivot a fraction of it: a 4 by 2 texture gets the pivot (2,
  // 1). The sprite itself is not cached.
  const Engine::Rect whole(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
  co_return Engine::Sprite::Create(texture, whole, Engine::Vector2(0.5f, 0.5f));
}

Engine::Task<std::shared_ptr<Engine::AudioClip>> CachedAssetDictionary::GetAudioClip(std::string audioUrl,
                                                                                     std::string instanceKey) {
  if (audioUrl.empty()) co_return nullptr;
  if (auto it = GetInstance(instanceKey).audioDictionary.find(audioUrl);
      it != GetInstance(instanceKey).audioDictionary.end())
    co_return it->second;
  std::shared_ptr<Engine::AudioClip> clip = co_await Network::MiboNetworkManager::Instance().RequestAudioClip(audioUrl);
  // As with textures, emplace leaves an entry that an overlapping fetch stored first, and this
  // caller still gets its own clip.
  if (clip) GetInstance(instanceKey).audioDictionary.emplace(audioUrl, clip);
  co_return clip;
}

void CachedAssetDictionary::Clear(std::string_view instanceKey) {
  CachedAssetDictionary& cache = GetInstance(instanceKey);
  cache.imageDictionary.clear();
  cache.audioDictionary.clear();
  // Must come after the maps are emptied: until then the cache's own pointers keep the objects in
  // use.
  Engine::Resources::UnloadUnusedAssets();
}

}  // namespace Plimora
