// RealtimeWorker: one of the realtime server's threads, with the connections, sessions, lobbies, chat
// channels and voice rooms it serves. A session, a lobby and a voice room belong to the worker their
// name falls to (chat to the first), so that nothing on a frame's way is shared: a connection moves
// to the worker of what it asks for, with its unread bytes, unsent frames and what it has spent; one
// that is in a session, lobby, chat or voice room here is refused what another worker serves. What
// must hold across workers (connection caps, queued bytes, token budgets of addresses, session members)
// lives in the Shared part. Owned by RealtimeServer; Run on its own thread, the rest from that thread
// unless said otherwise.
#pragma once

#include <asio.hpp>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "engine/realtime/ChatHost.h"
#include "engine/realtime/ConnectionCaps.h"
#include "engine/realtime/PeerLog.h"
#include "engine/realtime/PeerTable.h"
#include "engine/realtime/RealtimeServer.h"
#include "engine/realtime/SessionHost.h"
#include "engine/realtime/SessionMembers.h"
#include "engine/realtime/TokenAddressBudgets.h"
#include "engine/realtime/VoiceHost.h"

namespace Engine::Realtime {

class RealtimeWorker;

// The worker that serves a session, lobby or voice room of that name.
std::size_t WorkerOfName(const std::string& name, std::size_t workers);

class RealtimeWorker : public PeerSender {
 public:
  struct Shared {
    explicit Shared(const RealtimeServerSettings& s);
    ConnectionCaps caps;
    std::shared_ptr<std::atomic<std::size_t>> pool = std::make_shared<std::atomic<std::size_t>>(0);
    TokenAddressBudgets addresses;
    SessionMembers members;
    std::atomic<int32_t> nextActor{1};
    std::unique_ptr<TokenGate> tokens;  // answers on its own threads; each worker posts them to itself
    std::vector<RealtimeWorker*> workers;  // all of them, set before any runs
  };

  RealtimeWorker(std::size_t index, const RealtimeServerSettings& settings, Shared& shared);

  asio::io_context& Io() { return io_; }
  void Run();
  // Any thread.
  void StopFromAnyThread();
  // A socket accepted for this worker, its place under the caps taken; any thread.
  void AdmitFromAnyThread(asio::ip::tcp::socket socket, std::string address);

  void Send(PeerId peer, SharedFrame frame) override;
  std::size_t Queued(PeerId peer) const override { return peers_.Queued(peer); }
  bool Reserve(PeerId peer, std::size_t bytes) override { return peers_.Reserve(peer, bytes); }
  void Warn(PeerId peer, const std::string& line) override { log_.Warn(peer, line); }

  // Adds this worker's figures to s; any thread.
  void AddStats(RealtimeServerStats& s) const;
  // From the worker's thread (see RealtimeServer::TEST_*).
  FramedSocket* PlayerSocket(const std::string& session, int32_t player);
  std::size_t SessionCount() const { return sessions_.SessionCount(); }

 private:
  struct Moving;
  FramedSocket::Handlers HandlersOf(PeerId id);
  void OnFrame(PeerId peer, const FrameView& f);
  // The worker that serves what the frame asks for; none when this one does, or the peer stays.
  std::optional<std::size_t> RouteOf(PeerId peer, const FrameView& f) const;
  bool HoldsWhatCannotMove(PeerId peer, MessageType asked) const;
  void RefuseElsewhere(PeerId peer, const FrameView& f);
  void MoveTo(PeerId peer, const FrameView& f, std::size_t target);
  void Adopt(PeerId peer, std::shared_ptr<Moving> moving);
  void Refuse(PeerId peer, const std::string& why);
  void OnClosed(PeerId peer, CloseCause cause, const std::string& reason);
  void Cut(PeerId peer, const std::string& why);
  // Everything this worker holds of the peer, but its connection.
  void ForgetHosted(PeerId peer);
  std::shared_ptr<FramedSocket> Forget(PeerId peer);
  void ScheduleTick(std::chrono::steady_clock::time_point at);

  std::size_t index_;
  RealtimeServerSettings settings_;
  Shared& shared_;
  asio::io_context io_;
  asio::steady_timer tick_{io_};
  PeerTable peers_;
  PeerLog log_{{}};
  TokenCheckLimits tokenLimits_;
  SessionHost sessions_;
  ChatHost chat_;
  VoiceHost voice_;
  std::atomic<uint64_t> ticks_{0};
  std::atomic<uint64_t> framesReceived_{0};
  std::atomic<uint64_t> bytesSent_{0};
  std::atomic<uint64_t> refused_{0};
  std::atomic<uint64_t> cut_{0};
  std::atomic<uint64_t> moved_{0};
  std::atomic<std::size_t> chatChannels_{0};
  std::atomic<std::size_t> chatBytes_{0};
  clockid_t cpuClock_{};
  std::atomic<bool> hasClock_{false};
};

}  // namespace Engine::Realtime
