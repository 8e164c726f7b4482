// HarlinEducationTown: the root of the county edition's education town, whose square shows the
// county video on its large screen. The first one to wake in a scene is the Instance. Owned by its
// GameObject in the scene "HarlinEducationTown"; main thread only.
#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/video/VideoPlayer.h"

namespace Plimora {

class HarlinEducationTown : public Engine::Behaviour {
 public:
  // The county video among the backend's media assets.
  static constexpr std::int32_t TownVideoSeqNo = -103;

  // Set in the scene: the square's screen; may be none.
  Engine::Ref<Engine::VideoPlayer> townVideoPlayer;

  HarlinEducationTown() = default;
  HarlinEducationTown(const HarlinEducationTown& other)
      : Engine::Behaviour(other), townVideoPlayer(other.townVideoPlayer) {}

  static HarlinEducationTown* Instance() { return _instance.get(); }

  void Awake() override;
  // Starts the county video on the screen, once per load of the town.
  void Start() override;
  void OnDestroy() override;

 private:
  static inline Engine::Ref<HarlinEducationTown> _instance;
};

}  // namespace Plimora
