// InterestViewUI: the owner's view of the town's likes: the kind's pictures, the total, the first
// five likers with their taps and "외 {0}명의 친구가 누르고 갔어요!" for the rest, and the change
// button that opens the picker (only outside a shared session). A child panel of the town's like
// controller, only shown and hidden; main thread only.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "plimora/social/InterestCellUI.h"
#include "plimora/social/InterestType.h"

namespace Plimora {

class InterestViewUI : public Engine::Behaviour {
 public:
  static constexpr int kShownLikers = 5;

  // Set on the template; the sprites are indexed by code - 6501.
  std::vector<std::shared_ptr<Engine::Sprite>> smallImage, largeImage;
  Engine::Ref<Engine::Button> closeButton, changeButton;
  Engine::Ref<Engine::Image> largeImageTarget, SmallImageTarget;
  Engine::Ref<Engine::Text> countText, memberCountText;
  Engine::Ref<Engine::GameObject> zeroUserText, cellArea;

  std::function<void()> OnClickChange;

  InterestViewUI() = default;
  InterestViewUI(const InterestViewUI& other);

  const std::vector<Engine::Ref<InterestCellUI>>& Cells() const { return cells; }

  void Start() override;
  Engine::Task<> Show(InterestType type);

 private:
  void FindCells();
  void ShowNoLikes();

  std::vector<Engine::Ref<InterestCellUI>> cells;
};

}  // namespace Plimora
