/*
 * Loads the coin history one page at a time and turns the backend's records into row models for
 * the item list. Binding the panel subscribes to the page controller and invokes its first page;
 * each page change then starts a numbered fetch. When an answer arrives, it is used only if the
 * panel still exists and no later fetch has begun, and it updates the controller and the rows
 * together.
 */
#include "plimora/games/MCoinHistoryUI.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/Blueprints.h"
#include "plimora/backend/CoinRecords.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/core/Utility.h"
#include "plimora/games/UserPoint.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

// Replaces every hyphen with a dot and leaves the rest of the text, including any time, as it
// came.
std::string HistoryDate(std::string text) {
  std::replace(text.begin(), text.end(), '-', '.');
  return text;
}

}  // namespace

// The value is kept even when the template has no label for it, so CurrentPoint stays correct.
void MCoinHistoryUI::SetCurrentPoint(std::int32_t point) {
  _currentPoint = point;
  if (textPoint) textPoint->SetText(UserPoint::FormatPoint(point));
}

// Returns null if the blueprint is missing or lacks the cell component.
MCoinHistoryCellUI* MCoinHistoryUI::UIItemBlueprintComponent() {
  Engine::GameObject* cell = Engine::Blueprints::Get(MCoinHistoryCellUI::kBlueprintPath);
  return cell ? cell->GetComponent<MCoinHistoryCellUI>() : nullptr;
}

void MCoinHistoryUI::Init() {
  // A list too short for one row still asks for one: the backend refuses a page of none.
  _itemCountPerPage =
      std::max(1, Utility::GetItemCountPerPage(kRowHeight, Engine::RectTransform::Of(_itemsRoot.get())));
}

void MCoinHistoryUI::BindEvent() {
  ItemPanelUIBase::BindEvent();
  if (!_pageController) return;
  // The listener captures the bare panel pointer, so it must be removed in UnbindEvent before the
  // panel goes away.
  _pageListener = _pageController->OnPageChanged().Add([this](int page) { UpdateHistory(page); });
  // Must follow the subscription, since this call is what leads to the first fetch.
  _pageController->InvokeFirstPage();
}

void MCoinHistoryUI::UnbindEvent() {
  ItemPanelUIBase::UnbindEvent();
  if (!_pageController) return;
  _pageController->OnPageChanged().Remove(_pageListener);
  _pageListener = 0;
  _pageController->Clean();
}

void MCoinHistoryUI::UpdateHistory(int pageIndex) {
  // The counter is raised before it is passed on, so the newest fetch is the one whose number
  // equals _latestRequest.
  FetchPage(Engine::Ref<MCoinHistoryUI>(this), pageIndex, ++_latestRequest).Forget();
}

// Static with a Ref, so that after the wait the coroutine can tell whether the panel still exists.
Engine::Task<> MCoinHistoryUI::FetchPage(Engine::Ref<MCoinHistoryUI> self, int pageIndex, std::uint64_t request) {
  // The controller counts pages from 0 and the backend from 1, so index 0 asks for page 1.
  auto fetch = Network::MiboNetworkManager::Instance().UseMCoinList(pageIndex + 1, self->_itemCountPerPage);
  std::optional<Network::ResUseMCoinList> page = co_await std::move(fetch);
  // The panel is tested first because the counter is read through it. If page 0 is request 1 and
  // page 1 becomes request 2, a late answer to request 1 is dropped. A failed fetch leaves the
  // rows and the page number as they were.
  if (!self || !page || request != self->_latestRequest) co_return;
  if (self->_pageController) {
    self->_pageController->SetTotalPageCount(page->totalPageCount);
    self->_pageController->SetCurrentPage(pageIndex);
  }
  std::vector<std::shared_ptr<MCoinHistoryCellData>> rows;
  rows.reserve(page->result.size());
  for (const Network::ResUseMCoinList::Item& item : page->result) {
    auto row = std::make_shared<MCoinHistoryCellData>();
    row->label = item.usageName.value_or("");
    row->useDateTime = HistoryDate(item.mcoinUseDatetime.value_or(""));
    row->useMCoin = item.useMCoin;
    rows.push_back(std::move(row));
  }
  self->RefreshItems(rows);
}

void MCoinHistoryUI::BuildTemplate(Engine::GameObject& root) {
  namespace UIBuild = UI::UIBuild;
  UIBuild::Stretch(root);
  UIBuild::Fill(root, Engine::Color::white());
  UIBuild::MakeLabel("Title", root.transform(), "W코인 내역", {800, 100}, 48);
  auto* history = root.AddComponent<MCoinHistoryUI>();
  history->textPoint = UIBuild::MakeLabel("TextPoint", root.transform(), "0", {400, 80}, 40);
  Engine::RectTransform::Of(history->textPoint->transform())->SetAnchoredPosition({0, 380});
  // The area is 650 high, room for five rows of kRowHeight; Init derives the page size from this
  // rectangle.
  Engine::RectTransform* items = UIBuild::Child("Items", root.transform(), {1400, 650}, {0, -20});
  items->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
  history->_itemsRoot = items;
  Engine::RectTransform* pages = UIBuild::Child("PageController", root.transform(), {600, 90}, {0, -420});
  auto* controller = pages->gameObject()->AddComponent<UI::PageControllerV2>();
  controller->_prevButton = UIBuild::MakeButton("Prev", pages, "<", {90, 90}, {-250, 0});
  controller->_nextButton = UIBuild::MakeButton("Next", pages, ">", {90, 90}, {250, 0});
  history->_pageController = controller;
  Engine::Button* close = UIBuild::MakeButton("CloseButton", root.transform(), "닫기", {200, 100}, {800, 440});
  history->_closeButton = close;
}

}  // namespace Plimora
