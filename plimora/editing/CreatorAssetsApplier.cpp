/*
 * Brings a creator texture from a catalogue reference onto a model: Apply finds or adds the
 * component, Init settles which reference counts, and a task fetches the texture and puts it on
 * the renderers when it arrives. The space-model record on the same object is a source when no
 * reference is given and a destination for Trend items.
 */
#include "plimora/editing/CreatorAssetsApplier.h"

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "plimora/core/CachedAssetDictionary.h"
#include "plimora/space/BlueprintObjectStructure.h"
#include "plimora/space/CreatorAssetInfoExpansion.h"
#include "plimora/space/State.h"

namespace Plimora {

void CreatorAssetsApplier::Apply(Engine::GameObject* instantiatedObject, std::shared_ptr<CreatorAssetInfo> info) {
  if (!instantiatedObject || !info) return;
  auto* applier = instantiatedObject->GetComponent<CreatorAssetsApplier>();
  if (!applier) applier = instantiatedObject->AddComponent<CreatorAssetsApplier>();
  applier->Init(std::move(info));
}

void CreatorAssetsApplier::Start() {
  // Skipped when Apply has already initialised the component; one placed without it looks to the
  // space-model record here.
  if (!isInitialized) Init(nullptr);
}

void CreatorAssetsApplier::Init(std::shared_ptr<CreatorAssetInfo> info) {
  if (!info) info = GetFurnitureItemFromZARARezaz();
  if (!info) return;
  // Must be set before ApplyAssets, because the fetch reads the reference from this member.
  creatorAssetInfo = std::move(info);
  if (creatorAssetInfo->AssetGroupCode() == AssetGroupCodes::Trend) SetFurnitureItemToZARARezaz(creatorAssetInfo);
  ApplyAssets();
  isInitialized = true;
}

// The task is not awaited, so isInitialized can be true while the texture is still on its way.
void CreatorAssetsApplier::ApplyAssets() { ApplyTextureAsset(); }

Engine::Task<> CreatorAssetsApplier::ApplyTextureAsset() {
  // The component may be destroyed during the fetch, so self is tested after the wait before
  // anything is applied. A null texture leaves the materials as they were.
  Engine::Ref<CreatorAssetsApplier> self(this);
  Engine::Task<std::shared_ptr<Engine::Texture2D>> fetch = GetTextureAsset();
  std::shared_ptr<Engine::Texture2D> texture = co_await fetch;
  if (texture && self) self->ApplyTexture(std::move(texture));
}

Engine::Task<std::shared_ptr<Engine::Texture2D>> CreatorAssetsApplier::GetTextureAsset() const {
  if (!creatorAssetInfo) return Engine::FromResult<std::shared_ptr<Engine::Texture2D>>(nullptr);
  return CachedAssetDictionary::GetTexture2D(creatorAssetInfo->textureDownloadURL.value_or(""),
                                             creatorAssetInfo->GetLocalTexturePath().value_or(std::filesystem::path()),
                                             std::string(CachedAssetDictionaryInstanceKeys::CreatorAssets));
}

std::shared_ptr<CreatorAssetInfo> CreatorAssetsApplier::GetFurnitureItemFromZARARezaz() const {
  const auto* structure = gameObject()->GetComponent<ZARARezaz::BlueprintObjectStructure>();
  if (!structure || !structure->data || !structure->data->creatorAssetInfoExpansion) return nullptr;
  return std::make_shared<CreatorAssetInfo>(
      CreatorAssetInfo::CreateFromZARARezazExpansion(*structure->data->creatorAssetInfoExpansion));
}

void CreatorAssetsApplier::SetFurnitureItemToZARARezaz(const std::shared_ptr<CreatorAssetInfo>& info) {
  auto* structure = gameObject()->GetComponent<ZARARezaz::BlueprintObjectStructure>();
  if (!info || !structure || !structure->data) return;
  // A new expansion replaces the pointer, so other holders of the old one keep their values.
  structure->data->creatorAssetInfoExpansion =
      std::make_shared<ZARARezaz::CreatorAssetInfoExpansion>(info->ToZARARezazExpansion());
}

const CreatorAssetInfo& CreatorAssetsApplier::Info() const {
  // One shared empty record lets a reference be returned before any was found.
  static const CreatorAssetInfo kNone;
  return creatorAssetInfo ? *creatorAssetInfo : kNone;
}

void CreatorAssetsApplier::ApplyTexture(std::shared_ptr<Engine::Texture2D> texture) {
  _texture = texture;
  for (Engine::Renderer* renderer : gameObject()->GetComponentsInChildren<Engine::Renderer>(false)) {
    std::vector<std::shared_ptr<Engine::Material>> own = renderer->materials();
    // Material slots can be empty and are passed over.
    for (const std::shared_ptr<Engine::Material>& material : own)
      if (material) material->SetMainTexture(texture);
  }
}

}  // namespace Plimora
