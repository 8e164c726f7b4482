// MiboPhotoNPCTalkInteraction: a talking NPC of the studio that also offers the photo button of a
// linked photo spot beside its "Talk". Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Ref.h"
#include "plimora/photo/MiboPhotoInteraction.h"
#include "plimora/world/DialogNPCTalkInteraction.h"

namespace Plimora {

class MiboPhotoNPCTalkInteraction : public DialogNPCTalkInteraction {
 public:
  Engine::Ref<MiboPhotoInteraction> miboPhotoInteraction;  // may be none

  MiboPhotoNPCTalkInteraction() = default;
  MiboPhotoNPCTalkInteraction(const MiboPhotoNPCTalkInteraction& other)
      : DialogNPCTalkInteraction(other), miboPhotoInteraction(other.miboPhotoInteraction) {}

  void Interaction(bool value) override;
};

}  // namespace Plimora
