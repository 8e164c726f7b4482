// PeerSender: how the server's hosts reach their peers. Implemented by the server core; called on the
// server thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/realtime/MessageCodec.h"

namespace Engine::Realtime {

using PeerId = uint32_t;

class PeerSender {
 public:
  virtual ~PeerSender() = default;
  virtual void Send(PeerId peer, SharedFrame frame) = 0;
  virtual void Send(PeerId peer, Frame frame) { Send(peer, std::make_shared<const Frame>(std::move(frame))); }
  // Bytes sent to the peer and not yet written to its socket.
  virtual std::size_t Queued(PeerId peer) const = 0;
  // Whether a reply of about this many bytes still fits the peer's budget. When it does not, the peer
  // has asked for more than it reads: it is cut (later, on the server thread) and the reply must not
  // be built.
  virtual bool Reserve(PeerId peer, std::size_t bytes) = 0;
  // A warning about what the peer sent, rate limited per peer; quote its text only through Excerpt.
  virtual void Warn(PeerId peer, const std::string& line) = 0;
};

}  // namespace Engine::Realtime
