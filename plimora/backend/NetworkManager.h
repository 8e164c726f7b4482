// NetworkManager: the callback-style backend client. So far only its class-wide base address, which
// both clients and the downloads send to. Stateless for now; main thread only.
#pragma once

#include <string>

namespace Plimora::Network {

class NetworkManager {
 public:
  // The backend base address of the selected server environment (development or production),
  // ending with "/"; read anew at every use, so a change of environment applies to the next request.
  static std::string API_ENDPOINT();
};

}  // namespace Plimora::Network
