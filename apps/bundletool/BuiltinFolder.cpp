/*
 * Fills the output folder in two passes: the plain files of the source tree are copied under their
 * relative paths, then the pictures named in the table are painted to PNG. Painting runs second,
 * so a painted picture replaces a copied file of the same path. The first failure ends the run
 * with its reason in error, and what was written before it stays on disk. A source without a table
 * is only copied.
 */
#include "BuiltinFolder.h"

#include <fstream>

#include "PicturePainter.h"
#include "StagedSource.h"

namespace fs = std::filesystem;

namespace {

// Works on the text of the path alone, without looking at the disk: "a/../b.png" becomes "b.png"
// and passes, "a/../../b.png" becomes "../b.png" and fails. The empty test has to come before
// begin() is dereferenced.
bool InsideBuiltinFolder(const fs::path& relative) {
  const fs::path normal = relative.lexically_normal();
  return !normal.empty() && !normal.is_absolute() && *normal.begin() != "..";
}

bool CopyBuiltinFiles(const fs::path& source, const fs::path& output, std::string& error) {
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(source, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    const fs::path relative = fs::relative(it->path(), source, ec);
    // The comparison is with the whole relative path, so only the table at the top of the source
    // is held back; a "pictures.json" in a subfolder is copied like other data.
    if (!it->is_regular_file() || relative == BuiltinFolder::kPictureTable) continue;
    // Folders are made just for the files in them, so an empty source folder has no counterpart in
    // the output.
    fs::create_directories((output / relative).parent_path(), ec);
    if (!ec) fs::copy_file(it->path(), output / relative, fs::copy_options::overwrite_existing, ec);
    if (ec) break;
  }
  if (ec) error = source.string() + ": " + ec.message();
  return !ec;
}

bool PaintBuiltinPictures(const fs::path& tableFile, const fs::path& output, std::string& error) {
  std::optional<PictureTable> table = PicturePainter::ReadTable(StagedSource::ReadText(tableFile), error);
  if (!table) {
    error = tableFile.string() + ": " + error;
    return false;
  }
  for (const PictureSpec& picture : table->pictures) {
    if (!InsideBuiltinFolder(picture.file) || fs::path(picture.file).extension() != ".png") {
      error = tableFile.string() + ": '" + picture.file + "' is not a .png file inside the folder";
      return false;
    }
    std::shared_ptr<Engine::Texture2D> painted = PicturePainter::Paint(*table, picture, error);
    if (!painted) {
      error = tableFile.string() + ": " + error;
      return false;
    }
    const fs::path file = output / picture.file;
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    const std::vector<std::uint8_t> png = painted->EncodeToPNG();
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // A failed open or write leaves the stream in a failed state, so this one test after the flush
    // covers all three steps.
    if (!out.flush()) {
      error = file.string() + ": cannot write";
      return false;
    }
  }
  return true;
}

}  // namespace

bool BuiltinFolder::Make(const fs::path& source, const fs::path& output, std::string& error) {
  if (!fs::is_directory(source)) {
    error = source.string() + ": no such folder";
    return false;
  }
  if (!CopyBuiltinFiles(source, output, error)) return false;
  const fs::path table = source / kPictureTable;
  return !fs::exists(table) || PaintBuiltinPictures(table, output, error);
}
