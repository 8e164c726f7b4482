#include "engine/realtime/PeerTable.h"

#include "engine/core/Log.h"

namespace Engine::Realtime {

PeerTable::PeerTable(Limits limits) : limits_(limits) {}

PeerId PeerTable::Admit(asio::ip::tcp::socket socket, const MakeHandlers& makeHandlers) {
  asio::error_code ec;
  auto remote = socket.remote_endpoint(ec);
  std::string address = ec ? "?" : remote.address().to_string();
  std::string refusal;
  if (static_cast<int32_t>(peers_.size()) >= limits_.maxConnections)
    refusal = std::to_string(peers_.size()) + " connections in all";
  else if (perAddress_[address] >= limits_.maxPerAddress)
    refusal = std::to_string(perAddress_[address]) + " connections from that address";
  if (!refusal.empty()) {
    ++capped_;
    Debug::LogWarning("RealtimeServer: refused a connection from " + address + ": " + refusal);
    socket.close(ec);
    if (perAddress_[address] == 0) perAddress_.erase(address);
    return 0;
  }
  FramedSocket::Limits socketLimits;
  socketLimits.maxFrame = kMaxClientFrame;
  socketLimits.idleTimeout = limits_.idleTimeout;
  socketLimits.frameDeadline = limits_.frameDeadline;
  socketLimits.maxQueued = limits_.peerQueueBytes;
  socketLimits.pool = pool_;
  PeerId id = next_++;
  auto framed = std::make_shared<FramedSocket>(std::move(socket), std::move(socketLimits));
  peers_[id] = {framed, address};
  ++perAddress_[address];
  framed->Start(makeHandlers(id));
  return id;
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
  auto socket = std::move(it->second.socket);
  auto count = perAddress_.find(it->second.address);
  if (count != perAddress_.end() && --count->second <= 0) perAddress_.erase(count);
  peers_.erase(it);
  return socket;
}

void PeerTable::CloseAll(const std::string& reason) {
  for (auto& [id, peer] : peers_) peer.socket->Close(CloseCause::Local, reason);
  peers_.clear();
  perAddress_.clear();
}

void PeerTable::Send(PeerId peer, SharedFrame frame) {
  FramedSocket* socket = Find(peer);
  if (!socket) return;
  socket->Send(std::move(frame));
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
  if (queued + bytes <= limits_.peerQueueBytes) return true;
  socket->Close(CloseCause::Budget,
      "asked for " + std::to_string(bytes) + " bytes of replies with " + std::to_string(queued) + " unsent");
  return false;
}

// The slowest reader goes first: it holds the most, and the others are then served again.
void PeerTable::KeepTotalBounded() {
  while (*pool_ > limits_.totalQueueBytes) {
    FramedSocket* largest = nullptr;
    for (auto& [id, peer] : peers_)
      if (peer.socket->IsOpen() && (!largest || peer.socket->QueuedBytes() > largest->QueuedBytes()))
        largest = peer.socket.get();
    if (!largest || largest->QueuedBytes() == 0) return;
    largest->Close(CloseCause::Overloaded,
        "the server holds " + std::to_string(*pool_) + " unsent bytes, this peer " +
            std::to_string(largest->QueuedBytes()));
  }
}

}  // namespace Engine::Realtime
