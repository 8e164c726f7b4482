// TownWalk: the headless user's walk through the town with the on-screen joystick, steered each
// frame toward the next point from where the camera looks: to the first store's door and through it,
// to the indoor's way out and back into the town, then round the store to the first NPC with a talk,
// whose talk it opens with the town row's button and reads to its end, on to the bench nearest the
// way to the downtown, which it sits on with that row's button, then up to the main path and along
// it into the way to the downtown, whose area takes the player into the downtown's session. It prints a line per step reached ("walk: store
// <name> entered", "walk: store <name> left", "walk: npc <name> talk opened", "walk: npc <name> talk
// closed", "walk: bench <name> sat", "walk: downtown <area> entered") and ends early, saying why,
// when the town lacks what the route needs. Plain object owned by the headless user, living as long
// as the process; main thread, between frames.
#pragma once

#include <optional>

#include "apps/plimora/StickSteer.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Plimora {
class BenchInteraction;
class DialogNPCTalkInteraction;
class IInteraction;
class InteractionBase;
class MiboTownStore;
class SceneChangeArea;
}

namespace Plimora::Headless {

class TownWalk {
 public:
  // Steps the walk; true once it has ended.
  bool Step();

 private:
  enum class Leg { Start, ToDoorFront, ToDoor, ToWayOut, AroundStore, ToNpc, Talking, ToBench, Sitting, ToPath, ToDownTown, Done };

  bool Begin();
  bool StepStore(bool inside);
  bool StepNpc();
  // Taps a shown talk's box on; false when none is shown.
  bool ReadTalkThrough();
  bool StepBench();
  bool StepDownTown();
  bool FindDownTownArea();
  void OnDownTownAreaEntered();
  // Taps the town row's button once the player has picked the target; true once tapped.
  bool TapRowAt(InteractionBase& target);
  // The interaction the player has picked, if any.
  static const IInteraction* Picked();
  Engine::Vector3 AsideOfStore() const;
  // Pushes the stick toward the point; true once the player stands within the reach of it.
  bool Steer(Engine::Vector3 target, float reach);
  void Lift();
  bool End(const char* why);

  static constexpr int kFinger = 8;
  static constexpr int kMostFrames = 4000;
  static constexpr const char* kDownTownArea = "ToDownTown";  // the whole walk: a player held by something gives up

  Leg leg_ = Leg::Start;
  StickSteer steer_{kFinger};
  Engine::Ref<MiboTownStore> store_;
  Engine::Ref<DialogNPCTalkInteraction> npc_;
  Engine::Ref<BenchInteraction> bench_;
  Engine::Ref<SceneChangeArea> downtown_;
  std::optional<Engine::Vector3> pathPoint_;
  bool talkOpened_ = false;
  int frames_ = 0;
};

}  // namespace Plimora::Headless
