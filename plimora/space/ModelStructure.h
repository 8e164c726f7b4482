// ModelStructure: a 3D model state: the file, its options and the model loader that imports it on
// this object, reporting to the space's load. A save copies a local file into the space's "res"
// folder. Owned by its object; main thread.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace ZARARezaz {

struct ResourceData;
struct ModelData;
class LoadContext;
class ModelLoader;

class ModelStructure : public Engine::Behaviour {
 public:
  std::function<void()> OnLoadComplete;
  std::function<void()> OnUnloadComplete;
  std::shared_ptr<ResourceData> resData;
  std::shared_ptr<ModelData> modelData;
  std::shared_ptr<LoadContext> loadContext;
  Engine::Ref<ModelLoader> modelLoader;

  ModelStructure() = default;
  ModelStructure(const ModelStructure&) = default;

  // `source` becomes the full path, then the model loads at once.
  void TryLoad(const std::string& path, std::shared_ptr<ModelData> data);
  void LoadAction();
  void Save(const std::filesystem::path& folder);

 private:
  // The folder `source` lies in once TryLoad made it a full path.
  std::filesystem::path sourceFolder_;
};

}  // namespace ZARARezaz
