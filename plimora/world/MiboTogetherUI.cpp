/*
 * Shows the meetings page by page and offers either the announce or the end button, depending on
 * whether the user has a meeting. Opening the panel and turning a page both go through
 * OnPageChanged, which cancels the load under way and starts another. A finished load rebuilds the
 * cells and updates the page controller, unless it was cancelled or the panel is gone. Ending a
 * meeting asks first and closes the list on success.
 */
#include "plimora/world/MiboTogetherUI.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"

namespace Plimora {

void MiboTogetherUI::OnEnable() {
  ItemPanelUIBase::OnEnable();
  // Each opening loads the first page afresh, which also decides which of the two buttons shows.
  OnPageChanged(0);
}

void MiboTogetherUI::OnDisable() {
  ItemPanelUIBase::OnDisable();
  // Otherwise the naming page would still be open when the list is next shown.
  if (_registerRoomPanel) _registerRoomPanel->gameObject()->SetActive(false);
}

void MiboTogetherUI::BindEvent() {
  ItemPanelUIBase::BindEvent();
  Engine::Ref<MiboTogetherUI> self(this);
  if (UI::PageController* pages = _pageControllerData.Controller())
    pageListener_ = pages->OnPageChanged().Add([self](int page) {
      // The controller echoes the page a load has just shown; that is no new page.
      if (self && !self->applyingPage_) self->OnPageChanged(page);
    });
  if (_newRoomButton) newRoomListener_ = _newRoomButton->onClick.AddListener([self] {
      if (self) self->OnNewRoomButtonClicked();
    });
  if (_quitRoomButton) quitRoomListener_ = _quitRoomButton->onClick.AddListener([self] {
      if (self) self->OnQuitRoomButtonClicked();
    });
}

void MiboTogetherUI::UnbindEvent() {
  ItemPanelUIBase::UnbindEvent();
  if (UI::PageController* pages = _pageControllerData.Controller(); pages && pageListener_)
    pages->OnPageChanged().Remove(pageListener_);
  if (_newRoomButton && newRoomListener_) _newRoomButton->onClick.RemoveListener(newRoomListener_);
  if (_quitRoomButton && quitRoomListener_) _quitRoomButton->onClick.RemoveListener(quitRoomListener_);
  // Zero means not bound, so a second call removes nothing.
  pageListener_ = newRoomListener_ = quitRoomListener_ = 0;
}

// Turning quickly from page 1 to 2 to 3 cancels the first two loads, so a late answer cannot
// replace the page asked for last.
void MiboTogetherUI::OnPageChanged(int pageIndex) {
  Engine::CancellationToken token =
      UI::MiboCancellationTokenSourceExtensions::CancelAndGetNewCancellationToken(_pageLoad);
  LoadPage(Engine::Ref<MiboTogetherUI>(this), pageIndex, std::move(token)).Forget();
}

Engine::Task<> MiboTogetherUI::LoadPage(Engine::Ref<MiboTogetherUI> self, int pageIndex,
                                        Engine::CancellationToken token) {
  const int perPage = self->_pageControllerData.ItemCountPerPage();
  // The panel counts pages from 0 and the request from 1: index 2 asks for page 3.
  std::optional<Network::ResGetGroupRoomListByPage> page =
      co_await Network::MiboNetworkManager::Instance().GetGroupRoomListByPage(pageIndex + 1, perPage);
  // Cancelling does not stop the request itself; its answer is dropped here.
  if (!page || token.IsCancellationRequested() || !self) co_return;
  self->ApplyPage(pageIndex, *page);
}

void MiboTogetherUI::ApplyPage(int pageIndex, const Network::ResGetGroupRoomListByPage& page) {
  // The own meeting is looked for only in the first entry of the first page, so this relies on the
  // backend listing it there. Later pages leave the flag and buttons alone.
  if (pageIndex == 0) {
    hasMyRoom = !page.groupRoomList.empty() && page.groupRoomList.front().myDataYn == 'Y';
    if (_newRoomButton) _newRoomButton->gameObject()->SetActive(!hasMyRoom);
    if (_quitRoomButton) _quitRoomButton->gameObject()->SetActive(hasMyRoom);
  }
  std::vector<ModelPtr> models;
  models.reserve(page.groupRoomList.size());
  for (const auto& room : page.groupRoomList) models.push_back(MiboTogetherRoomCellData::From(room));
  RefreshItems(models);
  // Setting the controller's page can raise its change event. Without the flag, that event would
  // start another load, whose result would set the page again.
  applyingPage_ = true;
  _pageControllerData.SetMaxPageCount(page.totalPageCount);
  _pageControllerData.SetCurrentPage(pageIndex);
  applyingPage_ = false;
}

void MiboTogetherUI::OnNewRoomButtonClicked() {
  if (_registerRoomPanel) _registerRoomPanel->gameObject()->SetActive(true);
}

void MiboTogetherUI::OnQuitRoomButtonClicked() {
  using namespace UI;
  UIAction quit = [self = Engine::Ref<MiboTogetherUI>(this)] {
    if (self) QuitRoom(self).Forget();
  };
  PlimoraUICommonPopup* popup = PlimoraUIManager::Instance().RequestGetCommonPopup() | setContent(kQuitQuestion) |
                                addConfirmButtonClicked(quit) | showCancelButton();
  if (popup) popup->Show();
}

// A meeting that did not end must not read as ended: the list stays open to show it still.
Engine::Task<> MiboTogetherUI::QuitRoom(Engine::Ref<MiboTogetherUI> self) {
  const bool ended = co_await Network::MiboNetworkManager::Instance().DeleteGroupRoom();
  using namespace UI;
  if (PlimoraUICommonPopup* popup =
          PlimoraUIManager::Instance().RequestGetCommonPopup() | setContent(ended ? kQuitDone : kQuitFailed))
    popup->Show();
  // Closing is enough to refresh the list, since the next opening loads it again.
  if (ended && self) self->CloseUI();
}

}  // namespace Plimora
