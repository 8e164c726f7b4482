// DialogNPCTalkInteraction: an NPC with a "Talk" button while the player stands at it (on the
// town row's main button, else on the overlay's action strip); pressing it plays the NPC's dialog.
// Subclasses pick the dialog and say what its confirm and cancel do. Owned by its GameObject; main
// thread only.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "plimora/ui/ActionUI.h"
#include "plimora/ui/UIAction.h"
#include "plimora/world/DialogNPCTalkContents.h"
#include "plimora/world/NPCTalkInteractionBase.h"

namespace Plimora {

class DialogNPCTalkInteraction : public NPCTalkInteractionBase {
 public:
  static constexpr const char* kTalkBlueprint = "Blueprints/UI/NPCTalkWithDialogInteraction";
  static constexpr const char* kTalkButtonName = "Talk";

  // Set on the NPC.
  std::shared_ptr<DialogNPCTalkContents> _talkContent;

  DialogNPCTalkInteraction() = default;
  // A copy finds its own button and strip when it wakes.
  DialogNPCTalkInteraction(const DialogNPCTalkInteraction& other)
      : NPCTalkInteractionBase(other), _talkContent(other._talkContent) {}

  std::string NPCName() const { return _talkContent ? _talkContent->npcName : std::string(); }
  // The overlay's action strip, looked up when first needed: an NPC may wake before the scene's
  // overlay exists.
  UI::ActionUI* actionUI();
  Engine::Button* TalkButton() const { return _npcTalkBtn.get(); }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Interaction(bool value) override;

  virtual std::shared_ptr<const DialogNPCTalkContents> GetTalkContent() { return _talkContent; }
  virtual void OnTalkStart();
  virtual void OnTalkEnd();
  virtual void ConfirmAction() {}
  virtual void CancelAction() {}
  virtual void OnInteractionButtonClicked();

 private:
  const UI::UIAction& ClickAction();

  Engine::Ref<Engine::Button> _npcTalkBtn;
  Engine::Ref<UI::ActionUI> _actionUI;
  Engine::EventHandle _talkBtnHandle = 0;
  UI::UIAction _clickAction;
};

}  // namespace Plimora
