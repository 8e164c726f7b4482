// XRSpaceIO: a scene component that loads and saves one space with fixed names: built under its
// root object (or the scene object "XRSpaceRoot"), from and to LoadInfo's folder, encrypted with
// the scene-file key of the settings. Saves "XRSpace.pls" and loads what it saves (".pls", then
// ".json"). Owned by its object; main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "plimora/space/LoadContext.h"

namespace ZARARezaz {

class XRSpaceIO : public Engine::Behaviour {
 public:
  static constexpr std::string_view rootObjectName = "XRSpaceRoot";

  bool isLoadOnStart = false;
  Engine::Ref<Engine::GameObject> rootObject;
  Engine::Event<LoadContext&> OnInstantiate;
  Engine::Event<LoadContext&> OnProgress;
  Engine::Event<LoadContext&> OnLoad;
  Engine::Event<SaveContext&> OnSave;
  std::int32_t TotalLoadProgressCount = 0;

  XRSpaceIO() = default;
  XRSpaceIO(const XRSpaceIO&) = default;

  void Start() override;
  void Load();
  void Load(const std::string& dir, const std::string& assetDir, const std::string& file, LoadType type,
            bool forcedRun, bool forcedShow);
  static const std::string& GetPath();
  void Save();
  void Destroy();

 private:
  void AttachHandlers();
  bool handlersAttached_ = false;
  bool saveHandlerAttached_ = false;
};

}  // namespace ZARARezaz
