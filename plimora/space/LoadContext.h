// LoadContext and SaveContext: the arguments and callbacks of one space load or save. A load counts
// every item it queues (asset-bundle objects, models, point sets) in `progressCount`; each item
// reports once when it ends, loaded or failed, through OnProgress, which counts it down, and then
// TryOnLoad, which fires OnLoad once the build is over and nothing is pending. OnLoad fires exactly
// once per load. Shared by the load and the loaders that report to it; main thread.
//
//   auto context = std::make_shared<ZARARezaz::LoadContext>(dir, assetDir, "XRSpace.json", root, LoadType::VR,
//                                                           std::nullopt, nullptr, onProgress, onLoad);
//   ZARARezaz::UtilIO::Load(context);
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "plimora/space/SpaceTypes.h"

namespace ZARARezaz {

class LoadContext {
 public:
  using Callback = std::function<void(LoadContext&)>;

  std::string dir;
  std::string assetDir;
  std::string file;
  Engine::Ref<Engine::GameObject> parent;
  LoadType type = LoadType::VR;
  std::optional<std::string> encryptionKey;
  Callback OnInstantiate;
  Callback OnProgress;
  Callback TryOnLoad;
  Callback OnLoad;
  std::int32_t progressCount = 0;
  bool forcedRunOnAnchored = false;
  bool forcedShowOnAnchored = false;

  LoadContext(std::string dir, std::string assetDir, std::string file, Engine::GameObject* parent, LoadType type,
              std::optional<std::string> encryptionKey, Callback onInstantiate, Callback onProcess, Callback onLoad,
              bool isForcedRunOnAnchored = false, bool isForcedShowOnAnchored = false);

  // The child named "XRSpace" directly under `parent`, or null.
  Engine::GameObject* GetXRSpace() const;

  // One more item that will report through OnProgress and TryOnLoad.
  void AddPending() { ++progressCount; }
  // An item ended (loaded or failed): OnProgress, then TryOnLoad.
  void ReportFinished();
  // Ends the build: from now on OnLoad may fire.
  void MarkBuilt() { built_ = true; }
  bool loadFired() const { return loadFired_; }

  static void OnProgressCountChecker(LoadContext& context);
  static void OnLoadChecker(LoadContext& context);

 private:
  bool built_ = false;
  bool loadFired_ = false;
};

class SaveContext {
 public:
  using Callback = std::function<void(SaveContext&)>;

  std::string dir;
  Engine::Ref<Engine::GameObject> xrSpace;
  std::optional<std::string> encryptionKey;
  Callback OnSave;

  SaveContext(std::string dir, Engine::GameObject* xrSpace, std::optional<std::string> encryptionKey, Callback onSave)
      : dir(std::move(dir)), xrSpace(xrSpace), encryptionKey(std::move(encryptionKey)), OnSave(std::move(onSave)) {}
};

}  // namespace ZARARezaz
