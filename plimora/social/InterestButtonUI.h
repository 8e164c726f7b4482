// InterestButtonUI: a visitor's like counter at the town's like object: it starts at the town's total
// when the town loads and adds each tap on screen at once; the taps since then are what the visit
// sends when it ends. Owned by its GameObject; main thread only.
#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "plimora/backend/InterestValue.h"

namespace Plimora {

class InterestButtonUI : public Engine::Behaviour {
 public:
  // Set on the template.
  Engine::Ref<Engine::Button> button;
  Engine::Ref<Engine::Text> countText;

  InterestButtonUI() = default;
  InterestButtonUI(const InterestButtonUI& other) = default;

  void Start() override;
  void Initialize(const Network::InterestValue& value);
  void Add();
  std::int64_t GetResult() const { return currentValue - initValue; }
  // The taps so far are sent: later ones count from here.
  void MarkSent() { initValue = currentValue; }

 private:
  void ShowCount();

  std::int64_t initValue = 0;
  std::int64_t currentValue = 0;
};

}  // namespace Plimora
