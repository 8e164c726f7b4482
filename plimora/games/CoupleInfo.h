// CoupleInfo: one couple's cell of the best-couple vote popup: background, name tag and heart (the
// leaders' own), the votes, and the vote toggle, which reports the couple's option once it is turned
// on and locks until the popup unlocks it. Owned by its GameObject in the popup; main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "plimora/games/CoupleData.h"

namespace Plimora {

class CoupleInfo : public Engine::Behaviour {
 public:
  // Name tag sprites: the leader's tag, the others' tag, the leader's heart, the others' heart.
  enum NameTagSprite : std::size_t { kLeaderTag = 0, kOtherTag = 1, kLeaderHeart = 2, kOtherHeart = 3 };

  CoupleData coupleData;
  // Entry 0 is the leaders' background; the others cycle through the rest.
  std::vector<std::shared_ptr<Engine::Sprite>> backGroundSprites;
  std::vector<std::shared_ptr<Engine::Sprite>> nameTagSprite;
  Engine::Ref<Engine::Image> backGroundImage, nameTagImage, heartImage, image;
  std::vector<Engine::Ref<Engine::Text>> nameText;
  Engine::Ref<Engine::Text> votingresultText;
  Engine::Ref<Engine::Toggle> voteToggle;
  Engine::Ref<Engine::Text> voteButtonText;
  // The couple's option number, when the user turns its toggle on.
  Engine::Event<std::int32_t> VoteButtonClick;

  CoupleInfo() = default;
  CoupleInfo(const CoupleInfo& other) = default;

  void Init();
  void UpdateUI(std::size_t backgroundIndex);
  void UpdateBestCoupleBackGroundImage(std::size_t backgroundIndex);
  void UpdateText();
  // Sets the toggle without reporting it and locks it; the caption shows only while it is off.
  void SetToggle(bool on);
  void VoteBtnClick(bool on);
  // Joins the toggle group of the cell's parent, so that at most one couple is chosen.
  void SetToggleGroup();
  // Unlocks a toggle that is off.
  void VoteBtnInteractable();

 private:
  void ShowCaption(bool show);
};

}  // namespace Plimora
