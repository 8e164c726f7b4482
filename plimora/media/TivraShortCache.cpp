/*
 * Maps an address to a file in its kind's folder by cutting out the last path segment and letting
 * SafePath::JoinName accept or refuse it.
 */
#include "plimora/media/TivraShortCache.h"

#include <system_error>

#include "engine/core/Application.h"
#include "engine/store/SafePath.h"

namespace Plimora {
namespace {

constexpr const char* FolderName(TivraShortCache::Kind kind) {
  switch (kind) {
    case TivraShortCache::Kind::Lip:
      return "Lip";
    case TivraShortCache::Kind::Background:
      return "Background";
    case TivraShortCache::Kind::PerformerVideo:
      return "Performer";
    case TivraShortCache::Kind::Bundle:
      return "Bundle";
  }
  return "Other";
}

}  // namespace

std::filesystem::path TivraShortCache::Folder(Kind kind) {
  return Engine::Application::persistentDataPath() / "TivraShorts" / FolderName(kind);
}

Engine::Result<std::filesystem::path> TivraShortCache::PathFor(Kind kind, std::string_view url) {
  Engine::Result<std::filesystem::path> path = Engine::SafePath::JoinName(Folder(kind), AddressFileName(url));
  // A refused name makes no folder and goes back to the caller as the error.
  if (path) {
    std::error_code error;
    std::filesystem::create_directories(Folder(kind), error);
  }
  return path;
}

std::string_view TivraShortCache::AddressFileName(std::string_view url) {
  // Cut before the slash is looked for, since a query may hold slashes: "a/b.png?n=c/d" gives
  // "b.png", not "d". The result points into the caller's text and must not outlive it.
  url = url.substr(0, url.find_first_of("?#"));
  const std::size_t slash = url.rfind('/');
  return slash == std::string_view::npos ? url : url.substr(slash + 1);
}

}  // namespace Plimora
