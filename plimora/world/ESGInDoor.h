// ESGInDoor: the indoor part of the step-donation exhibition floor; leaving it stops the videos of
// its exhibition screens. Owned by its GameObject (the indoor template's root); main thread only.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "plimora/media/ExhibitionMediaScreen.h"
#include "plimora/world/MiboTownIndoor.h"

namespace Plimora {

class ESGInDoor : public MiboTownIndoor {
 public:
  // Set in the scene.
  std::vector<Engine::Ref<ExhibitionMediaScreen>> videoControllerList;

  ESGInDoor() = default;
  ESGInDoor(const ESGInDoor& other) = default;

  void OnGoOutsideStore() override {
    for (const Engine::Ref<ExhibitionMediaScreen>& screen : videoControllerList)
      if (screen) screen->StopVideo();
    MiboTownIndoor::OnGoOutsideStore();
  }
  void EnterDoneEvent() override { MiboTownIndoor::EnterDoneEvent(); }
};

}  // namespace Plimora
