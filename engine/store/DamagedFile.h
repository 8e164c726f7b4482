// DamagedFile: moves a file the stores cannot use out of the way, keeping it for inspection instead
// of overwriting it. Stateless; call from the thread that owns the file.
//
//   Engine::Result<std::filesystem::path> kept = Engine::DamagedFile::MoveAside(file, {"-wal", "-shm"});
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string_view>

#include "engine/base/Result.h"

namespace Engine {

class DamagedFile {
 public:
  // Renames `file` to the first free "<file>.corrupt-<n>" (n from 1), and each existing
  // "<file><suffix>" companion to "<file>.corrupt-<n><suffix>". Gives the new name of `file`.
  static Result<std::filesystem::path> MoveAside(const std::filesystem::path& file,
                                                 std::initializer_list<std::string_view> companions = {});
};

}  // namespace Engine
