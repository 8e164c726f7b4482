/*
 * Fills the bubble in one pass: Start runs LoadFaq, which waits for the backend's list and then
 * clones the template button once per entry. Each clone's click writes into the chat panel that
 * Awake looked up.
 */
#include "plimora/companions/aichat/NPCFaqTalkCellUI.h"

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/ui/RichTextMarkup.h"
#include "engine/ui/Text.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/companions/aichat/AINimbiChatUI.h"
#include "plimora/education/RoadEducationTown.h"

namespace Plimora {

void NPCFaqTalkCellUI::Awake() { parentUI = GetComponentInParent<AINimbiChatUI>(true); }

Engine::Task<> NPCFaqTalkCellUI::LoadFaq() {
  const Engine::Ref<NPCFaqTalkCellUI> self(this);
  // Outside an education town the request carries town number 0.
  const std::int32_t townSeqNo = RoadEducationTown::IsNull() ? 0 : RoadEducationTown::TownSeqNo();
  std::optional<Network::ResGetAiNpcFaq> reply = co_await Network::MiboNetworkManager::Instance().GetAiNpcFaq(townSeqNo);
  // The bubble may be destroyed during the wait, so self is tested before any member is read.
  if (!self || !reply || !faqButtonTemplete) co_return;
  Engine::Transform* parent = faqButtonTemplete->transform()->parent();
  for (const Network::ResGetAiNpcFaq::AiNpcFaq& faq : reply->aiNpcFaqList) {
    Engine::Button* button = Engine::Instantiate(faqButtonTemplete.get(), parent);
    const std::string question = faq.faqQuestionContent.value_or("");
    const std::string answer = faq.faqAnswerContent.value_or("");
    // Escaped so that markup characters in a teacher's question appear as typed.
    if (auto* label = button->GetComponentInChildren<Engine::Text>(true))
      label->SetText(Engine::RichTextMarkup::Escape(question));
    // The strings are captured by value because the reply ends with this coroutine, long before a
    // click.
    button->onClick.AddListener([owner = parentUI, question, answer] {
      if (!owner) return;
      owner->CreatePlayerChat(question);
      owner->CreateNPCChat(answer);
    });
    button->gameObject()->SetActive(true);
    ++questions_;
  }
}

}  // namespace Plimora
