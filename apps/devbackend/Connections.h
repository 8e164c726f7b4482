// Connections: cuts the server's accepted TCP connections from under the HTTP library, which
// offers no handle on them — to drop a request without a reply, and to wake idle keep-alive
// connections at Stop instead of waiting out their time-out. Free functions; any thread.
#pragma once

#include <utility>
#include <vector>

namespace Plimora::Dev {

// The accepted sockets bound to localPort, as (descriptor, peer port).
std::vector<std::pair<int, int>> AcceptedSockets(int localPort);

// Shuts down the server-side socket bound to localPort whose peer is at remotePort.
bool ShutdownConnection(int localPort, int remotePort);
// Shuts down every accepted socket bound to localPort; returns how many.
int ShutdownConnections(int localPort);

}  // namespace Plimora::Dev
