// RecommendMenuUI: the recommender row of the account page: the registered recommender's nickname,
// and a register button that is disabled once a recommender is set. Owned by its GameObject; main
// thread only.
#pragma once

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Plimora {

class RecommendMenuUI : public Engine::Behaviour {
 public:
  // Set on the template.
  Engine::Ref<Engine::Text> descText;
  Engine::Ref<Engine::Button> registButton;
  Engine::Ref<Engine::Image> registButtonImage;

  RecommendMenuUI() = default;
  RecommendMenuUI(const RecommendMenuUI& other) = default;

  void Start() override { UpdateUI().Forget(); }
  // With no recommender nothing changes.
  Engine::Task<> UpdateUI();
};

}  // namespace Plimora
