// CachedAssetDictionary: named caches of images and audio clips fetched by address, so that a list,
// a profile picture or a photo feature that shows an address again gets the object already held.
// A feature picks its cache by name and empties it when it closes. Fetches go through the awaitable
// backend client (the bearer header for our own backend). The caches live for the whole run (an
// engine reset empties them); the objects are shared with whoever uses them. Main thread only.
//
//   std::shared_ptr<Engine::Sprite> icon = co_await Plimora::CachedAssetDictionary::GetSprite(url, {}, "ItemPanelUI");
//   Plimora::CachedAssetDictionary::Clear("ItemPanelUI");
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/async/Task.h"

namespace Engine {
class AudioClip;
class Sprite;
class Texture2D;
}  // namespace Engine

namespace Plimora {

// The names of the caches several features share.
struct CachedAssetDictionaryInstanceKeys {
  static constexpr std::string_view ProfileImages = "ProfileImages";
  static constexpr std::string_view CreatorAssets = "CreatorAssets";
  static constexpr std::string_view MiboPhoto = "MiboPhoto";
};

class CachedAssetDictionary {
 public:
  // The cache of the generic list cells.
  static constexpr std::string_view DefaultKey = "Default";

  // Created empty on first use; never removed.
  static CachedAssetDictionary& GetInstance(std::string_view instanceKey);

  // Nothing for an empty address or a failed fetch (nothing is cached then). With a local path the
  // file there is used when it exists, and otherwise downloaded there first; it is never fetched
  // again. The caller builds localStorePath from trusted parts.
  static Engine::Task<std::shared_ptr<Engine::Texture2D>> GetTexture2D(std::string imageUrl,
                                                                       std::filesystem::path localStorePath = {},
                                                                       std::string instanceKey = std::string(DefaultKey));
  // A new sprite over the whole cached texture, pivot at its centre.
  static Engine::Task<std::shared_ptr<Engine::Sprite>> GetSprite(std::string imageUrl,
                                                                 std::filesystem::path localStorePath = {},
                                                                 std::string instanceKey = std::string(DefaultKey));
  static Engine::Task<std::shared_ptr<Engine::AudioClip>> GetAudioClip(std::string audioUrl,
                                                                       std::string instanceKey = std::string(DefaultKey));
  // Empties the cache (making it when new) and lets the engine free what nobody holds any more.
  static void Clear(std::string_view instanceKey);

  std::map<std::string, std::shared_ptr<Engine::Texture2D>, std::less<>> imageDictionary;
  std::map<std::string, std::shared_ptr<Engine::AudioClip>, std::less<>> audioDictionary;

 private:
  static Engine::Task<std::shared_ptr<Engine::Texture2D>> FromLocalFile(std::string url, std::filesystem::path file);
};

}  // namespace Plimora
