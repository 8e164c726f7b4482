// PeerSender: how the server's hosts reach their peers. Implemented by the server core; called on the
// server thread only.
#pragma once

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
};

}  // namespace Engine::Realtime
