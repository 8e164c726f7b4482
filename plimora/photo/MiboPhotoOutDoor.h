// MiboPhotoOutDoor: the photo studio's building in a town: walking in plays the studio's music,
// and walking out brings back the town's. MiboPhotoInDoor is its interior, a plain indoor part.
// Owned by its GameObject; main thread only.
#pragma once

#include "plimora/world/MiboTownIndoor.h"
#include "plimora/world/MiboTownStore.h"

namespace Plimora {

class MiboPhotoOutDoor : public MiboTownStore {
 public:
  static constexpr const char* kMusic = "Sound/BGM/BGM_Plimora_MiboPhoto";
  static constexpr float kMusicVolume = 0.1f;

  void OnGoInsideStore() override;
};

class MiboPhotoInDoor : public MiboTownIndoor {};

}  // namespace Plimora
