/*
 * Keeps a worker's sockets by peer id, from the place taken under the caps to the place given
 * back. TakePlace counts the address, Admit or Adopt starts the socket, and Remove or CloseAll
 * returns the place, while Release leaves it counted for a move. Send and Reserve bound unsent
 * bytes: Reserve looks at one peer before a reply is built, Send at the shared pool after a frame
 * is queued.
 */
#include "engine/realtime/PeerTable.h"

#include "engine/core/Log.h"

namespace Engine::Realtime {

PeerTable::PeerTable(Limits limits, ConnectionCaps& caps, std::shared_ptr<std::atomic<std::size_t>> pool)
    : limits_(limits), caps_(caps), pool_(std::move(pool)) {}

FramedSocket::Limits PeerTable::SocketLimits() const {
  FramedSocket::Limits socketLimits;
  socketLimits.maxFrame = kMaxClientFrame;
  socketLimits.idleTimeout = limits_.idleTimeout;
  socketLimits.frameDeadline = limits_.frameDeadline;
  socketLimits.maxQueued = limits_.peerQueueBytes;
  socketLimits.pool = pool_;
  return socketLimits;
}

std::string PeerTable::TakePlace(asio::ip::tcp::socket& socket, ConnectionCaps& caps) {
  asio::error_code ec;
  auto remote = socket.remote_endpoint(ec);
  // Connections whose endpoint cannot be read are counted together under "?". The address is thus
  // not empty, which callers would take for a refusal.
  std::string address = ec ? "?" : remote.address().to_string();
  if (std::string refusal = caps.Take(address); !refusal.empty()) {
    Debug::LogWarning("RealtimeServer: refused a connection from " + address + ": " + refusal);
    socket.close(ec);
    return {};
  }
  return address;
}

PeerId PeerTable::Admit(asio::ip::tcp::socket socket, std::string address, const MakeHandlers& makeHandlers) {
  PeerId id = caps_.NextId();
  auto framed = std::make_shared<FramedSocket>(std::move(socket), SocketLimits());
  // Entered before Start, so a handler that runs from then on finds the peer by its id.
  peers_[id] = {framed, std::move(address)};
  framed->Start(makeHandlers(id));
  return id;
}

void PeerTable::Adopt(PeerId peer, std::string address, asio::ip::tcp::socket socket, FramedSocket::Carried carried,
                      const MakeHandlers& makeHandlers) {
  auto framed = std::make_shared<FramedSocket>(std::move(socket), SocketLimits());
  peers_[peer] = {framed, std::move(address)};
  framed->Start(makeHandlers(peer), std::move(carried));
}

FramedSocket* PeerTable::Find(PeerId peer) const {
  auto it = peers_.find(peer);
  return it == peers_.end() ? nullptr : it->second.socket.get();
}

std::string PeerTable::AddressOf(PeerId peer) const {
  auto it = peers_.find(peer);
  return it == peers_.end() ? std::string() : it->second.address;
}

std::shared_ptr<FramedSocket> PeerTable::Remove(PeerId peer) {
  auto it = peers_.find(peer);
  if (it == peers_.end()) return nullptr;
  // Moved out before the erase, so the socket outlives its entry and the caller can still close
  // it.
  auto socket = std::move(it->second.socket);
  caps_.Give(it->second.address);
  peers_.erase(it);
  return socket;
}

std::string PeerTable::Release(PeerId peer) {
  auto it = peers_.find(peer);
  if (it == peers_.end()) return {};
  std::string address = std::move(it->second.address);
  // The table's share of the socket ends here; a caller that moves the connection needs its own
  // hold on it.
  peers_.erase(it);
  return address;
}

void PeerTable::CloseAll(const std::string& reason) {
  for (auto& [id, peer] : peers_) {
    peer.socket->Close(CloseCause::Local, reason);
    caps_.Give(peer.address);
  }
  // With the table empty, a later Remove for one of these peers finds no entry and does not give
  // its place back twice.
  peers_.clear();
}

void PeerTable::Send(PeerId peer, SharedFrame frame) {
  FramedSocket* socket = Find(peer);
  if (!socket) return;
  socket->Send(std::move(frame));
  // Read once, so the peak and the bound are judged by the same figure though other workers change
  // the pool meanwhile. The peak is taken before any cut.
  std::size_t total = *pool_;
  if (total > peak_) peak_ = total;
  if (total > limits_.totalQueueBytes) KeepTotalBounded();
}

std::size_t PeerTable::Queued(PeerId peer) const {
  FramedSocket* socket = Find(peer);
  return socket ? socket->QueuedBytes() : 0;
}

bool PeerTable::Reserve(PeerId peer, std::size_t bytes) {
  FramedSocket* socket = Find(peer);
  if (!socket || !socket->IsOpen()) return false;
  std::size_t queued = socket->QueuedBytes();
  // With the default 8388608 bytes and 8000000 queued, a reply of 388608 still fits and one byte
  // more closes the peer. Nothing is set aside: two calls with no Send between them see the same
  // queue.
  if (queued + bytes <= limits_.peerQueueBytes) return true;
  socket->Close(CloseCause::Budget,
      "asked for " + std::to_string(bytes) + " bytes of replies with " + std::to_string(queued) + " unsent");
  return false;
}

// The slowest reader goes first: it holds the most, and the others are then served again. The pool
// counts every worker's peers; each cuts among its own, so the one that sends past the bound pays.
void PeerTable::KeepTotalBounded() {
  while (*pool_ > limits_.totalQueueBytes) {
    FramedSocket* largest = nullptr;
    for (auto& [id, peer] : peers_)
      if (peer.socket->IsOpen() && (!largest || peer.socket->QueuedBytes() > largest->QueuedBytes()))
        largest = peer.socket.get();
    // Ends the loop when this worker has nothing left to cut; the rest of the pool may belong to
    // other workers' peers, and waiting for it here would spin.
    if (!largest || largest->QueuedBytes() == 0) return;
    largest->Close(CloseCause::Overloaded,
        "the server holds " + std::to_string(*pool_) + " unsent bytes, this peer " +
            std::to_string(largest->QueuedBytes()));
  }
}

}  // namespace Engine::Realtime
