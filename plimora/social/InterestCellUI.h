// InterestCellUI: one liker's row in the owner's view of the town's likes: the nickname and the taps
// with thousands separators. Owned by its GameObject; main thread only.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Plimora {

class InterestCellUI : public Engine::Behaviour {
 public:
  // Set on the template.
  Engine::Ref<Engine::Text> nameText, countText;

  InterestCellUI() = default;
  InterestCellUI(const InterestCellUI& other) = default;

  void Set(const std::string& name, std::int32_t count);
};

}  // namespace Plimora
