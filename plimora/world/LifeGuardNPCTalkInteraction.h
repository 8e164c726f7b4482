// LifeGuardNPCTalkInteraction: the life guard of the town's water: while the player stands at it a
// help button shows, and a press has the guard talk in a speech bubble (a line every 3 s) and reports
// the place's achievement mission. A newer press starts a new talk; leaving ends it. Visitors of
// another user's town get nothing of it. Owned by its GameObject; main thread only.
#pragma once

#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "plimora/games/MissionInteraction.h"
#include "plimora/world/DialogNPCTalkInteraction.h"
#include "plimora/world/NPCTalkContents.h"
#include "plimora/world/NPCTalkSimpleUI.h"

namespace Plimora {

class LifeGuardNPCTalkInteraction : public DialogNPCTalkInteraction {
 public:
  static constexpr const char* kTalkBlueprint = "Blueprints/UI/NPCTalkSimple";
  static constexpr double kLineSeconds = 3.0;

  // Set on the NPC.
  Engine::Ref<Engine::Button> helpButton;
  Engine::Ref<Engine::GameObject> targetNPCObject;
  std::vector<NPCTalkContents> _talks;

  LifeGuardNPCTalkInteraction() = default;
  LifeGuardNPCTalkInteraction(const LifeGuardNPCTalkInteraction& other)
      : DialogNPCTalkInteraction(other),
        helpButton(other.helpButton),
        targetNPCObject(other.targetNPCObject),
        _talks(other._talks) {}

  NPCTalkSimpleUI* TalkUI() const { return talkUI.get(); }

  void Awake() override;
  void OnEnable() override {}
  void OnDisable() override {}
  void OnStartInteraction() override;
  void OnFinshInteraction() override;
  void Talk();

 private:
  static bool MayAccessData();
  void EndTalk();
  Engine::Task<> Speak(NPCTalkContents talk);

  std::optional<Engine::TaskCompletionSource<>> tcs;
  Engine::Ref<NPCTalkSimpleUI> talkUI;
  Engine::Ref<MissionInteraction> missionInteraction;
};

}  // namespace Plimora
