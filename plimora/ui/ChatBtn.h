// ChatBtn: the HUD chat button of the client root: a highlight button with the unread mark of the
// session chat. It takes clicks only while a session runs (the chat overlay says so). Its highlighted
// look also hides the main menu's buttons and closes an open class-mission panel. Owned by its
// GameObject; main thread only.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "plimora/ui/HighlightButton.h"

namespace Plimora::UI {

class ChatBtn : public HighlightButton {
 public:
  // Set on the template.
  Engine::Ref<Engine::GameObject> _readAlert;

  ChatBtn() = default;
  ChatBtn(const ChatBtn& other) = default;

  void SetActiveBtn(bool interactable);
  void SetAlert(bool shown);
  bool IsAlertShown() const { return _readAlert && _readAlert->activeSelf(); }
  void ChangeToHighlight() override;

  void Awake() override;
};

}  // namespace Plimora::UI
