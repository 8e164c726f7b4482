#include "plimora/editing/CreatorAssetsApplier.h"

#include <filesystem>
#include <functional>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "plimora/core/CachedAssetDictionary.h"

namespace Plimora {
namespace {

Engine::Task<> FetchAndApply(Engine::Ref<CreatorAssetsApplier> applier, std::string url,
                             std::function<void(std::shared_ptr<Engine::Texture2D>)> apply) {
  Engine::Task<std::shared_ptr<Engine::Texture2D>> fetch = CachedAssetDictionary::GetTexture2D(
      url, std::filesystem::path(), std::string(CachedAssetDictionaryInstanceKeys::CreatorAssets));
  std::shared_ptr<Engine::Texture2D> texture = co_await fetch;
  if (applier && texture) apply(std::move(texture));
}

}  // namespace

void CreatorAssetsApplier::Apply(Engine::GameObject* instance, const CreatorAssetInfo& creatorAssetInfo) {
  if (!instance) return;
  auto* applier = instance->GetComponent<CreatorAssetsApplier>();
  if (!applier) applier = instance->AddComponent<CreatorAssetsApplier>();
  applier->Init(creatorAssetInfo);
}

void CreatorAssetsApplier::Init(const CreatorAssetInfo& creatorAssetInfo) {
  _creatorAssetInfo = creatorAssetInfo;
  if (creatorAssetInfo.textureDownloadURL.empty()) return;
  Engine::Ref<CreatorAssetsApplier> self(this);
  FetchAndApply(self, creatorAssetInfo.textureDownloadURL, [self](std::shared_ptr<Engine::Texture2D> texture) {
    if (self) self->ApplyTexture(std::move(texture));
  });
}

void CreatorAssetsApplier::ApplyTexture(std::shared_ptr<Engine::Texture2D> texture) {
  _texture = texture;
  for (Engine::Renderer* renderer : gameObject()->GetComponentsInChildren<Engine::Renderer>(true))
    for (const std::shared_ptr<Engine::Material>& material : renderer->materials())
      if (material) material->SetMainTexture(texture);
}

}  // namespace Plimora
