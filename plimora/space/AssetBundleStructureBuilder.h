// AssetBundleStructureBuilder: collects the asset-bundle objects of one space load that belong under
// its object, and once it starts (or the space is anchored) fetches each bundle once, clones the
// objects into place and reports every request to the load, cloned or failed. Owned by its object;
// main thread.
#pragma once

#include <deque>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "plimora/space/AssetBundleLoadParam.h"

namespace ZARARezaz {

class LoadContext;

class AssetBundleStructureBuilder : public Engine::Behaviour {
 public:
  bool isLoadOnStart = true;
  bool isDestroyAfterLoading = true;
  std::deque<AssetBundleLoadParam> loadParams;
  std::shared_ptr<LoadContext> loadContext;

  AssetBundleStructureBuilder() = default;
  AssetBundleStructureBuilder(const AssetBundleStructureBuilder&) = default;

  // Queues a request of the load on the parent's builder (added when missing); the load counts it.
  static void Enqueue(Engine::GameObject& parent, AssetBundleLoadParam param, const std::shared_ptr<LoadContext>& context);

  void Start() override { setAnchoredMethod(); }
  void OnDisable() override { Unload(); }
  void OnDestroy() override { Unload(); }

  void setAnchoredMethod();
  void LoadAction();
  Engine::Routine Load();
  Engine::GameObject* CreateClone(const AssetBundleLoadParam& param) const;
  void Unload();
  void DestroyAction() { Unload(); }
  void LoadFromLocalStorage();
  bool isRunOnAnchored() const;
  bool isForceShowOnAnchored() const;

 private:
  // Resolves the template of a request; false (logged) when the bundle or asset is missing.
  bool Resolve(AssetBundleLoadParam& param) const;
  void ReportFinished() const;
};

}  // namespace ZARARezaz
