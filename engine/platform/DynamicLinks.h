// DynamicLinks: the deep-link service: builds the long link that opens the app (or its store or
// web page) on an address, and reports links the user opened to the subscribed handlers on the
// service's own thread. Headless stand-in: the device (CloudDevice) opens links. Any thread.
//
//   Engine::DynamicLinkComponents parts;
//   parts.link = "https://example.test/invite?userId=7";
//   parts.domainUriPrefix = "https://links.example.test";
//   std::string longLink = Engine::DynamicLinks::BuildLongLink(parts);
#pragma once

#include <functional>
#include <string>

namespace Engine {

struct DynamicLinkComponents {
  std::string link;             // the address the link opens in the app
  std::string domainUriPrefix;  // the link domain, a secure web address
  struct Ios {
    std::string bundleId;
    std::string minimumVersion;
    std::string appStoreId;
  } ios;
  struct Android {
    std::string packageName;
    std::string fallbackUrl;
    int minimumVersion = 0;
  } android;
};

class DynamicLinks {
 public:
  using LinkHandler = std::function<void(const std::string& url)>;

  // The domain prefix, "/?link=" and the escaped address, then the platform parameters that are
  // set ("apn", "afl", "amv", "ibi", "imv", "isi"), in that order.
  static std::string BuildLongLink(const DynamicLinkComponents& components);

  // Handles are never 0; removing an unknown handle does nothing.
  static int AddLinkReceived(LinkHandler handler);
  static void RemoveLinkReceived(int handle);
};

}  // namespace Engine
