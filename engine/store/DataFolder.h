// DataFolder: a folder the application keeps its files in (the persistent data folder, or one below
// it), with whole-file reads, atomic writes, listing and deletion. Every name given to it is outside
// text and goes through SafePath first. A value type; its operations touch only the file system, so
// any thread may call them. The process-wide persistent folder is set once at start-up.
//
//   Engine::DataFolder::SetPersistent("/var/lib/plimora");
//   const Engine::DataFolder& data = Engine::DataFolder::Persistent();
//   Engine::Status s = data.WriteFile("SpaceMap/TwinHome.json", json);
//   Engine::Result<std::string> back = data.ReadFile("SpaceMap/TwinHome.json");
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Result.h"

namespace Engine {

class DataFolder {
 public:
  explicit DataFolder(std::filesystem::path root);

  // The persistent data folder; SetPersistent must come first (before other threads start).
  static const DataFolder& Persistent();
  static void SetPersistent(std::filesystem::path root);

  const std::filesystem::path& Root() const { return root_; }
  // `relative` joined under Root() by SafePath (sub-folders allowed).
  Result<std::filesystem::path> PathOf(std::string_view relative) const;

  // Creates the folder and its parents; an empty name means Root() itself.
  Status MakeDirs(std::string_view relative = {}) const;
  // Names of the regular files directly in the folder, sorted; an empty name means Root().
  Result<std::vector<std::string>> ListFiles(std::string_view relative = {}) const;
  bool Exists(std::string_view relative) const;

  Result<std::string> ReadFile(std::string_view relative) const;
  // Replaces the file as a whole or not at all: a temporary file in the same folder is written,
  // synced and renamed over it. The folder must exist; the file is private to the user (0600).
  Status WriteFile(std::string_view relative, std::string_view bytes) const;
  // Removes a file, or a folder with everything in it; NotFound when there was nothing.
  Status Delete(std::string_view relative) const;

 private:
  Result<std::filesystem::path> FolderOf(std::string_view relative) const;

  std::filesystem::path root_;
};

}  // namespace Engine
