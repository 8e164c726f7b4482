// PeerTable: the realtime server's connections by peer id, with the caps that keep one client from
// starving the others: connections in all and per address, unsent bytes per peer and in all. Owned by
// the server core; server thread only.
//
//   PeerTable peers(limits);
//   PeerId id = peers.Admit(std::move(socket), makeHandlers);  // 0: over a cap, closed
//   peers.Send(id, frame);                                     // past a budget the peer is cut
#pragma once

#include <asio.hpp>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/realtime/FramedSocket.h"
#include "engine/realtime/PeerSender.h"

namespace Engine::Realtime {

class PeerTable {
 public:
  struct Limits {
    int32_t maxConnections = 4096;
    int32_t maxPerAddress = 256;
    std::size_t peerQueueBytes = 8 * 1024 * 1024;
    std::size_t totalQueueBytes = 256 * 1024 * 1024;
    std::chrono::milliseconds idleTimeout{10000};
    std::chrono::milliseconds frameDeadline{10000};
  };
  using MakeHandlers = std::function<FramedSocket::Handlers(PeerId)>;

  explicit PeerTable(Limits limits);

  // Starts serving the socket under a new id; 0 when a cap turns it away (closed and logged then).
  PeerId Admit(asio::ip::tcp::socket socket, const MakeHandlers& makeHandlers);
  FramedSocket* Find(PeerId peer) const;
  bool Has(PeerId peer) const { return peers_.count(peer) > 0; }
  // The peer's IP address as text; empty for an unknown peer.
  std::string AddressOf(PeerId peer) const;
  // Drops the peer from the table; its socket is returned for a last close.
  std::shared_ptr<FramedSocket> Remove(PeerId peer);
  void CloseAll(const std::string& reason);

  void Send(PeerId peer, SharedFrame frame);
  std::size_t Queued(PeerId peer) const;
  bool Reserve(PeerId peer, std::size_t bytes);

  std::size_t QueuedTotal() const { return *pool_; }
  std::size_t PeakQueued() const { return peak_; }
  uint64_t Capped() const { return capped_; }

 private:
  struct Peer {
    std::shared_ptr<FramedSocket> socket;
    std::string address;
  };
  void KeepTotalBounded();

  Limits limits_;
  std::unordered_map<PeerId, Peer> peers_;
  std::unordered_map<std::string, int32_t> perAddress_;
  PeerId next_ = 1;
  std::shared_ptr<std::atomic<std::size_t>> pool_ = std::make_shared<std::atomic<std::size_t>>(0);
  std::atomic<std::size_t> peak_{0};
  std::atomic<uint64_t> capped_{0};
};

}  // namespace Engine::Realtime
