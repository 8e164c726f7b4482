// ModelLoader: imports a 3D model file under its own object through the engine's runtime model
// importer, centres the model on the object's origin, fits a box collider around it and reports to
// the space's load, also when the import fails. Owned by its object; main thread.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/ModelImportResult.h"
#include "engine/base/Status.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace ZARARezaz {

class LoadContext;
struct ModelData;

class ModelLoader : public Engine::Behaviour {
 public:
  std::function<void()> OnLoadComplete;
  std::function<void()> OnUnLoadComplete;
  std::shared_ptr<LoadContext> loadContext;
  std::shared_ptr<ModelData> modelData;
  std::optional<Engine::ModelImportResult> _assetLoaderContext;

  ModelLoader() = default;
  ModelLoader(const ModelLoader&) = default;

  // Imports on the calling thread; the failure (no model, or no renderer to measure) is returned.
  Engine::Status LoadNoThread(const std::string& path, std::shared_ptr<ModelData> data);
  // Imports on the importer's worker thread and finishes in its callbacks.
  void Load(const std::string& path, std::shared_ptr<ModelData> data);
  Engine::Status ResetForInteraction(Engine::GameObject& go);
  static void InactiveChildCamera(Engine::GameObject& go);
  void OnAnchored();
  bool isForceShowOnAnchored() const;

 private:
  void OnError(const Engine::Status& error) const;
  void Report() const;
};

}  // namespace ZARARezaz
