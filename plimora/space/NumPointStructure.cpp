/*
 * Turns a point-set record into a scene object and starts its CSV load, either at once or when the
 * space is anchored. Instantiate finds the file and fills the component; TryLoad stores the path
 * and options and picks the moment; both ways end in LoadAction. loadContext has to be set before
 * TryLoad, which reads it to choose.
 */
#include "plimora/space/NumPointStructure.h"

#include "plimora/space/LoadContext.h"
#include "plimora/space/NumPointLoader.h"
#include "plimora/space/ResourceCopy.h"
#include "plimora/space/State.h"
#include "plimora/space/StructureValues.h"
#include "plimora/space/XRSpaceStructure.h"

namespace ZARARezaz {

Engine::GameObject* NumPoint::Instantiate(const std::shared_ptr<NumPoint>& numPoint,
                                          const std::shared_ptr<LoadContext>& context, Engine::Transform* parent) {
  const std::optional<std::string> path = ExistingResourceFile(numPoint->data.get(), context->dir);
  // Checked before the child is created, so a missing file leaves no empty object behind.
  if (!path) return nullptr;
  Engine::GameObject* object = CreateChild(numPoint->name, parent);
  PlaceFrom(*object, numPoint->transform.get());
  auto* component = object->AddComponent<NumPointStructure>();
  component->resData = numPoint->data;
  component->loadContext = context;
  component->TryLoad(*path, numPoint->numPointData);
  return object;
}

// A set that waits for anchoring joins the space's anchored callbacks; it is not an item of this
// load, whose OnLoad does not wait for an anchoring that may never come.
void NumPointStructure::TryLoad(const std::string& path, std::shared_ptr<NumPointData> data) {
  numPointData = std::move(data);
  // LoadAction reads the path from resData, possibly much later, so it is stored before either
  // branch.
  if (resData) resData->source = path;
  sourceFolder_.clear();
  if (!isRunOnAnchored()) return LoadAction();
  Engine::GameObject* root = loadContext ? loadContext->GetXRSpace() : nullptr;
  auto* space = root ? root->GetComponent<XRSpaceStructure>() : nullptr;
  if (space == nullptr) return;
  // The callback list can outlive this object, so the callback tests the reference before using
  // it.
  Engine::Ref<NumPointStructure> self(this);
  space->OnAnchoredMethods.push_back([self] {
    if (self) self->LoadAction();
  });
}

void NumPointStructure::LoadAction() {
  auto* loader = gameObject()->AddComponent<NumPointLoader>();
  loader->loadContext = loadContext;
  numPointLoader = loader;
  // Counted before Load, which reports to the same context even when it fails. That report is why
  // the returned status is dropped.
  if (loadContext) loadContext->AddPending();
  (void)loader->Load(resData ? resData->source : std::string(), numPointData);
}

bool NumPointStructure::isRunOnAnchored() const {
  return (numPointData && numPointData->runOnAnchored) || (loadContext && loadContext->forcedRunOnAnchored);
}

void NumPointStructure::Save(const std::filesystem::path& folder) {
  if (resData) CopyLocalResource(*resData, folder, sourceFolder_);
}

}  // namespace ZARARezaz
