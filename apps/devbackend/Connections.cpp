/*
 * Finds the process's own sockets by walking /proc/self/fd and comparing port numbers, then shuts
 * down the matching ones. Nothing is remembered between calls: each shutdown scans afresh. The
 * descriptors still belong to the HTTP library, so they are shut down but not closed here.
 */
#include "apps/devbackend/Connections.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdlib>
#include <optional>

namespace Plimora::Dev {
namespace {

// Empty when the descriptor is not a socket, is not an IP one, or has no peer when the peer is
// asked for.
std::optional<int> PortOf(int fd, bool peer) {
  sockaddr_storage addr{};
  socklen_t len = sizeof addr;
  int rc = peer ? getpeername(fd, reinterpret_cast<sockaddr*>(&addr), &len)
                : getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  if (rc != 0) return std::nullopt;
  if (addr.ss_family == AF_INET) return ntohs(reinterpret_cast<sockaddr_in&>(addr).sin_port);
  if (addr.ss_family == AF_INET6) return ntohs(reinterpret_cast<sockaddr_in6&>(addr).sin6_port);
  return std::nullopt;
}

// remotePort < 0 matches every peer. The listening socket has no peer and is never matched.
int ShutdownMatching(int localPort, int remotePort) {
  int count = 0;
  for (auto [fd, peer] : AcceptedSockets(localPort))
    if ((remotePort < 0 || peer == remotePort) && shutdown(fd, SHUT_RDWR) == 0) ++count;
  return count;
}

}  // namespace

std::vector<std::pair<int, int>> AcceptedSockets(int localPort) {
  std::vector<std::pair<int, int>> found;
  DIR* dir = opendir("/proc/self/fd");
  if (!dir) return found;
  while (dirent* entry = readdir(dir)) {
    char* end = nullptr;
    long fd = std::strtol(entry->d_name, &end, 10);
    // Skips "." and "..", the standard streams and the descriptor of this directory scan itself.
    if (*end != '\0' || fd <= 2 || fd == dirfd(dir)) continue;
    if (PortOf(int(fd), false) != localPort) continue;
    if (auto peer = PortOf(int(fd), true)) found.emplace_back(int(fd), *peer);
  }
  closedir(dir);
  return found;
}

bool ShutdownConnection(int localPort, int remotePort) { return ShutdownMatching(localPort, remotePort) > 0; }

int ShutdownConnections(int localPort) { return ShutdownMatching(localPort, -1); }

}  // namespace Plimora::Dev
