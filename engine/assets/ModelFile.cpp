/*
 * Reads a model file through Assimp and keeps the resulting scene together with everything it
 * depends on. Read loads the file into memory, then lets Assimp parse those bytes through
 * FolderIO, which looks up other files the model names inside its folder, while ProgressRelay
 * reports progress and can stop the work. ReadTextureFiles later collects the image files that the
 * materials name. The scene belongs to the importer in Impl, so references from scene() are good
 * only while the ModelFile lives.
 */
#include "engine/assets/ModelFile.h"

#include <assimp/DefaultIOSystem.h>
#include <assimp/MemoryIOWrapper.h>
#include <assimp/config.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>
#include <malloc.h>

#include <algorithm>
#include <assimp/Importer.hpp>
#include <assimp/ProgressHandler.hpp>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/store/SafePath.h"

namespace Engine {

// FolderIO keeps a reference to this struct, so it must stay at one address; moving the unique_ptr
// that holds it is fine. The importer is declared after the path, folder and bytes and is
// therefore destroyed before them.
struct ModelFile::Impl {
  std::string path;
  std::filesystem::path folder;
  std::vector<std::uint8_t> bytes;
  std::shared_ptr<std::ifstream> stream;
  Assimp::Importer importer;
  const aiScene* scene = nullptr;
};

namespace {

// Names the model gives (materials, buffers, textures) as a file inside the model's folder, or
// nothing when the name would leave it. Names written on Windows keep their backslashes as folders.
std::optional<std::filesystem::path> Inside(const std::filesystem::path& folder, std::string name) {
  std::replace(name.begin(), name.end(), '\\', '/');
  const std::string prefix = folder.generic_string() + "/";
  // A name may already start with the model's folder. For folder "models/car",
  // "models/car/wood.png" is cut to "wood.png", so that the join does not add the folder twice.
  if (name.rfind(prefix, 0) == 0) name.erase(0, prefix.size());
  Result<std::filesystem::path> joined = SafePath::Join(folder, name);
  if (!joined) {
    Debug::LogWarning("[ModelImporter] skipped a file the model names: " + joined.status().ToString());
    return std::nullopt;
  }
  return *joined;
}

// The model file from the bytes already read through our stream; every other file from the
// model's folder only.
class FolderIO : public Assimp::DefaultIOSystem {
 public:
  explicit FolderIO(const ModelFile::Impl& file) : file_(file) {}

  bool Exists(const char* name) const override {
    // Matches the exact text Read passes to ReadFile; the same file spelled another way takes the
    // folder route below.
    if (name == file_.path) return true;
    auto inside = Inside(file_.folder, name);
    return inside && DefaultIOSystem::Exists(inside->c_str());
  }

  Assimp::IOStream* Open(const char* name, const char* mode) override {
    // The false leaves ownership of the buffer with Impl, so the bytes must neither change nor go
    // away while Assimp reads them.
    if (name == file_.path) return new Assimp::MemoryIOStream(file_.bytes.data(), file_.bytes.size(), false);
    auto inside = Inside(file_.folder, name);
    return inside ? DefaultIOSystem::Open(inside->c_str(), mode) : nullptr;
  }

 private:
  const ModelFile::Impl& file_;
};

// Holds references to Read's argument and to a local variable there, so the importer must not
// report progress after Read returns.
class ProgressRelay : public Assimp::ProgressHandler {
 public:
  ProgressRelay(const ModelFile::Progress& progress, bool& stopped) : progress_(progress), stopped_(stopped) {}
  bool Update(float share) override {
    // A negative share carries no figure to report, so the import just goes on.
    if (!progress_ || share < 0) return true;
    // Once the callback has said stop, the || keeps it from being called again. The share is
    // capped at 1.
    stopped_ = stopped_ || !progress_(std::min(share, 1.0f));
    return !stopped_;
  }

 private:
  const ModelFile::Progress& progress_;
  bool& stopped_;
};

}  // namespace

ModelFile::ModelFile(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
ModelFile::~ModelFile() = default;

Result<std::shared_ptr<ModelFile>> ModelFile::Read(const std::string& path, const ModelImportOptions& options,
                                                   const Progress& progress) {
  auto impl = std::make_unique<Impl>();
  impl->path = path;
  impl->folder = std::filesystem::path(path).parent_path();
  // A bare "car.obj" has no parent path, and the names beside it need a folder to be joined to.
  if (impl->folder.empty()) impl->folder = ".";
  impl->stream = std::make_shared<std::ifstream>(path, std::ios::binary);
  if (!*impl->stream) return Status(StatusCode::NotFound, "no model file at " + path);
  impl->bytes.assign(std::istreambuf_iterator<char>(*impl->stream), std::istreambuf_iterator<char>());
  if (options.closeStreamAtEnd) {
    // Drops the sole reference, which closes the file; TakeStream then returns null.
    impl->stream.reset();
  } else {
    impl->stream->clear();
    // Rewinds, so whoever takes the stream reads the model from its first byte.
    impl->stream->seekg(0);
  }

  bool stopped = false;
  // The importer takes ownership of both handlers and deletes them. They must be in place before
  // ReadFile, which does its file access and progress reports through them.
  impl->importer.SetIOHandler(new FolderIO(*impl));
  impl->importer.SetProgressHandler(new ProgressRelay(progress, stopped));
  // Points and lines have nothing a mesh renderer draws.
  impl->importer.SetPropertyInteger(AI_CONFIG_PP_SBP_REMOVE, aiPrimitiveType_POINT | aiPrimitiveType_LINE);
  // Sorting by primitive type is the step that applies the removal property set above, so dropping
  // that flag would let points and lines through. Triangulation splits larger polygons into
  // triangles.
  impl->scene = impl->importer.ReadFile(path, aiProcess_Triangulate | aiProcess_JoinIdenticalVertices |
                                                  aiProcess_SortByPType | aiProcess_ValidateDataStructure);
  // Comes before the scene check, since a stopped import also leaves no scene and would otherwise
  // be reported as a malformed file.
  if (stopped) return Status(StatusCode::Cancelled, "the import of " + path + " was stopped");
  if (!impl->scene || !impl->scene->mRootNode || (impl->scene->mFlags & AI_SCENE_FLAGS_INCOMPLETE))
    return Status(StatusCode::Malformed, path + ": " + impl->importer.GetErrorString());
  ReleaseMemory(options);
  return std::shared_ptr<ModelFile>(new ModelFile(std::move(impl)));
}

void ModelFile::ReleaseMemory(const ModelImportOptions& options) {
  // malloc_trim hands freed heap pages back to the system; without it the allocator may hold on to
  // them for reuse.
  if (options.releaseMemoryWhileImporting) malloc_trim(0);
}

const aiScene& ModelFile::scene() const { return *impl_->scene; }
const std::string& ModelFile::path() const { return impl_->path; }
// Moving the pointer out empties it, so a second call returns null.
std::shared_ptr<std::istream> ModelFile::TakeStream() { return std::move(impl_->stream); }

// The result is keyed by the texture name exactly as the material writes it, not by the path on
// disk, so look files up by that same name.
TextureFiles ModelFile::ReadTextureFiles() const {
  TextureFiles files;
  const aiScene& scene = *impl_->scene;
  for (unsigned m = 0; m < scene.mNumMaterials; ++m) {
    // A material may give its colour texture under either type, or under both; only the first
    // texture of each is looked at.
    for (aiTextureType type : {aiTextureType_BASE_COLOR, aiTextureType_DIFFUSE}) {
      aiString name;
      if (scene.mMaterials[m]->GetTexture(type, 0, &name) != aiReturn_SUCCESS) continue;
      // Materials often share a texture, so a name already read is not read again. An embedded
      // texture has its pixels in the scene and needs no file.
      if (files.count(name.C_Str()) || scene.GetEmbeddedTexture(name.C_Str())) continue;
      auto file = Inside(impl_->folder, name.C_Str());
      std::ifstream in;
      if (file) in.open(*file, std::ios::binary);
      if (!in) {
        Debug::LogWarning(std::string("[ModelImporter] no texture file ") + name.C_Str() + " beside " + impl_->path);
        continue;
      }
      files[name.C_Str()].assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
  }
  return files;
}

}  // namespace Engine
