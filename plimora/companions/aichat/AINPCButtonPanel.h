// AINPCButtonPanel: the entry of the pet chat: a talk button beside a live preview of the user's pet,
// shown only while the backend reports the AI NPC talk in normal operation (and removed for the scene
// otherwise). Its button opens the chat in the category step, after the pet registration for a user
// without a pet. Owned by its GameObject; main thread only.
//
//   panel->Show().Forget();    // the scene's start
#pragma once

#include <cstdint>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "plimora/companions/Pet.h"
#include "plimora/companions/aichat/AIChatBlueprints.h"
#include "plimora/companions/aichat/AINPCCanvas.h"

namespace Plimora {

class AINPCButtonPanel : public Engine::Behaviour {
 public:
  static constexpr const char* kBlueprint = AIChatBlueprints::kPetTalkButtonPath;
  static constexpr std::int32_t UILayerIndex = 14;
  static constexpr float HideY = -300.0f;

  Engine::Ref<Engine::Transform> previewSpawnTrans;
  Engine::Ref<Engine::GameObject> aINPCCanvas;  // the canvas template
  Engine::Ref<Engine::Button> talkStartButton;
  // The scene's start shows the panel (its status check) once the panel has hidden itself.
  bool showOnStart = false;
  Engine::Event<bool> OnClickStartButtonEvent;

  AINPCButtonPanel() = default;
  AINPCButtonPanel(const AINPCButtonPanel& other) = default;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

  Engine::Task<> Show();
  void Hide(bool immediate);
  Engine::Task<> RefreashPreveiwPet();
  void CheckInitTalk();
  AINPCCanvas* CreateAINPCCanvas(AINPCPetPanelState state);
  Engine::Task<Pet*> CreateChatPreviewPet();

 private:
  Engine::Task<> RegisterThenTalk();
  // The preview pet standing on this panel's spawn point, if any.
  Pet* OwnPreviewPet() const;
  Engine::EventHandle talkListener_ = 0;
  Engine::Ref<Engine::GameObject> previewStage_;
};

}  // namespace Plimora
