// RealtimeEndpoint: where the realtime server listens. Comes from configuration; a value type.
#pragma once

#include <cstdint>
#include <string>

namespace Engine {

struct RealtimeEndpoint {
  std::string host = "127.0.0.1";
  uint16_t port = 0;
};

}  // namespace Engine
