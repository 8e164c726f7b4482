/*
 * Turns a backend URL into a callable that checks one access token per call. The constructor
 * splits the URL once into an origin and a full path; a call posts the token over the calling
 * thread's own connection and hands the body of a 200 reply to Read. Failures on the way come back
 * as a default TokenCheck, so the caller can tell them from a refusal by the backend.
 */
#include "apps/realtime-server/BackendTokenVerifier.h"

#include <httplib.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace Plimora::Realtime {
namespace {

using Engine::TokenCheck;
using Engine::TokenVerdict;

constexpr const char* kIntrospectPath = "Realtime/IntrospectToken";

// One keep-alive connection per thread and backend, so that a burst of joins does not open a socket each.
httplib::Client& ClientFor(const std::string& origin, std::chrono::milliseconds timeout) {
  thread_local std::map<std::string, std::unique_ptr<httplib::Client>> clients;
  // The origin alone is the key, and the timeouts are set only when the client is made, so the
  // first caller's values stay in force for that origin on this thread.
  auto& client = clients[origin];
  if (!client) {
    client = std::make_unique<httplib::Client>(origin);
    client->set_keep_alive(true);
    client->set_tcp_nodelay(true);  // headers and form go out in two writes: no 40 ms wait for an ACK
    client->set_connection_timeout(timeout);
    client->set_read_timeout(timeout);
    client->set_write_timeout(timeout);
  }
  return *client;
}

TokenCheck Read(const std::string& body) {
  // With exceptions off, malformed JSON yields a discarded value, which the object test below
  // turns into no answer.
  auto answer = nlohmann::json::parse(body, nullptr, false);
  if (!answer.is_object() || !answer.contains("active") || !answer["active"].is_boolean()) return {};
  if (answer["active"].get<bool>()) {
    if (!answer.contains("userSeqNo") || !answer["userSeqNo"].is_number_integer()) return {};
    TokenCheck check{TokenVerdict::Valid, answer["userSeqNo"].get<int32_t>()};
    if (answer.contains("exp") && answer["exp"].is_number_integer())
      check.expiresAt = std::chrono::system_clock::time_point(std::chrono::seconds(answer["exp"].get<int64_t>()));
    return check;
  }
  return {answer.value("reason", std::string()) == "expired" ? TokenVerdict::Expired : TokenVerdict::Unknown, 0};
}

}  // namespace

BackendTokenVerifier::BackendTokenVerifier(std::string backendUrl, std::chrono::milliseconds timeout)
    : timeout_(timeout) {
  auto scheme = backendUrl.find("://");
  auto slash = backendUrl.find('/', scheme == std::string::npos ? 0 : scheme + 3);
  origin_ = backendUrl.substr(0, slash);
  path_ = slash == std::string::npos ? "/" : backendUrl.substr(slash);
  if (path_.back() != '/') path_ += '/';
  path_ += kIntrospectPath;
}

TokenCheck BackendTokenVerifier::operator()(const std::string& token) const {
  httplib::Client& client = ClientFor(origin_, timeout_);
  httplib::Params form{{"token", token}};
  auto reply = client.Post(path_, form);
  if (!reply) {
    Engine::Debug::LogWarning("RealtimeServer: token introspection at " + origin_ + " failed: " +
                              httplib::to_string(reply.error()) + " (token " + Engine::kRedactedToken + ")");
    return {};
  }
  if (reply->status != 200) {
    Engine::Debug::LogWarning("RealtimeServer: token introspection at " + origin_ + " answered HTTP " +
                              std::to_string(reply->status));
    return {};
  }
  return Read(reply->body);
}

}  // namespace Plimora::Realtime
