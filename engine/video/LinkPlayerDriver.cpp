/*
 * Keeps one process-wide table from links to media files, and a log of the lookups made in it.
 */
#include "engine/video/LinkPlayerDriver.h"

#include <map>

#include "engine/core/Engine.h"

namespace Engine {
namespace {

struct Site {
  std::map<std::string, LinkPlayerDriver::Media> links;
  std::vector<LinkPlayerDriver::Request> requests;
};

// The initialiser of hooked runs once, so the reset hook is added once however often this is
// called.
Site& TheSite() {
  static Site site;
  static bool hooked = [] {
    AddResetHook([] { site = Site{}; });
    return true;
  }();
  (void)hooked;
  return site;
}

}  // namespace

void LinkPlayerDriver::Map(const std::string& url, std::string picture, std::string sound) {
  TheSite().links[url] = Media{std::move(picture), std::move(sound)};
}

void LinkPlayerDriver::Clear() { TheSite() = Site{}; }

std::optional<LinkPlayerDriver::Media> LinkPlayerDriver::Resolve(const std::string& url, LinkQuality quality) {
  Site& site = TheSite();
  // Logged before the search, so unknown links are recorded too.
  site.requests.push_back({url, quality});
  auto it = site.links.find(url);
  if (it == site.links.end()) return std::nullopt;
  return it->second;
}

// Refers to the live list, which later lookups extend and Clear empties.
const std::vector<LinkPlayerDriver::Request>& LinkPlayerDriver::requests() { return TheSite().requests; }

}  // namespace Engine
