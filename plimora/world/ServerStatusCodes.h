// ServerStatusCodes: the state of an AI or market server as the backend reports it. Constants; any
// thread.
#pragma once

#include <cstdint>
#include <string_view>

namespace Plimora {

enum class ServerStatusCodes : std::int32_t { None = 0, Normal = 9011, Inspect = 9012, Stop = 9013 };

// Empty for a value that is no member.
constexpr std::string_view MemberName(ServerStatusCodes code) {
  switch (code) {
    case ServerStatusCodes::None: return "None";
    case ServerStatusCodes::Normal: return "Normal";
    case ServerStatusCodes::Inspect: return "Inspect";
    case ServerStatusCodes::Stop: return "Stop";
  }
  return {};
}

}  // namespace Plimora
