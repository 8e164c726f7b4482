/*
 * Loads a space under a root object and saves the first child of that root, each through a context
 * handed to UtilIO. A load finds the root, attaches the logging handlers and passes callbacks that
 * raise this component's events. The root stays in rootObject afterwards; Save and Destroy do not
 * search for it, so they do nothing until it is set.
 */
#include "plimora/space/XRSpaceIO.h"

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "plimora/core/AppSettings.h"
#include "plimora/space/LoadInfo.h"
#include "plimora/space/UtilIO.h"
#include "plimora/space/XRSpaceStructure.h"

namespace ZARARezaz {
namespace {

constexpr std::string_view kFileName = "XRSpace";

// The file a save writes, else a plain one beside it.
std::string SavedFile(const std::string& dir) {
  // false asks for the encrypted extension, true for the plain one.
  const std::string encrypted = std::string(kFileName) + "." + UtilIO::GetFileExt(UtilIO::FileType::Scene, false);
  std::error_code error;
  // With the error code, a folder that cannot be examined counts as having no such file instead of
  // throwing.
  if (std::filesystem::is_regular_file(std::filesystem::path(dir) / encrypted, error)) return encrypted;
  // This is also the answer when neither file exists.
  return std::string(kFileName) + "." + UtilIO::GetFileExt(UtilIO::FileType::Scene, true);
}

}  // namespace

void XRSpaceIO::Start() {
  if (isLoadOnStart) Load();
}

void XRSpaceIO::Load() {
  Load(LoadInfo::path, LoadInfo::assetPath, SavedFile(LoadInfo::path), LoadInfo::type, LoadInfo::forcedRunOnAnchored,
       LoadInfo::forcedShowOnAnchored);
}

void XRSpaceIO::AttachHandlers() {
  // Every load that has a root comes here; without the flag a second load would log each event
  // twice.
  if (handlersAttached_) return;
  handlersAttached_ = true;
  OnInstantiate.Add([this](LoadContext& context) {
    // Kept for the progress messages that follow, until OnLoad sets it back to zero.
    TotalLoadProgressCount = context.progressCount;
    Engine::Debug::Trace("## XRSpaceIO Instantiate Complete TotalCount: " + std::to_string(TotalLoadProgressCount));
  });
  OnProgress.Add([this](LoadContext& context) {
    Engine::Debug::Trace("## XRSpaceIO Progress Count: " + std::to_string(context.progressCount) + " of " +
                            std::to_string(TotalLoadProgressCount));
  });
  OnLoad.Add([this](LoadContext&) {
    Engine::Debug::Log("## XRSpaceIO Load Complete");
    TotalLoadProgressCount = 0;
  });
}

void XRSpaceIO::Load(const std::string& dir, const std::string& assetDir, const std::string& file, LoadType type,
                     bool forcedRun, bool forcedShow) {
  // A root assigned beforehand wins; the search by name runs only while the reference is empty.
  if (!rootObject) rootObject = Engine::GameObject::Find(rootObjectName);
  if (!rootObject) return;
  AttachHandlers();
  // The callbacks test this reference when they run, so they do nothing once the component is
  // gone.
  Engine::Ref<XRSpaceIO> self(this);
  // Takes a pointer to one of the events, so a single lambda serves all three callbacks.
  auto relay = [self](Engine::Event<LoadContext&> XRSpaceIO::*event) {
    return [self, event](LoadContext& context) {
      if (self) ((*self).*event).Invoke(context);
    };
  };
  auto context = std::make_shared<LoadContext>(dir, assetDir, file, rootObject.get(), type,
                                               Plimora::AppSettings::Current().sceneFileKey,
                                               relay(&XRSpaceIO::OnInstantiate), relay(&XRSpaceIO::OnProgress),
                                               relay(&XRSpaceIO::OnLoad), forcedRun, forcedShow);
  UtilIO::Load(context);
}

const std::string& XRSpaceIO::GetPath() { return LoadInfo::path; }

// Writes to LoadInfo's folder, even when the space was loaded from another one.
void XRSpaceIO::Save() {
  if (!rootObject || rootObject->transform()->childCount() == 0) return;
  // Only the first child is saved, and only if it carries an XRSpaceStructure; further children
  // are left out.
  Engine::GameObject* space = rootObject->transform()->GetChild(0)->gameObject();
  if (space->GetComponent<XRSpaceStructure>() == nullptr) return;
  if (!saveHandlerAttached_) {
    saveHandlerAttached_ = true;
    OnSave.Add([](SaveContext&) { Engine::Debug::Log("## XRSpaceIO Save Complete"); });
  }
  Engine::Ref<XRSpaceIO> self(this);
  SaveContext context(LoadInfo::path, space, Plimora::AppSettings::Current().sceneFileKey, [self](SaveContext& saved) {
    if (self) self->OnSave.Invoke(saved);
  });
  UtilIO::Save(context, std::string(kFileName));
}

void XRSpaceIO::Destroy() {
  if (!rootObject) return;
  // The root itself stays, so a later Load can build under it again.
  for (Engine::Transform* child : rootObject->transform()->children()) Engine::Destroy(child->gameObject());
}

}  // namespace ZARARezaz
