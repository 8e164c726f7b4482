// Url: an absolute http or https address taken apart (scheme, host, port) the way the transfer
// library will read it, so that the checks made here (own origin, allowed transport, a server's path
// joined under a base) are the checks that hold on the wire. A value type; any thread.
//
//   if (Engine::IsOwnOrigin(url, {apiBase, downloadBase})) request.SetRequestHeader("Authorization", bearer);
//   Engine::Status allowed = Engine::CheckTransportAllowed("http://10.0.0.2/x");   // refused: not loopback
//   Engine::Result<std::string> file = Engine::JoinUrlPath(downloadBase, record.filePath);
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Result.h"
#include "engine/base/Status.h"

namespace Engine {

class Url {
 public:
  // Malformed when the text is no absolute address; any scheme the library knows is taken apart.
  static Result<Url> Parse(std::string_view text);

  // Lower case: "https", "example.com", "[::1]" (IPv6 hosts keep their brackets).
  const std::string& scheme() const { return scheme_; }
  const std::string& host() const { return host_; }
  // The explicit port, or the scheme's default one.
  int port() const { return port_; }
  bool hasUserInfo() const { return hasUserInfo_; }

  // localhost, 127.0.0.0/8 and ::1: the only hosts that plain http may reach.
  bool IsLoopback() const;
  bool SameOrigin(const Url& other) const;

 private:
  std::string scheme_;
  std::string host_;
  int port_ = 0;
  bool hasUserInfo_ = false;
};

// True only when url has the scheme, host and port of one of allowedBases and carries no user
// name: the test the backend client makes before it adds the bearer header. False for anything
// that does not parse.
bool IsOwnOrigin(std::string_view url, const std::vector<std::string>& allowedBases);

// A path that outside data (a server record) gives for a file under base, joined as the URL path below
// base's own path: "/files/a.png" and "files/a.png" under "https://cdn.example.com/v1/" both give
// "https://cdn.example.com/v1/files/a.png". Refused (InvalidArgument) when the path could lead off
// base: a "@", "//" or "\\" anywhere, a scheme, a "." or ".." segment (escaped ones too), or a result
// that does not parse or has another origin than base.
Result<std::string> JoinUrlPath(std::string_view base, std::string_view path);

// Ok for https anywhere and for http to a loopback host; otherwise the reason the address may not
// be requested (malformed, another scheme, or plain http to a host off this machine).
Status CheckTransportAllowed(std::string_view url);

}  // namespace Engine
