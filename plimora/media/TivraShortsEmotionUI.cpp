#include "plimora/media/TivraShortsEmotionUI.h"

#include "engine/core/Objects.h"

namespace Plimora {

void TivraShortsEmotionUI::Set(const TivraShortEmotionType& type) {
  if (titleText) titleText->SetText(type.name);
  if (!item || !itemParents) return;
  // Every group's emotions form one choice: the group that holds them all is the list's.
  const Engine::Transform* list = transform()->parent();
  for (const TivraShortEmotionInfo& emotion : type.emotions) {
    Engine::GameObject* made = Engine::Instantiate(item.get(), itemParents.get());
    made->SetActive(true);
    auto* entry = made->GetComponent<TivraShortsEmotionItem>();
    if (!entry) continue;
    entry->Set(emotion, list ? list->gameObject() : nullptr);
    items.emplace_back(entry);
  }
}

}  // namespace Plimora
