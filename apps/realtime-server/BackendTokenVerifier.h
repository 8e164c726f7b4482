// BackendTokenVerifier: the realtime server's token verifier over HTTP: asks the backend whose access
// token it is with POST "<backend>/Realtime/IntrospectToken" (form field "token") and reads the answer
// {"active": true, "userSeqNo": n, "exp": seconds since the epoch when the token ends} or
// {"active": false, "reason": "expired" | "unknown"}; without "exp" a valid answer is kept for the
// server's cache time. No answer, an
// HTTP error or a reply of another shape is NoAnswer. Blocking; safe to call from several threads (each
// keeps its own keep-alive connection).
//
//   settings.verifyToken = BackendTokenVerifier("http://127.0.0.1:8080/", 2s);
#pragma once

#include <chrono>
#include <string>

#include "engine/realtime/TokenVerifier.h"

namespace Plimora::Realtime {

class BackendTokenVerifier {
 public:
  BackendTokenVerifier(std::string backendUrl, std::chrono::milliseconds timeout);

  Engine::TokenCheck operator()(const std::string& token) const;

 private:
  std::string origin_;  // "http://host:port"
  std::string path_;    // the backend's path prefix and the introspection path
  std::chrono::milliseconds timeout_;
};

}  // namespace Plimora::Realtime
