// BuiltinFolder: the app's built-in resources ("_Local/..." paths, shipped beside the executable as
// its resource folder) made from their source folder: data files (talk data and the like) are copied
// as they are, and the pictures its "pictures.json" lists are painted (PicturePainter) to PNG files
// at their paths. Every path stays inside the output folder. Stateless.
//
//   std::string why;
//   if (!BuiltinFolder::Make(source, build / "Resources", why)) std::cerr << why << "\n";
#pragma once

#include <filesystem>
#include <string>

class BuiltinFolder {
 public:
  static constexpr const char* kPictureTable = "pictures.json";

  static bool Make(const std::filesystem::path& source, const std::filesystem::path& output, std::string& error);
};
