/*
 * Turns queued requests into clones in two passes: the first finds the template of each request,
 * downloading bundles the cache lacks, and the second clones the templates under their parents.
 * Enqueue fills the queue and raises the load's pending count, Start decides between loading at
 * once and waiting for the space to be anchored, and Load empties the queue and reports the
 * requests back. One failure in the first pass means that nothing of the batch is cloned.
 */
#include "plimora/space/AssetBundleStructureBuilder.h"

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "plimora/space/AssetBundleData.h"
#include "plimora/space/AssetBundleManager.h"
#include "plimora/space/AssetBundleStructure.h"
#include "plimora/space/GeometryStructure.h"
#include "plimora/space/GroupStructure.h"
#include "plimora/space/LoadContext.h"
#include "plimora/space/NumberText.h"
#include "plimora/space/SpaceLayerStructure.h"
#include "plimora/space/StateStructure.h"
#include "plimora/space/StructureValues.h"
#include "plimora/space/XRSpaceStructure.h"

namespace ZARARezaz {

void AssetBundleStructureBuilder::Enqueue(Engine::GameObject& parent, AssetBundleLoadParam param,
                                          const std::shared_ptr<LoadContext>& context) {
  auto* builder = parent.GetComponent<AssetBundleStructureBuilder>();
  if (builder == nullptr) builder = parent.AddComponent<AssetBundleStructureBuilder>();
  builder->loadParams.push_back(std::move(param));
  // The builder holds a single context, the latest one given, and reports its whole queue there,
  // so requests queued together must belong to the same load.
  builder->loadContext = context;
  if (context) context->AddPending();
}

void AssetBundleStructureBuilder::setAnchoredMethod() {
  if (!loadContext) return;
  // Loading starts at once only with isLoadOnStart set and forcedRunOnAnchored clear; otherwise it
  // is left to the space's anchored callbacks.
  if (isLoadOnStart && !loadContext->forcedRunOnAnchored) return LoadAction();
  Engine::GameObject* root = loadContext->GetXRSpace();
  auto* space = root ? root->GetComponent<XRSpaceStructure>() : nullptr;
  if (space == nullptr) return;
  // The callback sits in the space's list and may run after this builder is destroyed, so it holds
  // a Ref and tests it first.
  Engine::Ref<AssetBundleStructureBuilder> self(this);
  space->OnAnchoredMethods.push_back([self] {
    if (self) self->LoadAction();
  });
}

void AssetBundleStructureBuilder::LoadAction() {
  Engine::Debug::Log(std::string("LoadAction START isLoadOnStart:") + FlagText(isLoadOnStart));
  StartCoroutine(Load());
  Engine::Debug::Log("LoadAction END");
}

// Every request taken from the queue reports once: a clone, or the failure that ended the batch at
// it and the requests behind it, so the load's count always comes down to zero.
Engine::Routine AssetBundleStructureBuilder::Load() {
  std::deque<AssetBundleLoadParam> resolved;
  std::deque<AssetBundleLoadParam> taken;
  // The swap leaves loadParams empty. Unload works on that queue, so it finds nothing of this
  // batch, and the bundles in use here stay cached.
  taken.swap(loadParams);
  while (!taken.empty()) {
    AssetBundleLoadParam param = std::move(taken.front());
    taken.pop_front();
    if (!Resolve(param)) {
      // Nothing has been reported yet at this point, so the sum covers the whole batch: when the
      // second of three requests fails, 1 failed + 1 resolved + 1 still taken gives 3 reports.
      for (std::size_t i = 0; i < 1 + resolved.size() + taken.size(); ++i) ReportFinished();
      co_return;
    }
    resolved.push_back(std::move(param));
  }
  for (const AssetBundleLoadParam& param : resolved) {
    CreateClone(param);
    ReportFinished();
  }
  if (isDestroyAfterLoading) Unload();
  Engine::Debug::Log("## AssetBundleLoader Load Complete");
  if (loadContext && loadContext->TryOnLoad) loadContext->TryOnLoad(*loadContext);
}

bool AssetBundleStructureBuilder::Resolve(AssetBundleLoadParam& param) const {
  // A request without data gets an empty record, so the code below and CreateClone can use the
  // pointer untested.
  if (!param.data) param.data = std::make_shared<AssetBundleData>();
  Engine::Debug::Log("## AssetBundleData: " + param.data->ToString());
  Engine::Result<std::string> url = param.data->GetURL();
  if (!url) {
    Engine::Debug::LogError("AssetBundleStructureBuilder: " + param.name + ": " + url.status().ToString());
    return false;
  }
  auto bundle = AssetBundleManager::getAssetBundle(*url, param.data->version);
  if (!bundle) {
    // The blocking download returns no result, so the second lookup tells whether it worked; a
    // bundle still missing ends in the same error as a missing asset.
    AssetBundleManager::downloadAssetBundleSync(*url, param.data->version);
    bundle = AssetBundleManager::getAssetBundle(*url, param.data->version);
  }
  Engine::GameObject* target = bundle ? bundle->LoadAsset<Engine::GameObject>(param.data->asset) : nullptr;
  if (target == nullptr) {
    Engine::Debug::LogError("AssetBundleStructureBuilder: no object template " + param.data->asset + " in " + *url);
    return false;
  }
  param.target = target;
  return true;
}

Engine::GameObject* AssetBundleStructureBuilder::CreateClone(const AssetBundleLoadParam& param) const {
  // Either object may have been destroyed since the request was made. Load ignores the null and
  // still reports the request as finished.
  if (!param.target || !param.parent) return nullptr;
  Engine::GameObject* clone = Engine::Instantiate(param.target.get(), param.parent->transform(), false);
  clone->SetName(param.name);
  PlaceFrom(*clone, param.trans.get());
  clone->SetActive(param.active);
  // The clone is marked and listed as what it is, so that the next save writes it back.
  auto* structure = clone->GetComponent<AssetBundleStructure>();
  if (structure == nullptr) structure = clone->AddComponent<AssetBundleStructure>();
  structure->data = param.data;
  if (auto* layer = param.parent->GetComponent<SpaceLayerStructure>()) {
    // The type is set only on a component added here; one that came with the template keeps its
    // own.
    if (clone->GetComponent<StateStructure>() == nullptr) clone->AddComponent<StateStructure>()->type = StateType::AssetBundle;
    layer->States.emplace_back(clone);
  }
  // Not an alternative to the layer: a parent with both components lists the clone in both.
  if (auto* group = param.parent->GetComponent<GroupStructure>()) {
    if (clone->GetComponent<GeometryStructure>() == nullptr)
      clone->AddComponent<GeometryStructure>()->type = GeometryType::AssetBundle;
    group->Geometries.emplace_back(clone);
  }
  return clone;
}

// Empties the queue and unloads the bundle of each request that has a usable address. Two requests
// for one bundle do no harm, as the manager returns early when the entry is gone, and a second
// call, from OnDestroy after OnDisable, finds the queue empty.
void AssetBundleStructureBuilder::Unload() {
  while (!loadParams.empty()) {
    AssetBundleLoadParam param = std::move(loadParams.front());
    loadParams.pop_front();
    if (!param.data) continue;
    if (Engine::Result<std::string> url = param.data->GetURL())
      AssetBundleManager::Unload(*url, param.data->version, true);
  }
}

void AssetBundleStructureBuilder::LoadFromLocalStorage() {
  while (!loadParams.empty()) {
    AssetBundleLoadParam param = std::move(loadParams.front());
    loadParams.pop_front();
    Engine::Result<std::string> url = param.data ? param.data->GetURL() : Engine::Result<std::string>(std::string());
    if (!url) return;
    std::string file = *url;
    if (file.starts_with(AssetBundleData::LOCAL_URL_HEADER)) file.erase(0, AssetBundleData::LOCAL_URL_HEADER.size());
    auto bundle = Engine::AssetBundle::LoadFromFile(file);
    if (!bundle) return;
    param.target = (*bundle)->LoadAsset<Engine::GameObject>(param.name);
  }
}

// Mirrors the choice made in setAnchoredMethod; without a context, isLoadOnStart alone decides.
bool AssetBundleStructureBuilder::isRunOnAnchored() const {
  return !isLoadOnStart || (loadContext && loadContext->forcedRunOnAnchored);
}

bool AssetBundleStructureBuilder::isForceShowOnAnchored() const {
  return loadContext && loadContext->forcedShowOnAnchored;
}

void AssetBundleStructureBuilder::ReportFinished() const {
  if (loadContext) loadContext->ReportFinished();
}

}  // namespace ZARARezaz
