/*
 * Runs one worker: a single io_context thread that holds its peers and serves their sessions,
 * lobbies, chat and voice. A frame arrives at OnFrame, which asks RouteOf where it belongs; it is
 * then handled by a host here, refused, or taken with its connection to another worker through
 * MoveTo and Adopt. Other threads and workers reach a worker's hosts by posting to io_. Connection
 * caps, address budgets, the token gate and the queue pool are shared between the workers.
 */
#include "engine/realtime/RealtimeWorker.h"

#include <pthread.h>
#include <unistd.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/realtime/ShutdownReason.h"

namespace Engine::Realtime {
namespace {

// The largest reply the server builds in one frame: within the client's frame limit, and small enough
// that a peer's budget holds a few of them.
std::size_t WorkerReplyBytes(const RealtimeServerSettings& s) {
  // With the default peer queue of 8 MiB the second bound is 2 MiB, so four such replies fill one
  // peer's budget.
  return std::min<std::size_t>(kMaxServerFrame - 1024, s.peerQueueBytes / 4);
}

ServerSession::Limits WorkerSessionLimits(const RealtimeServerSettings& s) {
  ServerSession::Limits l;
  l.objects = {s.maxObjectsPerPlayer, s.maxWordsPerPlayer, s.maxObjectsPerSession, s.maxWordsPerSession};
  l.maxProperties = s.maxSessionProperties;
  l.maxPropertyKeyBytes = s.maxPropertyKeyBytes;
  l.frameBytes = WorkerReplyBytes(s);
  return l;
}

TokenGate::Settings WorkerGateSettings(const RealtimeServerSettings& s) {
  TokenGate::Settings g;
  g.verify = s.verifyToken;
  g.timeout = s.tokenCheckTimeout;
  g.cacheTime = s.tokenCacheTime;
  g.threads = s.tokenCheckThreads;
  g.maxTokenBytes = s.maxTokenBytes;
  g.maxPending = s.maxPendingTokenChecks;
  g.cache = {s.tokenCacheEntries, s.tokenCacheBytes};
  return g;
}

// The voice service's code for a join it cannot serve (its "not connected").
constexpr int32_t kVoiceRefusedElsewhere = 32762;

template <class T>
bool DecodesAs(const FrameView& f, T& msg) {
  // A look at the payload without acting on it. When it fails in RouteOf, the frame stays here and
  // the host's own handling decides what becomes of it.
  return Decode(f.payload, f.size, msg).ok();
}

}  // namespace

// Only the name counts, so a session, a lobby and a voice room of the same name share a worker.
// With one worker every name gives 0 and nothing moves; the test for zero workers avoids a
// division by zero.
std::size_t WorkerOfName(const std::string& name, std::size_t workers) {
  uint64_t hash = 1469598103934665603ull;  // FNV-1a: the same worker for a name in every run
  for (unsigned char c : name) hash = (hash ^ c) * 1099511628211ull;
  return workers == 0 ? 0 : static_cast<std::size_t>(hash % workers);
}

RealtimeWorker::Shared::Shared(const RealtimeServerSettings& s)
    : caps(s.maxConnections, s.maxConnectionsPerAddress),
      addresses(s.tokenChecksPerAddress),
      tokens(std::make_unique<TokenGate>(WorkerGateSettings(s), [](std::function<void()> fn) { fn(); })) {}

// What a connection takes along to the worker it moves to, besides its socket.
struct RealtimeWorker::Moving {
  std::string address;
  FramedSocket::Carried carried;
  std::optional<TokenCheckLimits::Peer> spent;
  std::optional<VoiceHost::Member> voice;
};

// shared.workers is still empty here: the server fills it once every worker is built and before
// any runs, so the hooks below may index it only when called later. The hooks keep this, so the
// worker must stay at its address.
RealtimeWorker::RealtimeWorker(std::size_t index, const RealtimeServerSettings& s, Shared& shared)
    : index_(index),
      settings_(s),
      shared_(shared),
      peers_({s.peerQueueBytes, s.totalQueueBytes, s.clientTimeout, s.frameDeadline}, shared.caps, shared.pool),
      tokenLimits_({s.tokenChecksPerConnection, s.tokenChecksPerAddress, s.failedTokensToCut}, *shared.tokens,
                   shared.addresses, [this](std::function<void()> fn) { asio::post(io_, std::move(fn)); },
                   [this](PeerId peer) { return peers_.AddressOf(peer); },
                   [this](PeerId peer, const std::string& why) { Cut(peer, why); }),
      sessions_({s.tickRate, s.defaultMaxPlayers, s.allowSameUserTwice, WorkerSessionLimits(s), s.maxSessionNameBytes,
                 s.lobbyListBytesPerSecond},
                *this, tokenLimits_, shared.members,
                [this](SessionHost::Listing listing) {
                  // A session is placed by its own name and its lobby by the lobby's, so the two
                  // may sit on different workers. The listing goes to the lobby's worker, posted
                  // when that is another thread's.
                  RealtimeWorker* owner = shared_.workers[WorkerOfName(listing.lobby, shared_.workers.size())];
                  if (owner == this) {
                    sessions_.OnListing(std::move(listing));
                    return;
                  }
                  asio::post(owner->io_, [owner, listing = std::move(listing)]() mutable {
                    owner->sessions_.OnListing(std::move(listing));
                  });
                }),
      chat_({s.chatAppId, s.chatHistoryLength, s.chatMaxChannels, s.chatMaxChannelsPerUser, s.chatMaxMessageBytes,
             s.chatEmptyChannelGrace, WorkerReplyBytes(s),
             [&shared](const std::string& name, const std::string& user) { return shared.members.Admits(name, user); }},
            *this, tokenLimits_),
      voice_({s.voiceAppId,
              [&shared](const std::string& name, const std::string& user) { return shared.members.Admits(name, user); },
              &shared.nextActor},
             *this, tokenLimits_) {}

void RealtimeWorker::Run() {
  // Taken here because pthread_self must name the worker's own thread; hasClock_ follows, so that
  // AddStats does not read an unset clock.
  pthread_getcpuclockid(pthread_self(), &cpuClock_);
  hasClock_ = true;
  // The pending timer also keeps io_.run() from returning for want of work while there are no
  // peers.
  ScheduleTick(std::chrono::steady_clock::now());
  io_.run();
}

void RealtimeWorker::StopFromAnyThread() {
  // Posted so that the peers are closed on the thread that serves them. stop() comes last, as
  // handlers still queued after it do not run.
  asio::post(io_, [this] {
    tick_.cancel();
    peers_.CloseAll("server stopping");
    io_.stop();
  });
}

// The handlers hold the id, not a pointer, so a late call for a peer that has gone finds nothing
// and returns.
FramedSocket::Handlers RealtimeWorker::HandlersOf(PeerId id) {
  return FramedSocket::Handlers{[this, id](const FrameView& f) { OnFrame(id, f); },
                                [this, id](CloseCause cause, const std::string& reason) { OnClosed(id, cause, reason); }};
}

void RealtimeWorker::AdmitFromAnyThread(asio::ip::tcp::socket socket, std::string address) {
  asio::post(io_, [this, socket = std::move(socket), address = std::move(address)]() mutable {
    peers_.Admit(std::move(socket), std::move(address), [this](PeerId id) { return HandlersOf(id); });
  });
}

void RealtimeWorker::Send(PeerId peer, SharedFrame frame) {
  // Replies can come due after their peer has closed or moved away; they are dropped.
  if (!peers_.Has(peer)) return;
  // Counts bytes when they are queued, not when they leave, and reads the size before frame is
  // moved from.
  bytesSent_ += frame->size();
  peers_.Send(peer, std::move(frame));
}

// Gives the worker that should serve the frame, or nothing when it is to be handled here, as for
// other message types, broken payloads and empty names.
std::optional<std::size_t> RealtimeWorker::RouteOf(PeerId peer, const FrameView& f) const {
  const std::size_t workers = shared_.workers.size();
  switch (f.type) {
    case MessageType::StartGame: {
      StartGameMsg msg;
      // In a session here: the host refuses the second, as it always did.
      if (sessions_.Holds(peer) || !DecodesAs(f, msg) || msg.sessionName.empty()) return std::nullopt;
      return WorkerOfName(msg.sessionName, workers);
    }
    case MessageType::JoinLobby: {
      JoinLobbyMsg msg;
      if (sessions_.InSession(peer) || !DecodesAs(f, msg) || msg.lobbyName.empty()) return std::nullopt;
      return WorkerOfName(msg.lobbyName, workers);
    }
    case MessageType::ChatConnect:
      // Chat lives on the first worker alone, so its users meet there whatever their sessions.
      return 0;
    case MessageType::VoiceJoinRoom: {
      VoiceJoinRoomMsg msg;
      if (!voice_.MayMove(peer) || !DecodesAs(f, msg) || msg.roomName.empty()) return std::nullopt;
      return WorkerOfName(msg.roomName, workers);
    }
    default:
      return std::nullopt;
  }
}

// Tells whether a move would tear the peer out of something. Being in a lobby blocks a move for a
// chat or voice request, but not for joining another lobby.
bool RealtimeWorker::HoldsWhatCannotMove(PeerId peer, MessageType asked) const {
  // Joining a lobby leaves the one the peer is in, wherever the new one is.
  bool lobby = asked != MessageType::JoinLobby && sessions_.InLobby(peer);
  return lobby || sessions_.Holds(peer) || chat_.Holds(peer) || voice_.Holds(peer);
}

void RealtimeWorker::OnFrame(PeerId peer, const FrameView& f) {
  ++framesReceived_;
  if (auto target = RouteOf(peer, f); target && *target != index_) {
    if (HoldsWhatCannotMove(peer, f.type))
      RefuseElsewhere(peer, f);
    else
      MoveTo(peer, f, *target);
    // Either way the frame is dealt with; after a move the peer is no longer this worker's.
    return;
  }
  WireStatus status;
  uint8_t t = static_cast<uint8_t>(f.type);
  if (!IsClientToServer(f.type))
    status = WireStatus::Fail(WireCode::UnknownType, "message type " + std::to_string(t) + " is not for the server", 0);
  else if (t >= 40)
    status = voice_.Handle(peer, f);
  else if (t >= 30)
    status = chat_.Handle(peer, f);
  else
    status = sessions_.Handle(peer, f);
  if (status.ok()) return;
  Refuse(peer, "message type " + std::to_string(t) + ": " + status.Describe());
}

// A connection serves one thread; moving it would take it out of what it is in here, so it is told
// to ask on a connection of its own and keeps what it has.
void RealtimeWorker::RefuseElsewhere(PeerId peer, const FrameView& f) {
  const std::string why = "this connection is in a session, lobby, chat or voice room that another part of the "
                          "server serves; use a connection of its own";
  switch (f.type) {
    case MessageType::StartGame: {
      StartResultMsg refused;
      refused.reason = static_cast<uint8_t>(ShutdownReason::Error);
      refused.error = why;
      Send(peer, EncodeShared(refused));
      return;
    }
    case MessageType::JoinLobby: {
      JoinLobbyMsg msg;
      // The result can be ignored: RouteOf has already decoded this same payload, or the frame
      // would not be here. The name is cut so that the client cannot set the size of the reply.
      DecodesAs(f, msg);
      Send(peer, EncodeShared(LobbyJoinedMsg{false, msg.lobbyName.substr(0, settings_.maxSessionNameBytes)}));
      return;
    }
    case MessageType::ChatConnect:
      Send(peer, EncodeShared(ChatConnectedMsg{false, why}));
      return;
    // Only voice joins come here, as RouteOf names a worker for no other type than these four.
    default: {
      VoiceJoinRoomMsg msg;
      DecodesAs(f, msg);
      Send(peer, EncodeShared(VoiceJoinFailedMsg{msg.roomName.substr(0, settings_.maxSessionNameBytes), kVoiceRefusedElsewhere, why}));
      return;
    }
  }
}

// What the peer held here is let go as if it had left; its budgets and voice identity go along.
void RealtimeWorker::MoveTo(PeerId peer, const FrameView& f, std::size_t target) {
  FramedSocket* socket = peers_.Find(peer);
  if (!socket) return;
  auto moving = std::make_shared<Moving>();
  // Both exports must come before ForgetHosted, which tells the same hosts that the peer has
  // closed.
  moving->spent = tokenLimits_.Export(peer);
  moving->voice = voice_.Export(peer);
  ForgetHosted(peer);
  // The place under the connection caps stays taken and travels with the address; whoever ends the
  // move must give it back.
  moving->address = peers_.Release(peer);
  ++moved_;
  RealtimeWorker* to = shared_.workers[target];
  socket->HandOff(f, [this, to, peer, moving](FramedSocket::Carried carried) {
    // No handle, so no worker will adopt the connection; its share in the address budget and its
    // place under the caps are returned here.
    if (carried.handle < 0) {
      if (moving->spent) shared_.addresses.Detach(moving->spent->address);
      shared_.caps.Give(moving->address);
      return;
    }
    moving->carried = std::move(carried);
    asio::post(to->io_, [to, peer, moving] { to->Adopt(peer, moving); });
  });
}

void RealtimeWorker::Adopt(PeerId peer, std::shared_ptr<Moving> moving) {
  // An asio socket stays tied to its io_context, so the connection crosses as a bare handle and
  // gets a new socket on this worker's loop.
  asio::ip::tcp::socket socket(io_);
  asio::error_code ec;
  socket.assign(moving->carried.v6 ? asio::ip::tcp::v6() : asio::ip::tcp::v4(), moving->carried.handle, ec);
  // The socket did not take the handle, so it is closed by hand, and what travelled with it is
  // given back.
  if (ec) {
    ::close(moving->carried.handle);
    if (moving->spent) shared_.addresses.Detach(moving->spent->address);
    shared_.caps.Give(moving->address);
    return;
  }
  // Budgets and voice identity go in before peers_.Adopt, so that they are known when the first
  // frame is handled here. The peer keeps its id.
  if (moving->spent) tokenLimits_.Import(peer, std::move(*moving->spent));
  if (moving->voice) voice_.Import(peer, std::move(*moving->voice));
  peers_.Adopt(peer, std::move(moving->address), std::move(socket), std::move(moving->carried),
               [this](PeerId id) { return HandlersOf(id); });
}

// Closes a peer that sent a frame we cannot accept; the others never see it.
void RealtimeWorker::Refuse(PeerId peer, const std::string& why) {
  FramedSocket* found = peers_.Find(peer);
  if (!found) return;
  Debug::LogError("RealtimeServer: closing " + found->PeerName() + ": malformed frame: " + why);
  ++refused_;
  // Forgotten before it is closed, so that a close report finds no peer and is not handled twice.
  // The returned pointer keeps the socket alive for Close.
  auto socket = Forget(peer);
  socket->Close(CloseCause::Malformed, why);
}

void RealtimeWorker::OnClosed(PeerId peer, CloseCause cause, const std::string& reason) {
  FramedSocket* socket = peers_.Find(peer);
  if (!socket) return;
  if (cause == CloseCause::Malformed) {
    Refuse(peer, reason);
    return;
  }
  // Ordinary ends by either side are not counted; time-outs, overflows and budgets are. The
  // session name must be read before Forget takes the peer out of its session.
  if (cause != CloseCause::Local && cause != CloseCause::Remote) {
    ++cut_;
    std::string session = sessions_.SessionNameOf(peer);
    Debug::LogWarning("RealtimeServer: closed " + socket->PeerName() +
                      (session.empty() ? std::string() : " of session \"" + Excerpt(session) + "\"") + ": " +
                      ToString(cause) + ": " + reason);
  }
  Forget(peer);
}

// Ends a connection whose tokens keep failing; its close is logged as a cut.
void RealtimeWorker::Cut(PeerId peer, const std::string& why) {
  // The peer is not forgotten here, unlike in Refuse: OnClosed must still find it to count and log
  // the cut.
  if (FramedSocket* socket = peers_.Find(peer)) socket->Close(CloseCause::Budget, why);
}

// Shared by closing and moving, so it leaves peers_ alone; the callers take the peer out
// themselves.
void RealtimeWorker::ForgetHosted(PeerId peer) {
  tokenLimits_.OnPeerClosed(peer);
  log_.Forget(peer);
  sessions_.OnPeerClosed(peer);
  chat_.OnPeerClosed(peer);
  voice_.OnPeerClosed(peer);
}

std::shared_ptr<FramedSocket> RealtimeWorker::Forget(PeerId peer) {
  // Removed first, so that whatever the hosts send to this peer while letting it go is dropped by
  // Send.
  auto socket = peers_.Remove(peer);
  ForgetHosted(peer);
  return socket;
}

void RealtimeWorker::ScheduleTick(std::chrono::steady_clock::time_point at) {
  // At the default rate of 60 this is 16666 microseconds; a rate of zero or less counts as 1.
  auto period = std::chrono::microseconds(1000000 / std::max(1, settings_.flushRate));
  at += period;
  tick_.expires_at(at);
  tick_.async_wait([this, at](asio::error_code ec) {
    if (ec) return;
    ++ticks_;
    sessions_.Tick();
    chat_.Tick(std::chrono::steady_clock::now());
    // Copied each tick so that AddStats, which runs on the caller's thread, need not touch chat_;
    // the figures may be a tick old.
    chatChannels_ = chat_.ChannelCount();
    chatBytes_ = chat_.HistoryBytes();
    // Counting from the planned time keeps delays from adding up, but at most 100 ms are caught
    // up: after a stall of 1 s about 6 ticks follow at once, not 60.
    ScheduleTick(std::max(at, std::chrono::steady_clock::now() - std::chrono::milliseconds(100)));
  });
}

// Adds to s, so the caller passes the same one to each worker in turn. Ticks come from the first
// worker only, and the peak is the largest, not a sum.
void RealtimeWorker::AddStats(RealtimeServerStats& s) const {
  if (index_ == 0) s.ticks = ticks_;
  s.framesReceived += framesReceived_;
  s.bytesSent += bytesSent_;
  s.connectionsRefused += refused_;
  s.connectionsCut += cut_;
  s.connectionsMoved += moved_;
  s.peakQueuedBytes = std::max(s.peakQueuedBytes, peers_.PeakQueued());
  s.chatChannels += chatChannels_;
  s.chatHistoryBytes += chatBytes_;
  timespec ts{};
  if (hasClock_ && clock_gettime(cpuClock_, &ts) == 0) s.threadCpuSeconds += ts.tv_sec + ts.tv_nsec * 1e-9;
}

// Null on a worker that does not serve the session. Call it on this worker's thread and do not
// keep the pointer, as the peer may close or move.
FramedSocket* RealtimeWorker::PlayerSocket(const std::string& session, int32_t player) {
  auto peer = sessions_.PeerOf(session, player);
  return peer ? peers_.Find(*peer) : nullptr;
}

}  // namespace Engine::Realtime
