/*
 * Fills and wires the panel that shows who tapped the like button. Show opens it at once with the
 * pictures of the type, then waits for the count and fills in texts and cells when it arrives. The
 * cells are looked up once, kept hidden and reused, and both Start and Show see to that, so either
 * may run first.
 */
#include "plimora/social/InterestViewUI.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/session/SessionManager.h"

namespace Plimora {

// OnClickChange and the found cells are left out: a copy looks for its cells itself and needs its
// own callback.
InterestViewUI::InterestViewUI(const InterestViewUI& other)
    : Engine::Behaviour(other),
      smallImage(other.smallImage),
      largeImage(other.largeImage),
      closeButton(other.closeButton),
      changeButton(other.changeButton),
      largeImageTarget(other.largeImageTarget),
      SmallImageTarget(other.SmallImageTarget),
      countText(other.countText),
      memberCountText(other.memberCountText),
      zeroUserText(other.zeroUserText),
      cellArea(other.cellArea) {}

// Does nothing once cells are held, so repeated calls cannot add a cell twice.
void InterestViewUI::FindCells() {
  if (!cells.empty() || !cellArea) return;
  for (InterestCellUI* cell : cellArea->GetComponentsInChildren<InterestCellUI>(true)) {
    cell->gameObject()->SetActive(false);
    cells.emplace_back(cell);
  }
}

void InterestViewUI::Start() {
  FindCells();
  Engine::Ref<InterestViewUI> self(this);
  if (closeButton)
    closeButton->onClick.AddListener([self] {
      if (self) self->gameObject()->SetActive(false);
    });
  if (changeButton)
    changeButton->onClick.AddListener([self] {
      if (!self) return;
      // Hidden before the callback, so a callback that shows this panel again is not undone.
      self->gameObject()->SetActive(false);
      if (self->OnClickChange) self->OnClickChange();
    });
}

void InterestViewUI::ShowNoLikes() {
  if (zeroUserText) zeroUserText->SetActive(true);
  if (countText) countText->SetText("0");
}

Engine::Task<> InterestViewUI::Show(InterestType type) {
  // The panel may be destroyed during the wait; this reference is tested before a member is
  // touched again.
  Engine::Ref<InterestViewUI> self(this);
  FindCells();
  const SessionManager* sessions = SessionManager::GetInstance();
  if (changeButton) changeButton->SetInteractable(!(sessions && sessions->IsNetworkRunning()));
  gameObject()->SetActive(true);
  // None gives index 0; a smaller value wraps to a huge index and fails the size checks, leaving
  // the picture as it was.
  const std::size_t index = static_cast<std::size_t>(static_cast<int>(type) - static_cast<int>(InterestType::None));
  if (largeImageTarget && index < largeImage.size()) largeImageTarget->SetSprite(largeImage[index]);
  if (SmallImageTarget && index < smallImage.size()) SmallImageTarget->SetSprite(smallImage[index]);
  // Stays empty when the request throws, which leads to ShowNoLikes below.
  std::optional<Network::InterestCount> count;
  try {
    count = co_await Network::MiboNetworkManager::Instance().GetInterestButtonCount();
  } catch (const std::exception& e) {
    Engine::Debug::LogError(std::string("InterestViewUI: the likes are unreadable: ") + e.what());
  }
  if (!self) co_return;
  if (!count) {
    self->ShowNoLikes();
    co_return;
  }
  const int likers = count->clickUserCount;
  if (self->zeroUserText) self->zeroUserText->SetActive(likers == 0);
  if (self->cellArea) self->cellArea->SetActive(likers > 0);
  if (self->memberCountText) {
    self->memberCountText->gameObject()->SetActive(likers > kShownLikers);
    // With 8 likers the text speaks of 8 - 5 = 3 others.
    if (likers > kShownLikers)
      self->memberCountText->SetText("외 " + std::to_string(likers - kShownLikers) + "명의 친구가 누르고 갔어요!");
  }
  // The list may be shorter than the count: 8 likers with 4 entries show 4 cells, and a negative
  // count shows none.
  const std::size_t shown = std::min<std::size_t>({static_cast<std::size_t>(std::max(likers, 0)),
                                                   static_cast<std::size_t>(kShownLikers), count->clickUserList.size()});
  for (std::size_t i = 0; i < self->cells.size(); ++i) {
    InterestCellUI* cell = self->cells[i].get();
    if (!cell) continue;
    cell->gameObject()->SetActive(i < shown);
    if (i < shown) {
      const Network::IntersetUserCount& liker = count->clickUserList[i];
      cell->Set(liker.clickUserNickname.value_or(""), liker.clickCountInt());
    }
  }
  const std::string total = count->interestButtonTotalClickCount.value_or("");
  if (self->countText) self->countText->SetText(total.empty() ? "0" : total);
}

}  // namespace Plimora
