/*
 * Copies a bundle source into a staging folder and adds made files to the copy's manifest. Copy
 * can be called again on its own result, which it hands back unchanged, so several stages can work
 * on one copy; AddAssets edits the manifest as text.
 */
#include "StagedSource.h"

#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

// A file that cannot be opened reads as empty text.
std::string StagedSource::ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::optional<fs::path> StagedSource::Copy(const fs::path& source, const fs::path& stagingFolder, std::string& error) {
  const fs::path relative = source.lexically_relative(stagingFolder);
  if (!relative.empty() && *relative.begin() != "..") return source;
  const fs::path staged = stagingFolder / source.filename();
  std::error_code ec;
  // Leftovers go first: the copy below has no overwrite option, so a file already there would be
  // reported as an error.
  fs::remove_all(staged, ec);
  fs::create_directories(staged.parent_path(), ec);
  fs::copy(source, staged, fs::copy_options::recursive, ec);
  if (ec) {
    error = staged.string() + ": " + ec.message();
    return std::nullopt;
  }
  return staged;
}

bool StagedSource::AddAssets(const fs::path& staged, const std::vector<std::string>& files, std::string& error) {
  if (files.empty()) return true;
  std::string entries;
  for (const std::string& file : files) entries += "\n    {\"file\": \"" + file + "\"},";
  std::string manifest = ReadText(staged / "bundle.json");
  // Matched as exact text, with one space after the colon; a list spaced differently counts as
  // missing.
  const std::size_t assets = manifest.find("\"assets\": [");
  if (assets == std::string::npos) {
    error = (staged / "bundle.json").string() + ": no \"assets\" list for the made files";
    return false;
  }
  const std::size_t at = assets + std::string_view("\"assets\": [").size();
  // Before an empty list's "]" the last made entry takes no comma.
  if (manifest.find_first_not_of(" \n\r\t", at) == manifest.find(']', at)) entries.pop_back();
  manifest.insert(at, entries);
  std::ofstream(staged / "bundle.json", std::ios::binary | std::ios::trunc) << manifest;
  return true;
}
