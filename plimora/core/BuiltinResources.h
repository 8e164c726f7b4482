// BuiltinResources: the folder of resources packaged with the app, the pictures and talk data that
// "_Local/..." paths name (made at build time by `bundletool builtin` and shipped beside the
// executable as "Resources"; PLIMORA_RESOURCES names another). Added to the engine's built-in
// assets once at start-up; main thread only.
//
//   Plimora::BuiltinResources::Add();
//   auto picture = Plimora::ResourceManager::LoadSprite("_Local/Sprites/NPC/Nimbi", ".png");
#pragma once

#include <filesystem>

namespace Plimora {

class BuiltinResources {
 public:
  static std::filesystem::path Folder();
  // Serves the folder's files as built-in assets; false, with an error logged, when it is missing.
  static bool Add(const std::filesystem::path& folder = Folder());
};

}  // namespace Plimora
