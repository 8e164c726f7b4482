// bundletool: builds bundle files from source folders, for tests and for the dev backend.
//   bundletool build <source-folder> <output-file>
//   bundletool build-all <sources-folder> <output-folder>   every sub-folder with a bundle.json;
//                                                            files are named after their bundles
//   bundletool info <bundle-file>                            checks a bundle and lists what it holds
//   bundletool builtin <source-folder> <output-folder>       the app's built-in resources (BuiltinFolder)
// A source folder with a "synth.json" gets the clips it lists made first (ClipSynth), and one with a
// "skin.json" the icon atlas and the sprites it lists (IconAtlas).
// Each built bundle is read back, and a line with its size and CRC-32 (the "resourceAssetFileSize"
// and "resourceAssetHashContent" of the server's bundle list) is printed.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/assets/BundleBuilder.h"
#include "engine/assets/BundleFile.h"
#include "engine/base/Crc32.h"
#include "BuiltinFolder.h"
#include "ClipSynth.h"
#include "IconAtlas.h"
#include "PoseClips.h"

namespace {

namespace fs = std::filesystem;

int Usage() {
  std::cerr << "usage: bundletool build <source-folder> <output-file>\n"
               "       bundletool build-all <sources-folder> <output-folder>\n"
               "       bundletool info <bundle-file>\n"
               "       bundletool builtin <source-folder> <output-folder>\n";
  return 2;
}

bool Write(const fs::path& file, const Engine::Bytes& bytes) {
  std::error_code error;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out.flush());
}

bool Build(const fs::path& source, const fs::path* output, const fs::path* outputFolder) {
  auto file = Engine::BundleBuilder::BuildFromFolder(source);
  if (!file) {
    std::cerr << source.string() << ": " << file.status().ToString() << "\n";
    return false;
  }
  auto parsed = Engine::BundleFile::Parse(*file);
  const std::string bundle = parsed->manifest.bundle;
  const fs::path target = output ? *output : *outputFolder / bundle;
  if (!Write(target, *file)) {
    std::cerr << target.string() << ": cannot write\n";
    return false;
  }
  std::cout << "{\"bundle\": \"" << bundle << "\", \"file\": \"" << target.string() << "\", \"resourceAssetFileSize\": \""
            << file->size() << "\", \"resourceAssetHashContent\": " << Engine::Crc32::Of(*file) << "}\n";
  return true;
}

int BuildAll(const fs::path& sources, const fs::path& outputFolder) {
  std::vector<fs::path> folders;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(sources, error))
    if (entry.is_directory() && fs::exists(entry.path() / "bundle.json")) folders.push_back(entry.path());
  if (error || folders.empty()) {
    std::cerr << sources.string() << ": no bundle sources\n";
    return 1;
  }
  std::sort(folders.begin(), folders.end());
  // Made clips and pictures are staged outside the output folder, which is served as it is.
  const fs::path staging = fs::temp_directory_path() / ("bundletool-" + std::to_string(::getpid()));
  bool ok = true;
  for (const fs::path& folder : folders) {
    std::string why;
    std::optional<fs::path> from = ClipSynth::Stage(folder, staging, why);
    if (from) from = IconAtlas::Stage(*from, staging, why);
    if (from) from = PoseClips::Stage(*from, staging, why);
    if (!from) std::cerr << why << "\n";
    ok = from && Build(*from, nullptr, &outputFolder) && ok;
  }
  fs::remove_all(staging, error);
  return ok ? 0 : 1;
}

int Info(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  Engine::Bytes bytes(std::istreambuf_iterator<char>(in), {});
  auto parsed = Engine::BundleFile::Parse(bytes);
  if (!parsed) {
    std::cerr << file.string() << ": " << parsed.status().ToString() << "\n";
    return 1;
  }
  const Engine::BundleManifest& m = parsed->manifest;
  std::cout << "bundle " << m.bundle << ", " << bytes.size() << " bytes, CRC-32 " << Engine::Crc32::Of(bytes) << "\n";
  for (const auto& e : m.entries)
    std::cout << "  " << Engine::AssetDecoder::NameOf(e.kind) << "  " << e.name << " (" << e.size << " bytes)\n";
  for (const auto& b : m.blueprints) std::cout << "  blueprint  " << b.name << " -> " << b.builder << "\n";
  for (const auto& d : m.dataAssets) std::cout << "  data asset  " << d.name << " -> " << d.builder << "\n";
  for (const auto& s : m.scenes) std::cout << "  scene  " << s << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 3 && args[0] == "build") {
    const fs::path output = args[2];
    return Build(args[1], &output, nullptr) ? 0 : 1;
  }
  if (args.size() == 3 && args[0] == "build-all") return BuildAll(args[1], args[2]);
  if (args.size() == 2 && args[0] == "info") return Info(args[1]);
  if (args.size() == 3 && args[0] == "builtin") {
    std::string why;
    if (BuiltinFolder::Make(args[1], args[2], why)) return 0;
    std::cerr << why << "\n";
    return 1;
  }
  return Usage();
}
