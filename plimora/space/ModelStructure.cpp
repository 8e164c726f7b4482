/*
 * Puts a model state into the scene and starts its import. Instantiate finds the file, creates and
 * places the object and hands over to TryLoad, which stores the full path in resData and calls
 * LoadAction. That adds a ModelLoader to the same object, forwards its completion and runs the
 * import before returning.
 */
#include "plimora/space/ModelStructure.h"

#include "engine/core/Log.h"
#include "plimora/space/LoadContext.h"
#include "plimora/space/ModelLoader.h"
#include "plimora/space/NumberText.h"
#include "plimora/space/ResourceCopy.h"
#include "plimora/space/State.h"
#include "plimora/space/StructureValues.h"

namespace ZARARezaz {

// Both model and context must be non-null. A missing file returns null before an object exists or
// a pending item is counted, so the load does not wait for it.
Engine::GameObject* Model::Instantiate(const std::shared_ptr<Model>& model, const std::shared_ptr<LoadContext>& context,
                                       Engine::Transform* parent) {
  const std::optional<std::string> path = ExistingResourceFile(model->data.get(), context->dir);
  if (!path) return nullptr;
  Engine::GameObject* object = CreateChild(model->name, parent);
  PlaceFrom(*object, model->transform.get());
  auto* component = object->AddComponent<ModelStructure>();
  // Set before TryLoad, which writes the path into resData for LoadAction to read back. The data
  // is shared with the model record, so the record's source changes too.
  component->resData = model->data;
  component->loadContext = context;
  component->TryLoad(*path, model->modelData);
  return object;
}

void ModelStructure::TryLoad(const std::string& path, std::shared_ptr<ModelData> data) {
  Engine::Debug::Log(std::string("TryLoad START runOnAnchored:") + FlagText(data && data->runOnAnchored));
  modelData = std::move(data);
  if (resData) resData->source = path;
  sourceFolder_.clear();
  LoadAction();
  Engine::Debug::Log("TryLoad END");
}

void ModelStructure::LoadAction() {
  const std::string source = resData ? resData->source : std::string();
  Engine::Debug::Log(std::string("LoadAction START runOnAnchored:") + FlagText(modelData && modelData->runOnAnchored) +
                     " path:" + source);
  auto* loader = gameObject()->AddComponent<ModelLoader>();
  loader->loadContext = loadContext;
  // The callback holds a Ref and tests it, rather than relying on a bare this that may be gone by
  // then.
  Engine::Ref<ModelStructure> self(this);
  loader->OnLoadComplete = [self] {
    Engine::Debug::Log("## ModelLoader.OnLoadComplete Done!");
    if (self && self->OnLoadComplete) self->OnLoadComplete();
  };
  modelLoader = loader;
  // Must come before the import: a failing one ends its item before LoadNoThread returns.
  if (loadContext) loadContext->AddPending();
  (void)loader->LoadNoThread(source, modelData);
  Engine::Debug::Log("LoadAction END");
}

void ModelStructure::Save(const std::filesystem::path& folder) {
  if (resData) CopyLocalResource(*resData, folder, sourceFolder_);
}

}  // namespace ZARARezaz
