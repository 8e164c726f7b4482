// CreatorAssetsApplier: puts a creator's texture on an item made from the item store: once the
// texture named by the item's creator-asset reference has been fetched (through the image cache
// "CreatorAssets"), it becomes the main texture of every material of every renderer under the item.
// A reference without a texture address changes nothing. Lives on the item's root object; main
// thread only.
//
//   CreatorAssetsApplier::Apply(instance, record.creatorAssetInfo);
#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "plimora/editing/CreatorAssetInfo.h"

namespace Engine {
class GameObject;
class Texture2D;
}  // namespace Engine

namespace Plimora {

class CreatorAssetsApplier : public Engine::Behaviour {
 public:
  CreatorAssetsApplier() = default;
  CreatorAssetsApplier(const CreatorAssetsApplier& other) = default;

  // Nothing for a null instance; otherwise attaches the applier (or reuses the one there) and
  // starts it with the reference.
  static void Apply(Engine::GameObject* instance, const CreatorAssetInfo& creatorAssetInfo);

  void Init(const CreatorAssetInfo& creatorAssetInfo);
  const CreatorAssetInfo& Info() const { return _creatorAssetInfo; }
  // The texture put on the item; null until it has arrived.
  const std::shared_ptr<Engine::Texture2D>& AppliedTexture() const { return _texture; }

 private:
  void ApplyTexture(std::shared_ptr<Engine::Texture2D> texture);

  CreatorAssetInfo _creatorAssetInfo;
  std::shared_ptr<Engine::Texture2D> _texture;
};

}  // namespace Plimora
