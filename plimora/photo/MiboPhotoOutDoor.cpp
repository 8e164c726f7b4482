/*
 * Lets the base class handle the entry, then switches the music.
 */
#include "plimora/photo/MiboPhotoOutDoor.h"

namespace Plimora {

void MiboPhotoOutDoor::OnGoInsideStore() {
  MiboTownStore::OnGoInsideStore();
  ChangeBGM(kMusic, kMusicVolume, true);
}

}  // namespace Plimora
