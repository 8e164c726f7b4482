// TivraSceneSelectUI: the shorts panel's scene list in view mode: one toggle per template thumbnail,
// kept while the number of thumbnails stays the same; switching one on selects its template and hands
// it on. Owned by its GameObject; main thread only.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "plimora/backend/GlimmetRecords.h"
#include "plimora/media/TivraShortsSceneToggleItem.h"

namespace Plimora {

class TivraSceneSelectUI : public Engine::Behaviour {
 public:
  std::function<void(const Network::GlimmetTemplate&)> OnClickScrollItem;
  Engine::Ref<Engine::GameObject> item;     // the toggle template
  Engine::Ref<Engine::Transform> content;   // parent of the toggles, with their toggle group
  std::vector<Engine::Ref<TivraShortsSceneToggleItem>> itemList;

  TivraSceneSelectUI() = default;
  TivraSceneSelectUI(const TivraSceneSelectUI&) = default;

  // Shows the list, built anew only when the number of thumbnails changed.
  void Create();
  void Clear();
  void Interactable(bool state);
  // Every toggle off, and switching all off allowed again.
  void Refresh();
  void Close();

 private:
  void OnSelect(int position);
  void SetAllowSwitchOff(bool allow);
};

}  // namespace Plimora
