// ModelAssetReleaser: put on an imported model's root by ModelImporter (when the options ask), it
// lets go of the import's meshes, materials and textures when the model is destroyed, so a caller
// that keeps the import result does not keep them alive. Owned by its GameObject; main thread only.
// A copy made by Instantiate holds nothing: the assets stay with the original.
#pragma once

#include <memory>

#include "engine/assets/ModelAssets.h"
#include "engine/core/Component.h"

namespace Engine {

class ModelAssetReleaser : public Component {
 public:
  ModelAssetReleaser() = default;
  explicit ModelAssetReleaser(std::shared_ptr<ModelAssets> assets) : assets_(std::move(assets)) {}
  ModelAssetReleaser(const ModelAssetReleaser& other) : Component(other) {}
  ~ModelAssetReleaser() override {
    if (assets_) assets_->Clear();
  }

 private:
  std::shared_ptr<ModelAssets> assets_;
};

}  // namespace Engine
