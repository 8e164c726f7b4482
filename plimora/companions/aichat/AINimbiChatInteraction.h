// AINimbiChatInteraction: the summoned guide mascot's interaction: while it is the player's current
// one the mascot turns to the avatar and shows a talk button over its head and the "AINpcTalk" action
// button; either opens a thread on the AI chat server and the road-education chat on it. Owned by the
// mascot's GameObject; main thread only.
#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "plimora/world/TownActionUICanvasButtonInteraction.h"

namespace Plimora {

class AINimbiChatInteraction : public TownActionUICanvasButtonInteraction {
 public:
  static constexpr const char* TOPIC_ID_ROADNAMEADDRESS = "TOPIC_ROADNAMEADDRESS";
  static constexpr const char* kTalkBlueprint = "Blueprints/UI/NPCTalkWithDialogInteraction";
  static constexpr const char* kServerFailure = "서버 문제로 인해 실패하였습니다. \n 다시 시도해 주세요";

  Engine::Ref<Engine::GameObject> _npcTalkSceneObject;

  AINimbiChatInteraction() = default;
  AINimbiChatInteraction(const AINimbiChatInteraction& other)
      : TownActionUICanvasButtonInteraction(other), _npcTalkSceneObject(other._npcTalkSceneObject),
        topicId(other.topicId) {}

  std::string actionButtonName() const override { return "AINpcTalk"; }
  void Init() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStartInteraction() override;
  void OnFinshInteraction() override;
  void OnButtonClicked() override;
  void Update() override { LookAtPlayerDuringInteracting(); }
  void LookAtPlayerDuringInteracting();
  void SetTopicID(std::string id) { topicId = std::move(id); }

  bool IsInteracting() const { return isInteracting; }
  Engine::Button* TalkButton() const { return _npcTalkBtn.get(); }

 private:
  Engine::Task<> OpenChat();

  std::string topicId = TOPIC_ID_ROADNAMEADDRESS;
  Engine::Ref<Engine::Button> _npcTalkBtn;
  Engine::EventHandle _talkHandle = 0;
  bool isInteracting = false;
};

}  // namespace Plimora
