#include "engine/crypto/SecureRandom.h"

#include <openssl/rand.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/crypto/OpenSslError.h"

namespace Engine {

Bytes SecureRandom::Generate(std::size_t count) {
  Bytes out(count);
  Fill(out);
  return out;
}

void SecureRandom::Fill(std::span<std::uint8_t> out) {
  constexpr std::size_t kChunk = 1 << 20;
  for (std::size_t done = 0; done < out.size();) {
    std::size_t n = std::min(kChunk, out.size() - done);
    if (RAND_bytes(out.data() + done, static_cast<int>(n)) != 1) {
      std::fprintf(stderr, "%s\n", OpenSslError::Take(StatusCode::Internal, "RAND_bytes").ToString().c_str());
      std::abort();
    }
    done += n;
  }
}

}  // namespace Engine
