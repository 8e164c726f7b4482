/*
 * Runs the base talk handling first, then starts or ends the linked spot, so both buttons come and
 * go together.
 */
#include "plimora/photo/MiboPhotoNPCTalkInteraction.h"

namespace Plimora {

void MiboPhotoNPCTalkInteraction::Interaction(bool value) {
  DialogNPCTalkInteraction::Interaction(value);
  if (!miboPhotoInteraction) return;
  if (value)
    miboPhotoInteraction->OnStartInteraction();
  else
    miboPhotoInteraction->OnFinshInteraction();
}

}  // namespace Plimora
