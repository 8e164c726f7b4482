#include "plimora/space/LoadContext.h"

#include "plimora/space/Constants.h"
#include "plimora/space/UtilHierarchy.h"

namespace ZARARezaz {

// Every finished item is counted down, with or without the caller's progress callback; otherwise
// a load without one could never reach zero once anything was queued.
LoadContext::LoadContext(std::string dir, std::string assetDir, std::string file, Engine::GameObject* parent,
                         LoadType type, std::optional<std::string> encryptionKey, Callback onInstantiate,
                         Callback onProcess, Callback onLoad, bool isForcedRunOnAnchored, bool isForcedShowOnAnchored)
    : dir(std::move(dir)),
      assetDir(std::move(assetDir)),
      file(std::move(file)),
      parent(parent),
      type(type),
      encryptionKey(std::move(encryptionKey)),
      OnInstantiate(std::move(onInstantiate)),
      OnLoad(std::move(onLoad)),
      forcedRunOnAnchored(isForcedRunOnAnchored),
      forcedShowOnAnchored(isForcedShowOnAnchored) {
  OnProgress = [onProcess = std::move(onProcess)](LoadContext& context) {
    if (onProcess) onProcess(context);
    OnProgressCountChecker(context);
  };
  TryOnLoad = &OnLoadChecker;
}

Engine::GameObject* LoadContext::GetXRSpace() const {
  return UtilHierarchy::GetChild(parent.get(), Constants::XR_SPACE_NAME);
}

void LoadContext::ReportFinished() {
  if (OnProgress) OnProgress(*this);
  if (TryOnLoad) TryOnLoad(*this);
}

void LoadContext::OnProgressCountChecker(LoadContext& context) { --context.progressCount; }

// Items that load during the build (models, point sets) report before it ends; OnLoad waits for
// the build and fires once.
void LoadContext::OnLoadChecker(LoadContext& context) {
  if (!context.built_ || context.loadFired_ || context.progressCount > 0) return;
  context.loadFired_ = true;
  if (context.OnLoad) context.OnLoad(context);
}

}  // namespace ZARARezaz
