// AINPCTalkCellBase: one bubble of the pet chat's list: the entry's text (markup shown as written,
// "{0}" as the pet's name) and its time as "HH:mm". NPCTalkCell is the pet's bubble with the pet's
// name, a loading mark while the answer is awaited and an optional second bubble. Owned by its
// GameObject under the list or the measuring holder; main thread only.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RecyclingListCell.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "plimora/backend/AiChatRecords.h"
#include "plimora/companions/aichat/KeywordCell.h"

namespace Plimora {

class AINPCTalkCellBase : public Engine::RecyclingListCell {
 public:
  Engine::Ref<Engine::Text> talkData;
  Engine::Ref<Engine::Text> timeText;
  Engine::Event<KeywordCell*> keywordClickEvent;

  AINPCTalkCellBase() = default;
  AINPCTalkCellBase(const AINPCTalkCellBase& other) = default;

  // The text as a label shows it: "{0}" becomes the pet's name, and nothing in it is markup.
  static std::string DisplayText(const std::string& text, const std::string& petName);
  static std::string TimeLabel(std::chrono::system_clock::time_point time);

  virtual void SetData(const Network::AIChatData& data);
  virtual void Clear();
};

class NPCTalkCell : public AINPCTalkCellBase {
 public:
  Engine::Ref<Engine::Text> nPCName;
  Engine::Ref<Engine::GameObject> LoadingImage;
  Engine::Ref<Engine::GameObject> secMessageCell;
  Engine::Ref<Engine::Text> secText;
  Engine::Ref<Engine::RectTransform> keywordTrans;
  std::vector<Engine::Ref<KeywordCell>> keywordItems;

  NPCTalkCell() = default;
  NPCTalkCell(const NPCTalkCell& other) = default;

  void Awake() override;
  void SetData(const Network::AIChatData& data) override;
  void Clear() override;
  // A loading entry is stamped now.
  Network::AIChatData& InitData(Network::AIChatData& data);
  void SetSecondMessage(const std::string& secMessage);
  void OnClickKeyword(KeywordCell* keywordCell);
  void DestroyKeywords(KeywordCell* keywordCell);
};

}  // namespace Plimora
