// StagedSource: a bundle source folder copied into a staging folder, so that files made by the tool
// (clips, the icon atlas) are written beside the copied ones and listed in the copy's "bundle.json"
// while the source folder stays as it is. Stateless.
//
//   std::optional<fs::path> staged = StagedSource::Copy(source, staging, error);
//   StagedSource::AddAssets(*staged, {"sound/click.wav"}, error);
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class StagedSource {
 public:
  // A folder already under the staging folder is staged as it is.
  static std::optional<std::filesystem::path> Copy(const std::filesystem::path& source,
                                                   const std::filesystem::path& stagingFolder, std::string& error);
  // Lists the files (paths inside the folder) first in its "assets".
  static bool AddAssets(const std::filesystem::path& staged, const std::vector<std::string>& files, std::string& error);
  static std::string ReadText(const std::filesystem::path& file);
};
