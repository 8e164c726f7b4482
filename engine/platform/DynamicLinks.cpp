/*
 * Turns link parts into one query string and keeps the link subscriptions in the shared cloud
 * state. Each value is escaped before it is joined, so a '&' or '=' inside an address cannot start
 * a new parameter. Subscribing and removing both work under the state's lock.
 */
#include "engine/platform/DynamicLinks.h"

#include <cstdio>

#include "engine/platform/CloudState.h"

namespace Engine {
namespace {

// Query-component escaping: unreserved characters stay, every other byte becomes %XX.
std::string Escape(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                            c == '-' || c == '_' || c == '.' || c == '~';
    if (unreserved) {
      out += static_cast<char>(c);
    } else {
      // Room for '%', two hex digits and the ending zero: a space becomes "%20". The byte is
      // unsigned, so one above 127 still prints as two digits.
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      out += hex;
    }
  }
  return out;
}

void AddParameter(std::string& link, const char* name, const std::string& value) {
  if (value.empty()) return;
  link += '&';
  link += name;
  link += '=';
  link += Escape(value);
}

}  // namespace

std::string DynamicLinks::BuildLongLink(const DynamicLinkComponents& c) {
  // Trailing slashes go first, so a prefix with or without one gives a single slash before
  // "?link=".
  std::string prefix = c.domainUriPrefix;
  while (!prefix.empty() && prefix.back() == '/') prefix.pop_back();
  std::string link = prefix + "/?link=" + Escape(c.link);
  AddParameter(link, "apn", c.android.packageName);
  AddParameter(link, "afl", c.android.fallbackUrl);
  // Zero means not set; it needs its own test because its text "0" is not empty and AddParameter
  // would write it.
  if (c.android.minimumVersion > 0) AddParameter(link, "amv", std::to_string(c.android.minimumVersion));
  AddParameter(link, "ibi", c.ios.bundleId);
  AddParameter(link, "imv", c.ios.minimumVersion);
  AddParameter(link, "isi", c.ios.appStoreId);
  return link;
}

int DynamicLinks::AddLinkReceived(LinkHandler handler) {
  CloudState& s = CloudState::Get();
  std::lock_guard lock(s.mutex);
  const int handle = s.nextHandle++;
  s.linkHandlers.emplace(handle, std::move(handler));
  return handle;
}

void DynamicLinks::RemoveLinkReceived(int handle) {
  CloudState& s = CloudState::Get();
  std::lock_guard lock(s.mutex);
  s.linkHandlers.erase(handle);
}

}  // namespace Engine
