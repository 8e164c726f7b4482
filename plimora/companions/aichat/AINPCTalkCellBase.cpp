/*
 * Fills a chat bubble from one AIChatData entry. NPCTalkCell's SetData runs the base one first,
 * whose virtual Clear call empties the pet's own parts too, then sets the loading mark, the name
 * and the second bubble. References that are not assigned are skipped, and names and messages are
 * escaped before a label gets them.
 */
#include "plimora/companions/aichat/AINPCTalkCellBase.h"

#include <cstdio>

#include "engine/core/Objects.h"
#include "engine/core/WallClock.h"
#include "engine/ui/RichTextMarkup.h"
#include "plimora/companions/PetManager.h"

namespace Plimora {

namespace {

// Without a pet record the name is empty, so a "{0}" in the text simply vanishes.
std::string HeldPetName() {
  const std::optional<PetData>& pet = PetManager::Instance()->PetRecord();
  return pet ? pet->petName : std::string();
}

}  // namespace

std::string AINPCTalkCellBase::DisplayText(const std::string& text, const std::string& petName) {
  static constexpr std::string_view kNameMark = "{0}";
  std::string out;
  std::size_t from = 0;
  // Searches the source, not the result, so a "{0}" inside the pet's name is left alone. For
  // "{0}!" it finds 0, appends the name and goes on from 3; the "!" is added after the loop.
  for (std::size_t at; (at = text.find(kNameMark, from)) != std::string::npos; from = at + kNameMark.size())
    out.append(text, from, at - from).append(petName);
  out.append(text, from, std::string::npos);
  return Engine::RichTextMarkup::Escape(out);
}

std::string AINPCTalkCellBase::TimeLabel(std::chrono::system_clock::time_point time) {
  const Engine::LocalDateTime local = Engine::WallClock::ToLocal(time);
  // Modulo 100 keeps each number to three characters at most, sign included, so two of them, the
  // colon and the terminator fit in 8.
  char label[8];
  std::snprintf(label, sizeof label, "%02d:%02d", local.hour % 100, local.minute % 100);
  return label;
}

void AINPCTalkCellBase::SetData(const Network::AIChatData& data) {
  // A spacer returns before Clear, so the base labels stay as they were.
  if (data.cellType == Network::NPCTalkCellType::Spacer) return;
  Clear();
  if (talkData) talkData->SetText(DisplayText(data.Message().value_or(""), HeldPetName()));
  if (timeText) timeText->SetText(TimeLabel(data.time));
}

void AINPCTalkCellBase::Clear() {
  keywordClickEvent.Clear();
  if (talkData) talkData->SetText("");
  if (timeText) timeText->SetText("");
}

void NPCTalkCell::Awake() {
  if (!secText && secMessageCell && secMessageCell->transform()->childCount() > 0)
    secText = secMessageCell->transform()->GetChild(0)->gameObject()->GetComponent<Engine::Text>();
}

void NPCTalkCell::SetData(const Network::AIChatData& data) {
  AINPCTalkCellBase::SetData(data);
  if (LoadingImage) LoadingImage->SetActive(data.cellType == Network::NPCTalkCellType::NPCChat_Loading);
  if (nPCName) nPCName->SetText(Engine::RichTextMarkup::Escape(HeldPetName()));
  SetSecondMessage(data.secMessage.value_or(""));
}

void NPCTalkCell::Clear() {
  AINPCTalkCellBase::Clear();
  DestroyKeywords(nullptr);
  if (nPCName) nPCName->SetText("");
}

Network::AIChatData& NPCTalkCell::InitData(Network::AIChatData& data) {
  // Stamped in the caller's record before SetData, which shows data.time.
  if (data.cellType == Network::NPCTalkCellType::NPCChat_Loading) data.time = Engine::WallClock::Now();
  SetData(data);
  return data;
}

// Unlike in the main text, a "{0}" in here is shown as written.
void NPCTalkCell::SetSecondMessage(const std::string& secMessage) {
  if (!secMessageCell) return;
  if (secMessage.empty()) {
    secMessageCell->SetActive(false);
    return;
  }
  if (secText) secText->SetText(Engine::RichTextMarkup::Escape(secMessage));
  secMessageCell->SetActive(true);
}

void NPCTalkCell::OnClickKeyword(KeywordCell* keywordCell) { keywordClickEvent.Invoke(keywordCell); }

// Clear passes null, which removes the chips without reporting a click; a cell with empty text is
// not reported either.
void NPCTalkCell::DestroyKeywords(KeywordCell* keywordCell) {
  if (keywordTrans)
    for (KeywordCell* chip : keywordTrans->gameObject()->GetComponentsInChildren<KeywordCell>(true))
      Engine::Destroy(chip->gameObject());
  keywordItems.clear();
  if (keywordCell && !keywordCell->Text().empty()) keywordClickEvent.Invoke(keywordCell);
}

}  // namespace Plimora
