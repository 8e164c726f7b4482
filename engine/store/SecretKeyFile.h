// SecretKeyFile: a per-install random key kept in a file only its user may read or write (0600 from
// the moment it exists). Made once, published atomically, then read on every start. Stateless; call
// from the thread that opens the owning store.
//
//   Engine::Result<Engine::Bytes> key = Engine::SecretKeyFile::LoadOrCreate(folder / "secure.key", 64, log);
#pragma once

#include <cstddef>
#include <filesystem>

#include "engine/base/Bytes.h"
#include "engine/base/Result.h"
#include "engine/store/StoreLog.h"

namespace Engine {

class SecretKeyFile {
 public:
  // Reads the key, or makes `size` random bytes and writes them when there is no file. A file of
  // another size, or not a regular file, is Malformed; group or other access is taken away, with a
  // warning.
  static Result<Bytes> LoadOrCreate(const std::filesystem::path& file, std::size_t size, const StoreLog& log);
};

}  // namespace Engine
