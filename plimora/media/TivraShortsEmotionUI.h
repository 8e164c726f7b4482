// TivraShortsEmotionUI: one named group of the shorts emotion list: its title and one item per
// emotion, all joining the toggle group of the list's content area. Owned by its GameObject; main
// thread only.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "plimora/media/TivraShortsEmotion.h"
#include "plimora/media/TivraShortsEmotionItem.h"

namespace Plimora {

class TivraShortsEmotionUI : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Text> titleText;
  Engine::Ref<Engine::Transform> itemParents;
  Engine::Ref<Engine::GameObject> item;  // the emotion item template
  std::vector<Engine::Ref<TivraShortsEmotionItem>> items;

  TivraShortsEmotionUI() = default;
  TivraShortsEmotionUI(const TivraShortsEmotionUI&) = default;

  void Set(const TivraShortEmotionType& type);
};

}  // namespace Plimora
