// Bytes: the engine's owned byte buffer, and ByteSpan, a read-only view that every byte-taking call
// accepts (a Bytes, an array, or text through AsBytes). Plain values; any thread.
//
//   Engine::Bytes digest = Engine::Hash::Sha256(Engine::AsBytes("abc"));
//   std::string_view text = Engine::AsText(digest);
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Engine {

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

// The bytes of a text as they are (UTF-8 for our texts); the view borrows the text.
inline ByteSpan AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The bytes read as text, unchecked; the view borrows the bytes.
inline std::string_view AsText(ByteSpan bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

}  // namespace Engine
