// NPCTalkInteraction: an NPC that talks in a speech bubble while the player stands at it: one of
// its talks drawn at random, a line every 3 s, cut short when the player leaves. Owned by its
// GameObject; main thread only.
#pragma once

#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Ref.h"
#include "plimora/world/NPCTalkContents.h"
#include "plimora/world/NPCTalkInteractionBase.h"
#include "plimora/world/NPCTalkSimpleUI.h"

namespace Plimora {

class NPCTalkInteraction : public NPCTalkInteractionBase {
 public:
  static constexpr const char* kTalkBlueprint = "Blueprints/UI/NPCTalkSimple";
  static constexpr double kLineSeconds = 3.0;

  // Set on the NPC.
  std::vector<NPCTalkContents> _talkContents;

  NPCTalkInteraction() = default;
  NPCTalkInteraction(const NPCTalkInteraction& other)
      : NPCTalkInteractionBase(other), _talkContents(other._talkContents) {}

  NPCTalkSimpleUI* talkUI() const { return _talkUI.get(); }

  void Awake() override;
  void Interaction(bool value) override;

 private:
  Engine::Task<> Talk(NPCTalkContents talk);

  std::optional<Engine::TaskCompletionSource<>> tcs;
  Engine::Ref<NPCTalkSimpleUI> _talkUI;
};

}  // namespace Plimora
