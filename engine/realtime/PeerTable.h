// PeerTable: one server worker's connections by peer id, with the caps that keep one client from
// starving the others: connections in all and per address (counted with the other workers' in the
// shared ConnectionCaps), unsent bytes per peer and in all (a pool the workers share). Owned by a
// worker; its thread only.
//
//   std::string address = PeerTable::TakePlace(socket, caps);  // on the accepting thread; empty: closed
//   PeerId id = peers.Admit(std::move(socket), address, makeHandlers);
//   peers.Send(id, frame);                                     // past a budget the peer is cut
#pragma once

#include <asio.hpp>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/realtime/ConnectionCaps.h"
#include "engine/realtime/FramedSocket.h"
#include "engine/realtime/PeerSender.h"

namespace Engine::Realtime {

class PeerTable {
 public:
  struct Limits {
    std::size_t peerQueueBytes = 8 * 1024 * 1024;
    std::size_t totalQueueBytes = 256 * 1024 * 1024;
    std::chrono::milliseconds idleTimeout{10000};
    std::chrono::milliseconds frameDeadline{10000};
  };
  using MakeHandlers = std::function<FramedSocket::Handlers(PeerId)>;

  PeerTable(Limits limits, ConnectionCaps& caps, std::shared_ptr<std::atomic<std::size_t>> pool);

  // Counts a connection just accepted under the caps, in the order of accept, so that one accepted
  // earlier is never turned away for one accepted later; its address, or empty when a cap turns it away
  // (closed and logged then, before it holds a descriptor any longer). Any thread.
  static std::string TakePlace(asio::ip::tcp::socket& socket, ConnectionCaps& caps);
  // Starts serving a socket whose place TakePlace took, under a new id.
  PeerId Admit(asio::ip::tcp::socket socket, std::string address, const MakeHandlers& makeHandlers);
  // Takes in a connection another worker handed over, under the id and counted place it had there.
  void Adopt(PeerId peer, std::string address, asio::ip::tcp::socket socket, FramedSocket::Carried carried,
             const MakeHandlers& makeHandlers);
  // Drops the peer from the table without giving back its place under the caps: it moves to another
  // worker. Its address is returned; the caller gives the place back if the move fails.
  std::string Release(PeerId peer);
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

 private:
  struct Peer {
    std::shared_ptr<FramedSocket> socket;
    std::string address;
  };
  void KeepTotalBounded();
  FramedSocket::Limits SocketLimits() const;

  Limits limits_;
  ConnectionCaps& caps_;
  std::unordered_map<PeerId, Peer> peers_;
  std::shared_ptr<std::atomic<std::size_t>> pool_;
  std::atomic<std::size_t> peak_{0};
};

}  // namespace Engine::Realtime
