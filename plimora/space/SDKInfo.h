// SDKInfo: the identity of the space model format, written at the head of every scene file and
// looked for by the readable-scene test. Constants only; any thread.
#pragma once

#include <string_view>

namespace ZARARezaz {

struct SDKInfo {
  static constexpr std::string_view NAME = "ZARARezaz";
  static constexpr std::string_view VERSION = "0.9.4";
  // The point-space format's identity; declared beside ours, read by nothing.
  static constexpr std::string_view DIDOvaza = "0.3.0";
};

}  // namespace ZARARezaz
