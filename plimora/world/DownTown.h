// DownTown: the root of the shared downtown scene: its music, the intro on a first entry and the
// usage report. The live downtown is the shared Instance. Owned by its GameObject in the scene
// "DownTown"; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Plimora {

class DownTown : public Engine::Behaviour {
 public:
  static constexpr const char* kMusic = "Sound/BGM/BGM_Plimora_Downtown";

  DownTown() = default;
  DownTown(const DownTown& other) : Engine::Behaviour(other) {}

  static DownTown* Instance() { return _instance.get(); }
  static void CreateUsageSpace();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static inline Engine::Ref<DownTown> _instance;
};

}  // namespace Plimora
