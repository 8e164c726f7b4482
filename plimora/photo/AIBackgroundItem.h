// AIBackgroundItem: one mood or theme of the AI background page: a toggle in its list's group that
// shows its check mark while on and, switched on, hands over its seq no and name. Owned by its
// GameObject; main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Plimora {

class AIBackgroundItem : public Engine::Behaviour {
 public:
  using OnSelected = std::function<void(std::int32_t, std::string)>;

  Engine::Ref<Engine::GameObject> checkMark;
  std::vector<Engine::Ref<Engine::Text>> titleText;
  Engine::Ref<Engine::Toggle> toggle;
  std::int32_t seqNo = -1;
  std::string itemNameEnglish;

  // group: the list's toggle group; switching on at once calls onSelected.
  void Add(Engine::ToggleGroup* group, std::int32_t idx, std::string itemname, std::string itemnameEnglish, bool isOn,
           OnSelected onSelected);
};

}  // namespace Plimora
