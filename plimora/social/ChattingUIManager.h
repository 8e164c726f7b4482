// ChattingUIManager: the session chat overlay. So far only its presence and the close of its chat
// log, which the client root uses when it closes the main screens; the chat comes with the social
// features' own work. Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"

namespace Plimora {

class ChattingUIManager : public Engine::Behaviour {
 public:
  // Set on the template.
  Engine::Ref<Engine::GameObject> _chatLog;

  ChattingUIManager() = default;
  ChattingUIManager(const ChattingUIManager& other) : Engine::Behaviour(other), _chatLog(other._chatLog) {}

  static bool IsNull() { return !instance_; }
  static ChattingUIManager* GetInstance() { return instance_.get(); }
  // Hides the chat log.
  void OnClickCloseBtn() {
    if (_chatLog) _chatLog->SetActive(false);
  }

  // Closes and destroys the overlay; nothing when there is none.
  static void DestroyChattingUI() {
    if (ChattingUIManager* live = instance_.get()) Engine::Destroy(live->gameObject());
    instance_ = nullptr;
  }

  void Awake() override { instance_ = this; }

 private:
  static inline Engine::Ref<ChattingUIManager> instance_;
};

}  // namespace Plimora
