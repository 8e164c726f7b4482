/*
 * Runs a model import in one of two ways, blocking in LoadNoThread or through callbacks in Load,
 * and prepares the imported root in ResetForInteraction. Both ways store the model options first,
 * keep the import result in `_assetLoaderContext`, where OnAnchored finds the root, and tell the
 * space's load through Report that the item has ended.
 */
#include "plimora/space/ModelLoader.h"

#include "engine/assets/ModelImporter.h"
#include "engine/core/Log.h"
#include "plimora/space/CenteredCollider.h"
#include "plimora/space/LoadContext.h"
#include "plimora/space/ModelData.h"
#include "plimora/space/NumberText.h"
#include "plimora/space/UtilHierarchy.h"

namespace ZARARezaz {
namespace {

std::string DataText(const ModelData* data) {
  if (data == nullptr) return "null";
  return std::string("runOnAnchored:") + FlagText(data->runOnAnchored) + " useCollider:" + FlagText(data->useCollider);
}

std::string StartLine(const std::string& path, const ModelData* data) {
  return "ModelLoader Load START path:" + path + " data:" + DataText(data);
}

}  // namespace

Engine::Status ModelLoader::LoadNoThread(const std::string& path, std::shared_ptr<ModelData> data) {
  Engine::Debug::Log(StartLine(path, data.get()));
  // Has to be set before the import, because ResetForInteraction reads useCollider from it.
  modelData = std::move(data);
  Engine::ModelImportOptions options = Engine::ModelImporter::DefaultOptions();
  options.sortChildrenByName = false;
  options.releaseMemoryWhileImporting = false;
  options.attachAssetReleaser = true;
  options.closeStreamAtEnd = true;
  Engine::Result<Engine::ModelImportResult> result = Engine::ModelImporter::ImportFile(
      path, gameObject(), [this](const Engine::Status& error) { OnError(error); }, options);
  Engine::GameObject* root = result ? result->rootGameObject() : nullptr;
  // Three outcomes: a root gives the status of centring it, an import without a root becomes
  // NotFound, and a failed import passes on its own status.
  Engine::Status status = root ? ResetForInteraction(*root)
                               : (result ? Engine::Status(Engine::StatusCode::NotFound, "the model has no root")
                                         : result.status());
  if (status.ok()) {
    // Hidden here and shown again by OnAnchored, which reaches the root through the result stored
    // next.
    if (isForceShowOnAnchored()) root->SetActive(false);
    _assetLoaderContext = std::move(*result);
    if (OnLoadComplete) OnLoadComplete();
  } else if (root != nullptr) {
    // Only a centring failure gets here, since having a root means the import itself succeeded.
    Engine::Debug::LogError("ModelLoader: " + path + ": " + status.ToString());
  }
  // Reached on success and failure alike, so the load's pending count drops either way.
  Report();
  Engine::Debug::Log("ModelLoader Load END");
  return status;
}

void ModelLoader::Load(const std::string& path, std::shared_ptr<ModelData> data) {
  Engine::Debug::Log(StartLine(path, data.get()));
  modelData = std::move(data);
  gameObject()->SetActive(false);
  Engine::ModelImportOptions options = Engine::ModelImporter::DefaultOptions();
  options.attachAssetReleaser = true;
  options.closeStreamAtEnd = true;
  // The callbacks may run after this component is gone; the reference then tests false and they
  // return before touching it, without a Report.
  Engine::Ref<ModelLoader> self(this);
  Engine::ModelImportCallbacks callbacks;
  callbacks.onLoad = [self](Engine::ModelImportResult& result) {
    if (!self) return;
    Engine::Debug::Log("Model loaded. Loading materials.");
    if (Engine::GameObject* root = result.rootGameObject()) (void)self->ResetForInteraction(*root);
    if (!self->isForceShowOnAnchored()) self->gameObject()->SetActive(true);
    // Counts the item as ended without waiting for the materials, so the space's OnLoad may fire
    // ahead of OnLoadComplete.
    self->Report();
  };
  callbacks.onMaterialsLoad = [self](Engine::ModelImportResult& result) {
    if (!self) return;
    Engine::Debug::Log("Materials loaded. Model fully loaded.");
    self->_assetLoaderContext = result;
    if (self->OnLoadComplete) self->OnLoadComplete();
  };
  callbacks.onError = [self](const Engine::Status& error) {
    if (!self) return;
    self->OnError(error);
    self->Report();
  };
  Engine::ModelImporter::ImportFileAsync(path, gameObject(), std::move(callbacks), options);
  Engine::Debug::Log("ModelLoader Load END");
}

Engine::Status ModelLoader::ResetForInteraction(Engine::GameObject& go) {
  InactiveChildCamera(go);
  // Without modelData no collider is asked for.
  return CenterUnder(*gameObject(), go, modelData && modelData->useCollider);
}

void ModelLoader::InactiveChildCamera(Engine::GameObject& go) {
  // Matched by this literal name; a model without such a child is left as it is.
  if (Engine::GameObject* camera = UtilHierarchy::GetChild(&go, "기본 카메라")) camera->SetActive(false);
}

void ModelLoader::OnAnchored() {
  // Does nothing unless showing is forced and a result has been stored, so a call before the
  // import has finished has no effect.
  if (!isForceShowOnAnchored() || !_assetLoaderContext) return;
  if (Engine::GameObject* root = _assetLoaderContext->rootGameObject()) root->SetActive(true);
}

bool ModelLoader::isForceShowOnAnchored() const { return loadContext && loadContext->forcedShowOnAnchored; }

void ModelLoader::OnError(const Engine::Status& error) const {
  Engine::Debug::LogError("An error ocurred while loading your Model: " + error.message());
}

// A failed import ends this item of the load as well: the load must not wait for it.
void ModelLoader::Report() const {
  if (loadContext) loadContext->ReportFinished();
}

}  // namespace ZARARezaz
