// TivraShortsScrollUI: one tab's list of the shorts edit lists, the emotions by group or the frames,
// built once from the shipped data assets and scrolled to the top at each showing. Owned by its
// GameObject; main thread only.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "plimora/media/TivraShortsEmotionItem.h"
#include "plimora/media/TivraShortsEmotionUI.h"
#include "plimora/media/TivraShortsFrameItem.h"

namespace Plimora {

class TivraShortsScrollUI : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::RectTransform> contentArea;
  Engine::Ref<Engine::GameObject> emotionItem;  // the group template
  Engine::Ref<Engine::GameObject> frameItem;    // the frame template
  bool initialize = false;
  std::vector<Engine::Ref<TivraShortsEmotionUI>> emotionGroups;
  std::vector<Engine::Ref<TivraShortsFrameItem>> frameItems;

  TivraShortsScrollUI() = default;
  TivraShortsScrollUI(const TivraShortsScrollUI&) = default;

  void Create(bool isEmotion);
  void CreateItems(bool isEmotion);
  void Close() { gameObject()->SetActive(false); }
  // Every group's emotions, in list order.
  std::vector<TivraShortsEmotionItem*> EmotionItems() const;
};

}  // namespace Plimora
