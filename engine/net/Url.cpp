/*
 * Takes addresses apart with libcurl's URL API and decides from the parts whether an address may
 * be requested, shares an origin with a known base, or stays under a base once joined. The checks
 * start from Url::Parse, so they work on a lower-cased scheme and host and a filled-in default
 * port rather than on raw text. JoinUrlPath screens the path's characters and segments first, then
 * parses the joined text and compares its origin with the base's.
 */
#include "engine/net/Url.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>

#include "engine/net/UrlEncoding.h"

namespace Engine {
namespace {

struct UrlHandleDeleter {
  void operator()(CURLU* h) const { curl_url_cleanup(h); }
};
using UrlHandle = std::unique_ptr<CURLU, UrlHandleDeleter>;

std::string Lower(std::string text) {
  // tolower is defined only for unsigned char values and EOF, so bytes above 0x7F must not arrive
  // as negative chars.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// One part of a parsed address; empty when it is absent.
std::string Part(CURLU* h, CURLUPart part, unsigned flags = 0) {
  char* value = nullptr;
  // The library reports an absent part, such as a missing user name, as an error code; that
  // becomes an empty text too.
  if (curl_url_get(h, part, &value, flags) != CURLUE_OK || value == nullptr) return {};
  std::string text(value);
  // The library allocated value, so it is copied first and then released with curl_free, not free
  // or delete.
  curl_free(value);
  return text;
}

bool IsLoopbackIpv6(std::string_view bracketed) {
  // At least one character must stand between the brackets; the size test also keeps front() and
  // back() off an empty view.
  if (bracketed.size() < 3 || bracketed.front() != '[' || bracketed.back() != ']') return false;
  std::string inner(bracketed.substr(1, bracketed.size() - 2));
  in6_addr addr{};
  if (inet_pton(AF_INET6, inner.c_str(), &addr) != 1) return false;
  if (IN6_IS_ADDR_LOOPBACK(&addr)) return true;
  // ::ffff:127.x.y.z reaches the IPv4 loopback.
  return IN6_IS_ADDR_V4MAPPED(&addr) && addr.s6_addr[12] == 127;
}

Status RefusedPath(std::string_view path, std::string_view why) {
  // The query may carry a signature; the path alone tells which file it was.
  std::string shown(path.substr(0, path.find_first_of("?#")));
  return Status(StatusCode::InvalidArgument, "refused path \"" + shown + "\": " + std::string(why));
}

Status CheckRelativePath(std::string_view path) {
  // These three tests cover the query as well; the scheme and segment tests below stop at the
  // first "?" or "#".
  if (path.find('@') != path.npos) return RefusedPath(path, "it holds \"@\"");
  if (path.find("//") != path.npos) return RefusedPath(path, "it holds \"//\"");
  if (path.find('\\') != path.npos) return RefusedPath(path, "it holds a backslash");
  std::string_view below = path.substr(0, path.find_first_of("?#"));
  if (below.starts_with('/')) below.remove_prefix(1);
  // A colon counts only in the first segment: "javascript:alert(1)" and ":6000/x" are refused,
  // "files/a:b.png" passes.
  if (below.substr(0, below.find('/')).find(':') != below.npos) return RefusedPath(path, "it names a scheme");
  while (true) {
    const std::size_t slash = below.find('/');
    // A server may read a segment unescaped, so its checks see it that way too.
    const std::string segment = UrlEncoding::UnescapeQueryValue(below.substr(0, slash));
    if (segment == "." || segment == "..") return RefusedPath(path, "it holds a dot segment");
    // "..%2fadmin" gets here as the single segment "../admin", which the dot test above does not
    // match.
    if (segment.find_first_of("/\\") != segment.npos) return RefusedPath(path, "it holds an escaped separator");
    // The last segment has passed. Without this exit slash + 1 would wrap to 0 and the loop would
    // never advance.
    if (slash == below.npos) return {};
    below.remove_prefix(slash + 1);
  }
}

}  // namespace

Result<Url> Url::Parse(std::string_view text) {
  UrlHandle h(curl_url());
  if (!h) return Status(StatusCode::Internal, "cannot make a URL parser");
  std::string owned(text);
  // Embedded NULs would cut the text short in the parser and hide what follows.
  if (owned.find('\0') != std::string::npos) return Status(StatusCode::Malformed, "URL holds a NUL byte");
  // With no flags set the parser guesses no scheme, so "Account/SignInV3" fails here instead of
  // becoming a host name.
  CURLUcode rc = curl_url_set(h.get(), CURLUPART_URL, owned.c_str(), 0);
  if (rc != CURLUE_OK)
    return Status(StatusCode::Malformed, std::string("not an absolute URL: ") + curl_url_strerror(rc));
  Url url;
  url.scheme_ = Lower(Part(h.get(), CURLUPART_SCHEME));
  url.host_ = Lower(Part(h.get(), CURLUPART_HOST));
  // The flag supplies the scheme's own port when the address names none, 443 for https; atoi turns
  // an empty part into 0.
  url.port_ = std::atoi(Part(h.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT).c_str());
  url.hasUserInfo_ = !Part(h.get(), CURLUPART_USER).empty() || !Part(h.get(), CURLUPART_PASSWORD).empty();
  if (url.host_.empty()) return Status(StatusCode::Malformed, "URL has no host");
  return url;
}

bool Url::IsLoopback() const {
  if (host_ == "localhost") return true;
  in_addr v4{};
  if (inet_pton(AF_INET, host_.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
  return IsLoopbackIpv6(host_);
}

// Defaults are already filled in, so an https address without a port equals the same host with
// ":443".
bool Url::SameOrigin(const Url& other) const {
  return scheme_ == other.scheme_ && host_ == other.host_ && port_ == other.port_;
}

bool IsOwnOrigin(std::string_view url, const std::vector<std::string>& allowedBases) {
  auto target = Url::Parse(url);
  if (!target || target->hasUserInfo()) return false;
  return std::any_of(allowedBases.begin(), allowedBases.end(), [&](const std::string& base) {
    // A base that does not parse matches nothing, and the remaining ones are still tried.
    auto parsed = Url::Parse(base);
    return parsed && parsed->SameOrigin(*target);
  });
}

Status CheckTransportAllowed(std::string_view url) {
  auto parsed = Url::Parse(url);
  if (!parsed) return parsed.status();
  if (parsed->scheme() == "https") return {};
  if (parsed->scheme() != "http")
    return Status(StatusCode::InvalidArgument, "scheme \"" + parsed->scheme() + "\" is not allowed");
  if (parsed->IsLoopback()) return {};
  return Status(StatusCode::InvalidArgument, "plain http is refused except to loopback (host " + parsed->host() + ")");
}

Result<std::string> JoinUrlPath(std::string_view base, std::string_view path) {
  if (Status checked = CheckRelativePath(path); !checked.ok()) return checked;
  auto origin = Url::Parse(base);
  if (!origin) return origin.status();
  std::string joined(base);
  // One slash is dropped from each side and one put back, so "/v1/" and "/p/31.png" meet as
  // "/v1/p/31.png".
  if (joined.ends_with('/')) joined.pop_back();
  if (path.starts_with('/')) path.remove_prefix(1);
  joined += '/';
  joined += path;
  // Parsing the finished text catches what the screening lets through, such as the space in
  // "files/a b.png".
  auto result = Url::Parse(joined);
  if (!result) return RefusedPath(path, result.status().message());
  if (result->hasUserInfo() || !result->SameOrigin(*origin)) return RefusedPath(path, "it leaves " + origin->host());
  return joined;
}

}  // namespace Engine
