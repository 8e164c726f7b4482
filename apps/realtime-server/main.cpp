// realtime-server: hosts shared-mode sessions, custom session lobbies, text-chat channels and voice
// rooms on one address until SIGINT or SIGTERM. Settings come from the environment and the command
// line (the command line wins):
//   PLIMORA_REALTIME_ADDRESS / --address   listen address, default 127.0.0.1
//   PLIMORA_REALTIME_PORT    / --port      port, default 0 (ephemeral; the chosen one is printed)
//   PLIMORA_REALTIME_WORKERS / --workers   threads that serve the sessions, default one per core
//   PLIMORA_REALTIME_TICK_RATE / --tick-rate   network ticks per second, default 30
//   PLIMORA_REALTIME_FLUSH_RATE / --flush-rate  state sends per second, default 60
//   PLIMORA_CHAT_APP_ID      / --chat-app-id   accepted chat application id, default any
//   PLIMORA_VOICE_APP_ID     / --voice-app-id  accepted voice application id, default any
//   PLIMORA_BACKEND_URL      / --backend-url   the backend that vouches for access tokens; without it
//                                              every join and connect is refused
//   PLIMORA_TOKEN_TIMEOUT_MS / --token-timeout-ms  how long a token check may take, default 2000
//   PLIMORA_REALTIME_ALLOW_SAME_USER_TWICE / --allow-same-user-twice  true or false, default false
//   PLIMORA_REALTIME_MAX_CONNECTIONS / --max-connections  default 4096
//   PLIMORA_REALTIME_MAX_CONNECTIONS_PER_ADDRESS / --max-connections-per-address  default 256
// README.md lists every limit with its default.
#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "apps/realtime-server/BackendTokenVerifier.h"
#include "engine/core/Log.h"
#include "engine/realtime/RealtimeServer.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void OnSignal(int) { stopRequested = 1; }

bool ParseInt(std::string_view text, long min, long max, long& out) {
  char* end = nullptr;
  std::string s(text);
  long v = std::strtol(s.c_str(), &end, 10);
  if (s.empty() || *end != '\0' || v < min || v > max) return false;
  out = v;
  return true;
}

// Applies one setting by name; false for a bad value.
bool Apply(Engine::RealtimeServerSettings& s, std::string& backendUrl, std::string_view name, std::string_view value) {
  long n = 0;
  if (name == "backend-url") {
    backendUrl = value;
  } else if (name == "token-timeout-ms") {
    if (!ParseInt(value, 1, 60000, n)) return false;
    s.tokenCheckTimeout = std::chrono::milliseconds(n);
  } else if (name == "address") {
    s.address = value;
  } else if (name == "port") {
    if (!ParseInt(value, 0, 65535, n)) return false;
    s.port = static_cast<uint16_t>(n);
  } else if (name == "workers") {
    if (!ParseInt(value, 1, 1024, n)) return false;
    s.workerThreads = static_cast<int32_t>(n);
  } else if (name == "tick-rate") {
    if (!ParseInt(value, 1, 1000, n)) return false;
    s.tickRate = static_cast<int32_t>(n);
  } else if (name == "flush-rate") {
    if (!ParseInt(value, 1, 1000, n)) return false;
    s.flushRate = static_cast<int32_t>(n);
  } else if (name == "allow-same-user-twice") {
    if (value != "true" && value != "false") return false;
    s.allowSameUserTwice = value == "true";
  } else if (name == "max-connections") {
    if (!ParseInt(value, 1, 1 << 20, n)) return false;
    s.maxConnections = static_cast<int32_t>(n);
  } else if (name == "max-connections-per-address") {
    if (!ParseInt(value, 1, 1 << 20, n)) return false;
    s.maxConnectionsPerAddress = static_cast<int32_t>(n);
  } else if (name == "chat-app-id") {
    s.chatAppId = value;
  } else if (name == "voice-app-id") {
    s.voiceAppId = value;
  } else {
    return false;
  }
  return true;
}

// Each connection holds a descriptor; the soft limit is often far below what the host allows.
void RaiseOpenFileLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= limit.rlim_max) return;
  limit.rlim_cur = limit.rlim_max;
  if (setrlimit(RLIMIT_NOFILE, &limit) != 0) std::fprintf(stderr, "realtime-server: cannot raise the open-file limit\n");
}

}  // namespace

int main(int argc, char** argv) {
  RaiseOpenFileLimit();
  Engine::RealtimeServerSettings settings;
  const std::pair<const char*, const char*> env[] = {{"PLIMORA_REALTIME_ADDRESS", "address"},
                                                     {"PLIMORA_REALTIME_PORT", "port"},
                                                     {"PLIMORA_REALTIME_WORKERS", "workers"},
                                                     {"PLIMORA_REALTIME_TICK_RATE", "tick-rate"},
                                                     {"PLIMORA_REALTIME_FLUSH_RATE", "flush-rate"},
                                                     {"PLIMORA_CHAT_APP_ID", "chat-app-id"},
                                                     {"PLIMORA_VOICE_APP_ID", "voice-app-id"},
                                                     {"PLIMORA_BACKEND_URL", "backend-url"},
                                                     {"PLIMORA_TOKEN_TIMEOUT_MS", "token-timeout-ms"},
                                                     {"PLIMORA_REALTIME_ALLOW_SAME_USER_TWICE", "allow-same-user-twice"},
                                                     {"PLIMORA_REALTIME_MAX_CONNECTIONS", "max-connections"},
                                                     {"PLIMORA_REALTIME_MAX_CONNECTIONS_PER_ADDRESS",
                                                      "max-connections-per-address"}};
  std::string backendUrl;
  for (const auto& [var, name] : env) {
    const char* value = std::getenv(var);
    if (value && !Apply(settings, backendUrl, name, value)) {
      std::fprintf(stderr, "realtime-server: bad value of %s\n", var);
      return 2;
    }
  }
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg.substr(0, 2) != "--" || i + 1 >= argc || !Apply(settings, backendUrl, arg.substr(2), argv[i + 1])) {
      std::fprintf(stderr, "usage: realtime-server [--address A] [--port P] [--workers N] [--tick-rate N] [--flush-rate N] "
                           "[--chat-app-id ID] [--voice-app-id ID] [--backend-url URL] [--token-timeout-ms N] "
                           "[--allow-same-user-twice true|false] [--max-connections N] "
                           "[--max-connections-per-address N]\n");
      return 2;
    }
    ++i;
  }

  if (!backendUrl.empty())
    settings.verifyToken = Plimora::Realtime::BackendTokenVerifier(backendUrl, settings.tokenCheckTimeout);
  Engine::RealtimeServer server(settings);
  if (!server.Start()) return 1;
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  std::printf("realtime-server listening on %s:%u\n", settings.address.c_str(), server.Port());
  std::fflush(stdout);
  while (!stopRequested) {
    struct timespec ts{0, 100 * 1000 * 1000};
    nanosleep(&ts, nullptr);
  }
  server.Stop();
  return 0;
}
