// TivraShortCache: where the shorts booth keeps what it fetches: one folder per kind under the data
// root, each file named by the last segment of its address. A server-chosen name so stays inside its
// kind's folder and never replaces or deletes a file of another kind or of the rest of the app.
// Static; any thread.
//
//   Engine::Result<std::filesystem::path> path = TivraShortCache::PathFor(TivraShortCache::Kind::Bundle, url);
//   if (!path) { Engine::Debug::LogError("[TivraShort] " + path.status().ToString()); co_return; }
#pragma once

#include <filesystem>
#include <string_view>

#include "engine/base/Result.h"

namespace Plimora {

class TivraShortCache {
 public:
  enum class Kind { Lip, Background, PerformerVideo, Bundle };

  // "<data root>/TivraShorts/<kind>".
  static std::filesystem::path Folder(Kind kind);
  // The file of that address in its kind's folder, the folder made; refused for an address whose last
  // segment is no plain file name (empty, "..", ...).
  static Engine::Result<std::filesystem::path> PathFor(Kind kind, std::string_view url);
  // The last segment of the address's path, query and fragment left off.
  static std::string_view AddressFileName(std::string_view url);
};

}  // namespace Plimora
