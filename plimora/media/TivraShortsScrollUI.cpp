/*
 * Fills a scroll list by copying one model object per record of a data asset and keeps references
 * to the copies' components. Create shows the list and builds it on its first call only;
 * EmotionItems later flattens the kept groups for callers.
 */
#include "plimora/media/TivraShortsScrollUI.h"

#include "engine/core/Objects.h"
#include "engine/ui/ScrollRect.h"
#include "plimora/media/TivraShortsEmotion.h"
#include "plimora/media/TivraShortsFrame.h"

namespace Plimora {

void TivraShortsScrollUI::Create(bool isEmotion) {
  gameObject()->SetActive(true);
  // The first call settles which kind of list this is; later calls just show it again.
  if (!initialize) {
    initialize = true;
    CreateItems(isEmotion);
  }
  // 1 on the vertical axis is the top.
  if (auto* scroll = GetComponent<Engine::ScrollRect>()) scroll->SetNormalizedPosition({0, 1});
}

void TivraShortsScrollUI::CreateItems(bool isEmotion) {
  if (!contentArea) return;
  const Engine::Ref<Engine::GameObject>& model = isEmotion ? emotionItem : frameItem;
  if (!model) return;
  auto make = [&] {
    Engine::GameObject* made = Engine::Instantiate(model.get(), contentArea.get());
    made->SetActive(true);
    return made;
  };
  if (isEmotion) {
    for (const TivraShortEmotionType& type : TivraShortsEmotion::Load()->emotionList)
      if (auto* group = make()->GetComponent<TivraShortsEmotionUI>()) {
        group->Set(type);
        emotionGroups.emplace_back(group);
      }
    return;
  }
  const Engine::Transform* holder = contentArea->parent();
  for (const TivraShortFrameInfo& frame : TivraShortsFrame::Load()->Frames)
    if (auto* entry = make()->GetComponent<TivraShortsFrameItem>()) {
      entry->Set(frame, holder ? holder->gameObject() : nullptr);
      frameItems.emplace_back(entry);
    }
}

// Destroyed groups and entries are skipped, and a frame list gives an empty vector because only
// the emotion branch fills emotionGroups.
std::vector<TivraShortsEmotionItem*> TivraShortsScrollUI::EmotionItems() const {
  std::vector<TivraShortsEmotionItem*> all;
  for (const Engine::Ref<TivraShortsEmotionUI>& group : emotionGroups)
    if (group)
      for (const Engine::Ref<TivraShortsEmotionItem>& entry : group->items)
        if (entry) all.push_back(entry.get());
  return all;
}

}  // namespace Plimora
