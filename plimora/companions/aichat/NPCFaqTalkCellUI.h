// NPCFaqTalkCellUI: the mascot's bubble listing the questions the education town's teacher set on
// the backend: one copy of the question button per entry, whose click adds the question and its
// answer to the chat. It fetches the list once, when it starts. Owned by its GameObject; main thread.
#pragma once

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "plimora/companions/aichat/AIChatTalkCellUIBase.h"

namespace Plimora {

class AINimbiChatUI;

class NPCFaqTalkCellUI : public NPCChatTalkCellUI {
 public:
  Engine::Ref<Engine::Button> faqButtonTemplete;

  NPCFaqTalkCellUI() = default;
  NPCFaqTalkCellUI(const NPCFaqTalkCellUI& other) : NPCChatTalkCellUI(other), faqButtonTemplete(other.faqButtonTemplete) {}

  void Awake() override;
  void Start() override { LoadFaq().Forget(); }
  Engine::Task<> LoadFaq();
  // The question buttons made from the list, in its order.
  int QuestionCount() const { return questions_; }

 private:
  Engine::Ref<AINimbiChatUI> parentUI;
  int questions_ = 0;
};

}  // namespace Plimora
