/*
 * Reads the model file, builds the object tree from it, then puts the textures on its materials.
 * ImportFile runs these steps in a row on the calling thread. ImportFileAsync gives the reading to
 * a worker, whose Work function posts the build and the texture step as separate main-thread
 * actions that share one AsyncImport. Each posted action first looks at the job's stopped flag, so
 * a stopped import calls nothing back.
 */
#include "engine/assets/ModelImporter.h"

#include "engine/assets/ModelFile.h"
#include "engine/assets/ModelImportWorkers.h"
#include "engine/assets/ModelSceneBuilder.h"
#include "engine/core/MainThread.h"

namespace Engine {
namespace {

using Job = ModelImportWorkers::Job;

// What a worker-thread import carries from one main-thread step to the next.
struct AsyncImport {
  std::string path;
  Ref<GameObject> parent;
  // Tells a parent that was destroyed from one never given; the Ref reads as null in both cases.
  bool hadParent = false;
  ModelImportCallbacks callbacks;
  ModelImportOptions options;
  std::shared_ptr<ModelFile> file;
  ModelImportResult result;
  // Below zero so that a first share of 0 is reported: 0 is not less than -1 + 0.01.
  float reported = -1;  // worker thread only
};

void Fail(const std::shared_ptr<Job>& job, const std::shared_ptr<AsyncImport>& import, Status status) {
  MainThread::Post([job, import, status = std::move(status)] {
    if (job->stopped) return;
    ModelImportWorkers::Finish(job);
    if (import->callbacks.onError) import->callbacks.onError(status);
  });
}

void PostProgress(const std::shared_ptr<Job>& job, const std::shared_ptr<AsyncImport>& import, float share) {
  // One step in a hundred is enough for a progress bar.
  if (!import->callbacks.onProgress || share < import->reported + 0.01f) return;
  import->reported = share;
  MainThread::Post([job, import, share] {
    if (!job->stopped) import->callbacks.onProgress(import->result, share);
  });
}

// Main thread: the tree first; the worker goes on reading textures meanwhile.
void PostBuild(const std::shared_ptr<Job>& job, const std::shared_ptr<AsyncImport>& import) {
  MainThread::Post([job, import] {
    if (job->stopped) return;
    if (import->hadParent && !import->parent) {
      // Set before Finish joins the worker, which may still be about to post its texture step.
      job->stopped = true;  // the texture step does nothing now
      ModelImportWorkers::Finish(job);
      if (import->callbacks.onError)
        import->callbacks.onError(Status(StatusCode::Cancelled, "the parent of " + import->path + " is gone"));
      return;
    }
    import->result = ModelSceneBuilder::Build(*import->file, import->parent.get(), import->options);
    if (import->callbacks.onLoad) import->callbacks.onLoad(import->result);
  });
}

void PostTextures(const std::shared_ptr<Job>& job, const std::shared_ptr<AsyncImport>& import, TextureFiles files) {
  MainThread::Post([job, import, files = std::move(files)] {
    if (job->stopped) return;
    // Work's own pointer to the file ends with the thread, so after this join the reset below
    // frees the scene.
    ModelImportWorkers::Finish(job);
    ModelSceneBuilder::ApplyTextures(*import->file, files, import->result);
    import->file.reset();
    ModelFile::ReleaseMemory(import->options);
    if (import->callbacks.onProgress) import->callbacks.onProgress(import->result, 1.0f);
    if (import->callbacks.onMaterialsLoad) import->callbacks.onMaterialsLoad(import->result);
  });
}

void Work(const std::shared_ptr<Job>& job, const std::shared_ptr<AsyncImport>& import) {
  auto progress = [&](float share) {
    PostProgress(job, import, share);
    // False makes Read give up, so a reset need not wait for the whole file.
    return !job->stopped;
  };
  Result<std::shared_ptr<ModelFile>> file = ModelFile::Read(import->path, import->options, progress);
  if (!file) return Fail(job, import, file.status());
  import->file = *file;
  // The file must be in import before this post, as the build may start at once on the main
  // thread.
  PostBuild(job, import);
  PostTextures(job, import, import->file->ReadTextureFiles());
}

}  // namespace

Result<ModelImportResult> ModelImporter::ImportFile(const std::string& path, GameObject* parent,
                                                    const std::function<void(const Status&)>& onError,
                                                    const ModelImportOptions& options) {
  Result<std::shared_ptr<ModelFile>> file = ModelFile::Read(path, options, nullptr);
  if (!file) {
    if (onError) onError(file.status());
    return file.status();
  }
  ModelImportResult result = ModelSceneBuilder::Build(**file, parent, options);
  ModelSceneBuilder::ApplyTextures(**file, (*file)->ReadTextureFiles(), result);
  // The scene is dropped first, so that its memory is among what can be handed back.
  file->reset();
  ModelFile::ReleaseMemory(options);
  return result;
}

void ModelImporter::ImportFileAsync(const std::string& path, GameObject* parent, ModelImportCallbacks callbacks,
                                    const ModelImportOptions& options) {
  auto import = std::make_shared<AsyncImport>();
  import->path = path;
  import->parent = parent;
  import->hadParent = parent != nullptr;
  import->callbacks = std::move(callbacks);
  import->options = options;
  ModelImportWorkers::Start([import](const std::shared_ptr<Job>& job) { Work(job, import); });
}

}  // namespace Engine
