// SafePath: the one place where text from outside (server records, scene files, links, user input) is
// joined to a folder. A name that would leave the folder, or that no file system here can hold as
// given, is refused with InvalidArgument and the byte offset of the fault. Stateless; any thread.
//
//   Engine::Result<std::filesystem::path> p = Engine::SafePath::Join(root, record.filePath);
//   if (!p) { log("[Media] " + p.status().ToString()); return; }
//   Engine::Result<std::filesystem::path> f = Engine::SafePath::JoinName(root, fileName);  // no folders
#pragma once

#include <filesystem>
#include <string_view>

#include "engine/base/Result.h"

namespace Engine {

enum class SubFolders { Allowed, Refused };

class SafePath {
 public:
  // Refuses empty names, NUL, backslashes, absolute paths and any ".." component; "." components and
  // repeated slashes are dropped. The result names something strictly inside `folder`.
  static Result<std::filesystem::path> Join(const std::filesystem::path& folder, std::string_view relative,
                                            SubFolders subFolders = SubFolders::Allowed);
  // A single file name: the same checks, and no "/" at all.
  static Result<std::filesystem::path> JoinName(const std::filesystem::path& folder, std::string_view name);
};

}  // namespace Engine
