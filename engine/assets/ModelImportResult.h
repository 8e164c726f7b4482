// ModelImportResult: what one ModelImporter import gave: the model's root object (under the parent
// the caller named) and the assets made for it, shared between copies of the result. Main thread only.
//
//   Engine::GameObject* model = result.rootGameObject();   // null once the model is destroyed
//   for (const auto& mesh : result.meshes()) Inspect(*mesh);
#pragma once

#include <istream>
#include <memory>
#include <string>

#include "engine/assets/ModelAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Engine {

class ModelImportResult {
 public:
  ModelImportResult() : assets_(std::make_shared<ModelAssets>()) {}

  GameObject* rootGameObject() const { return root_.get(); }
  const std::string& path() const { return path_; }
  const std::vector<std::shared_ptr<Mesh>>& meshes() const { return assets_->meshes; }
  const std::vector<std::shared_ptr<Material>>& materials() const { return assets_->materials; }
  const std::vector<std::shared_ptr<Texture2D>>& textures() const { return assets_->textures; }

  // The stream the model file was read through while it is open (closeStreamAtEnd off).
  std::istream* stream() const { return stream_.get(); }
  void CloseStream() { stream_.reset(); }

 private:
  friend class ModelSceneBuilder;
  friend class ModelImporter;

  Ref<GameObject> root_;
  std::string path_;
  std::shared_ptr<ModelAssets> assets_;
  std::shared_ptr<std::istream> stream_;
};

}  // namespace Engine
