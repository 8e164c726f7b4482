/*
 * Reads OBJ and MTL text and passes it through the parser, the material reader and the scene
 * builder. The file and text entry points all meet in Load, which parses the model, resolves and
 * reads its libraries, and only then builds, so a bad file fails while there are still no scene
 * objects. Names found inside a file go through OBJGetFilePath, relative to the folder of the file
 * that mentions them.
 */
#include "plimora/space/OBJLoader2.h"

#include "engine/store/SafePath.h"
#include "plimora/space/MtlReader.h"
#include "plimora/space/ObjParser.h"
#include "plimora/space/ObjSceneBuilder.h"
#include "plimora/space/WholeFile.h"

namespace ZARARezaz {
namespace {

// With "Room", "%FileName%_Textures/" becomes "Room_Textures/". The search resumes behind the
// inserted name, so a file name that itself contains the token cannot make the loop run forever.
std::string WithFileName(std::string entry, std::string_view fileName) {
  constexpr std::string_view kToken = "%FileName%";
  for (std::size_t at = entry.find(kToken); at != std::string::npos; at = entry.find(kToken, at + fileName.size()))
    entry.replace(at, kToken.size(), fileName);
  return entry;
}

ObjStatement Components(std::span<const std::string_view> cmps) {
  ObjStatement s;
  s.cmps = cmps;
  return s;
}

// The components start with the keyword, so an empty list is refused before it reaches ObjParser.
Engine::Status NoComponents() { return Engine::Status(Engine::StatusCode::InvalidArgument, "no components"); }

}  // namespace

Engine::Result<Engine::GameObject*> OBJLoader2::LoadOBJFile(const std::filesystem::path& fn) {
  Engine::Result<FileBytes> text = WholeFile::Read(fn);
  if (!text) return text.status();
  return Load(text->text(), fn.parent_path(), fn.stem().string(), Variant::Model, nullptr);
}

// index_list is appended to and not cleared, so a caller who reuses a list keeps the earlier
// entries in front.
Engine::Result<Engine::GameObject*> OBJLoader2::LoadOBJFile(const std::filesystem::path& fn,
                                                            std::vector<int>& index_list) {
  Engine::Result<FileBytes> text = WholeFile::Read(fn);
  if (!text) return text.status();
  return Load(text->text(), fn.parent_path(), fn.stem().string(), Variant::Indexed, &index_list);
}

Engine::Result<Engine::GameObject*> OBJLoader2::LoadOBJText(std::string_view text, const std::filesystem::path& folder,
                                                            std::string_view fileName) {
  return Load(text, folder, fileName, Variant::Model, nullptr);
}

Engine::Result<Engine::GameObject*> OBJLoader2::Load(std::string_view text, const std::filesystem::path& folder,
                                                     std::string_view fileName, Variant variant,
                                                     std::vector<int>* indexList) {
  // The first option is on for the Model variant, whose corners come out reversed; the Indexed
  // variant keeps the file's order.
  Engine::Result<ObjDocument> doc = ObjParser::Parse(text, {variant == Variant::Model, splitByMaterial});
  if (!doc) return doc.status();
  // A later library that is found replaces the one before.
  std::optional<Materials> library;
  // A library that is not found is skipped, but one that is found and cannot be read ends the
  // load. With Missing.mtl, Room.mtl and AlsoMissing.mtl, Room's materials stay in use.
  for (const std::string& name : doc->materialLibraries) {
    std::optional<std::filesystem::path> file = OBJGetFilePath(name, folder, fileName);
    if (!file) continue;
    Engine::Result<Materials> materials = LoadMTLFile(*file);
    if (!materials) return materials.status();
    library = std::move(*materials);
  }
  // Runs after the libraries are read, so a bad library leaves the caller's list untouched.
  if (indexList)
    for (const ObjDocument::Corner& c : doc->corners) indexList->push_back(c.position);
  ObjBuildOptions options;
  // Points into the local above, which lives until Build returns. Null means no library was found,
  // which differs from a library without materials.
  options.library = library ? &*library : nullptr;
  options.boundaryShader = variant == Variant::Model;
  options.childTag = variant == Variant::Indexed ? "face_mesh" : "";
  return ObjSceneBuilder::Build(*doc, std::string(fileName), options);
}

// Position indices are not checked against the file's positions here: "f 7/1" gives 6 even if no
// seventh position exists.
Engine::Result<std::vector<int>> OBJLoader2::LoadVertexIndexList(const std::filesystem::path& fn) {
  Engine::Result<FileBytes> text = WholeFile::Read(fn);
  if (!text) return text.status();
  return ObjParser::CornerPositions(text->text());
}

Engine::Result<std::vector<int>> OBJLoader2::LoadVertexIndexListFromText(std::string_view text) {
  return ObjParser::CornerPositions(text);
}

Engine::Result<OBJLoader2::Materials> OBJLoader2::LoadMTLFile(const std::filesystem::path& fn) {
  Engine::Result<FileBytes> text = WholeFile::Read(fn);
  if (!text) return text.status();
  // The MTL file's own folder and stem are used, so maps named in Room.mtl are also looked for in
  // Room_Textures beside it.
  return LoadMTLText(text->text(), fn.parent_path(), fn.stem().string());
}

Engine::Result<OBJLoader2::Materials> OBJLoader2::LoadMTLText(std::string_view text, const std::filesystem::path& folder,
                                                             std::string_view fileName) {
  return MtlReader::Read(text, [&](std::string_view data) { return OBJGetFilePath(data, folder, fileName); });
}

std::optional<std::filesystem::path> OBJLoader2::OBJGetFilePath(std::string_view path,
                                                                const std::filesystem::path& basePath,
                                                                std::string_view fileName) const {
  // The name alone is not tried: it would be read relative to wherever the process runs.
  for (const std::string& entry : searchPaths) {
    // Entry and path are joined as plain text, so a folder entry needs its trailing slash. The
    // check covers the combined path, so neither part can lead out of basePath.
    Engine::Result<std::filesystem::path> file =
        Engine::SafePath::Join(basePath, WithFileName(entry, fileName) + std::string(path));
    // With an error code, a file system error counts as not found and the next entry is tried; the
    // other overload would throw.
    std::error_code ec;
    if (file && std::filesystem::is_regular_file(*file, ec)) return *file;
  }
  return std::nullopt;
}

Engine::Result<Engine::Vector3> OBJLoader2::ParseVectorFromCMPS(std::span<const std::string_view> cmps) {
  if (cmps.empty()) return NoComponents();
  return ObjParser::ParseVector(Components(cmps));
}

Engine::Result<Engine::Vector3> OBJLoader2::ParseNormFromCMPS(std::span<const std::string_view> cmps) {
  if (cmps.empty()) return NoComponents();
  return ObjParser::ParseNorm(Components(cmps));
}

Engine::Result<Engine::Color> OBJLoader2::ParseColorFromCMPS(std::span<const std::string_view> cmps, float scalar) {
  if (cmps.empty()) return NoComponents();
  return ObjParser::ParseColor(Components(cmps), scalar);
}

}  // namespace ZARARezaz
