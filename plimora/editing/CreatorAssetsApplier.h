// CreatorAssetsApplier: puts a catalogue item's creator texture on its model: the texture named by
// the item's creator-asset reference is fetched once per version into a local file (through the
// image cache "CreatorAssets") and becomes the main texture of the materials of every active
// renderer under the item, on the renderers' own material instances. A home item's reference is
// also written into its space-model record so a saved home keeps it. Lives on the item's root
// object; main thread only.
//
//   CreatorAssetsApplier::Apply(instance, record.CreatorAssetInfo);
#pragma once

#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "plimora/editing/CreatorAssetInfo.h"

namespace Engine {
class GameObject;
class Texture2D;
}  // namespace Engine

namespace Plimora {

class CreatorAssetsApplier : public Engine::Behaviour {
 public:
  std::shared_ptr<CreatorAssetInfo> creatorAssetInfo;
  bool isInitialized = false;

  CreatorAssetsApplier() = default;
  CreatorAssetsApplier(const CreatorAssetsApplier& other) = default;

  // Nothing when either is missing; otherwise attaches the applier (or reuses the one there) and
  // starts it with the reference.
  static void Apply(Engine::GameObject* instantiatedObject, std::shared_ptr<CreatorAssetInfo> creatorAssetInfo);
  static void Apply(Engine::GameObject* instantiatedObject, const CreatorAssetInfo& creatorAssetInfo) {
    Apply(instantiatedObject, std::make_shared<CreatorAssetInfo>(creatorAssetInfo));
  }

  // Without a reference the one of the object's space-model record is taken; with neither the
  // applier stays uninitialised.
  void Init(std::shared_ptr<CreatorAssetInfo> info);
  void ApplyAssets();
  Engine::Task<> ApplyTextureAsset();
  Engine::Task<std::shared_ptr<Engine::Texture2D>> GetTextureAsset() const;
  std::shared_ptr<CreatorAssetInfo> GetFurnitureItemFromZARARezaz() const;
  void SetFurnitureItemToZARARezaz(const std::shared_ptr<CreatorAssetInfo>& info);

  // The reference in use; empty before one was found.
  const CreatorAssetInfo& Info() const;
  // The texture last put on the item; null until one has arrived.
  const std::shared_ptr<Engine::Texture2D>& AppliedTexture() const { return _texture; }

  void Start() override;

 private:
  void ApplyTexture(std::shared_ptr<Engine::Texture2D> texture);

  std::shared_ptr<Engine::Texture2D> _texture;
};

}  // namespace Plimora
