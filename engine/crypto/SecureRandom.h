// SecureRandom: bytes from the operating system's cryptographic generator, for keys, IVs and nonces.
// Stateless; any thread. Without a working generator nothing secure can go on, so a failure aborts.
//
//   Engine::Bytes iv = Engine::SecureRandom::Generate(16);
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/base/Bytes.h"

namespace Engine {

class SecureRandom {
 public:
  static Bytes Generate(std::size_t count);
  static void Fill(std::span<std::uint8_t> out);
};

}  // namespace Engine
